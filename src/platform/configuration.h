#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// Names the file, the key and the reason.
struct ConfigurationError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What the maker of a build settles, as opposed to what the player chooses. assets/config.json gives every value and
// further files are laid over it. A new value needs a field here and a line in configuration.cpp's table.
struct Configuration {
  struct App {
    std::string productName;
    std::string company;
    std::string packageId;
    std::string versionName;
    int versionCode = 0;
    // Turns the development log on.
    bool development = false;
    // The web page that stands in for "market://" links; may be empty.
    std::string storePage;
    // Where the link button leads until the game server says; may be empty.
    std::string promotedPage;
  };

  // A service that has a twin for testing.
  struct Environment {
    bool testMode = false;
    std::string production;
    std::string testing;

    const std::string& Url() const { return testMode ? testing : production; }
  };

  // Base addresses such as "https://example.com:8443", never with a closing slash. An empty one is for the built-in
  // local server to fill.
  struct Servers {
    std::string game;
    Environment user;
    Environment accountDeletion;
    Environment userData;
    std::string installInformation;
    // Hits go to its path "/collect".
    std::string measurement;

    // These two look only at the address that an environment has in use.
    bool AnyUnset() const;
    void PointUnsetAt(std::string_view base);
    // Throws ConfigurationError when `base` is no web address.
    void PointAllAt(std::string_view base);
  };

  struct AdUnit {
    bool useTest = false;
    std::string test;
    std::string android;

    const std::string& Id() const { return useTest ? test : android; }
  };

  struct AdUnits {
    AdUnit banner;
    AdUnit interstitial;
    AdUnit rewarded;
    AdUnit appOpen;
  };

  using RemoteValues = std::map<std::string, std::int64_t, std::less<>>;

  App app;
  Servers servers;
  AdUnits adUnits;
  std::string trackingId;
  std::string cipherPassword;
  RemoteValues remoteConfiguration;
  // A folder whose tables the local server prefers to those in assets/Server; may be empty. A configuration file
  // may give it relative to itself.
  std::string localServerTables;

  // Takes over the values that a JSON file gives, or throws ConfigurationError and takes none.
  void OverlayFile(const std::string& path);
  // The same from a text; `source` names it in the error.
  void OverlayText(std::string_view json, std::string_view source);
};

}  // namespace platform
