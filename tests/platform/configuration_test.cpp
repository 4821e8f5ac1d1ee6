/*
 * Checks how JSON overlays change a configuration and how server addresses are picked and
 * replaced. Tests begin with the shipped assets/config.json and lay a text over it, giving the
 * name that error messages then start with. An overlay is applied whole or throws a
 * ConfigurationError and changes nothing.
 */
#include "platform/configuration.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

Configuration Shipped() {
  Configuration configuration;
  configuration.OverlayFile(TESSIK_SOURCE_DIR "/assets/config.json");
  return configuration;
}

TEST(Configuration, AnOverlayChangesOnlyWhatItNames) {
  Configuration configuration = Shipped();
  // Remote values are merged by key, so the shipped one stays beside the new one, and 5000000000
  // shows that they can exceed 32 bits. Test mode makes Url pick the testing address, whose
  // closing slash is dropped.
  configuration.OverlayText(R"({"app": {"versionCode": 42}, "remoteConfiguration": {"other": 5000000000},
                                "servers": {"user": {"testMode": true, "testing": "http://test:81/"}}})",
                            "own.json");

  EXPECT_EQ(configuration.app.versionCode, 42);
  EXPECT_EQ(configuration.app.productName, "Tessik");
  EXPECT_EQ(configuration.servers.user.Url(), "http://test:81");
  EXPECT_EQ(configuration.remoteConfiguration,
            (Configuration::RemoteValues{{"other", 5'000'000'000}, {"tessik_show_app_open_ad", 0}}));
}

TEST(Configuration, ABadFileIsRefusedWholeWithTheKeyAndTheReason) {
  // The first case has a good company before its bad version, to catch an overlay that is applied
  // halfway. 2147483648 is one more than a 32-bit int holds, and 1e999 is beyond a double. The
  // deeply nested arrays must end in an ordinary error, not in an exhausted stack.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"app": {"company": "New", "versionCode": "3"}})", "app.versionCode must be a whole number"},
      {R"({"app": {"versionCode": 2147483648}})", "app.versionCode is out of range"},
      {R"({"app": {"development": 1}})", "app.development must be true or false"},
      {R"({"app": {"storePage": "file:///etc/passwd"}})", "app.storePage must be an http"},
      {R"({"servers": {"user": {"production": "example.com"}}})", "servers.user.production must be an http"},
      {R"({"servers": {"gaem": ""}})", "servers.gaem is not a known key"},
      {R"({"servers": null})", "servers must be a JSON object"},
      {R"({"remoteConfiguration": {"share": 0.5}})", "remoteConfiguration.share must be a whole number"},
      {R"({"trackingId": 1e999})", "is not JSON"},
      {"{\n\"app\"", "is not JSON: parse error at line 2"},
      {std::string(100'000, '[') + std::string(100'000, ']'), "the whole must be a JSON object"},
  };
  // Shared by all the cases, so anything left behind by a refused overlay would still be there for
  // the check after the loop.
  Configuration configuration = Shipped();
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { configuration.OverlayText(bad.first, "own.json"); },
                ThrowsMessage<ConfigurationError>(StartsWith("own.json: " + bad.second)));
  }
  EXPECT_EQ(configuration.app.company, Shipped().app.company);
  EXPECT_THAT([&] { configuration.OverlayFile("missing.json"); },
              ThrowsMessage<ConfigurationError>(StartsWith("missing.json: can't be read")));
}

TEST(Configuration, ServersArePointedAtOneAddress) {
  Configuration::Servers servers = Shipped().servers;
  servers.game = "https://game";
  // Test mode is on but only the production address is given, so the address in use counts as
  // unset.
  servers.user = {.testMode = true, .production = "https://user"};
  EXPECT_TRUE(servers.AnyUnset());

  servers.PointUnsetAt("http://local:1");
  EXPECT_FALSE(servers.AnyUnset());
  EXPECT_EQ(servers.game, "https://game");
  EXPECT_EQ(servers.user.Url(), "http://local:1");

  // Unlike the call before, this one also replaces addresses that are already set.
  servers.PointAllAt("http://other/");
  EXPECT_EQ(servers.game, "http://other");
  EXPECT_EQ(servers.user.Url(), "http://other");
  EXPECT_THROW(servers.PointAllAt("other:8080"), ConfigurationError);
}

}  // namespace
}  // namespace platform
