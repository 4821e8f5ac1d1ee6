#include "platform/configuration.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/http/web_address.h"

namespace platform {
namespace {

using Json = nlohmann::json;

struct Setting;
using Group = std::vector<Setting>;

// Texts that are empty or a web address. Paths get appended to a base address.
struct Link {
  std::string* text;
};
struct BaseAddress {
  std::string* text;
};

// A JSON key and where its value goes.
struct Setting {
  std::string_view key;
  std::variant<bool*, int*, std::string*, Link, BaseAddress, Configuration::RemoteValues*, Group> target;
};

Group SettingsOf(Configuration::App& app) {
  return {
      {"productName", &app.productName},   {"company", &app.company},
      {"packageId", &app.packageId},       {"versionName", &app.versionName},
      {"versionCode", &app.versionCode},   {"development", &app.development},
      {"storePage", Link{&app.storePage}}, {"promotedPage", Link{&app.promotedPage}},
  };
}

Group SettingsOf(Configuration::Environment& environment) {
  return {
      {"testMode", &environment.testMode},
      {"production", BaseAddress{&environment.production}},
      {"testing", BaseAddress{&environment.testing}},
  };
}

Group SettingsOf(Configuration::Servers& servers) {
  return {
      {"game", BaseAddress{&servers.game}},
      {"user", SettingsOf(servers.user)},
      {"accountDeletion", SettingsOf(servers.accountDeletion)},
      {"userData", SettingsOf(servers.userData)},
      {"installInformation", BaseAddress{&servers.installInformation}},
      {"measurement", BaseAddress{&servers.measurement}},
  };
}

Group SettingsOf(Configuration::AdUnit& unit) {
  return {{"useTest", &unit.useTest}, {"test", &unit.test}, {"android", &unit.android}};
}

Group SettingsOf(Configuration::AdUnits& units) {
  return {
      {"banner", SettingsOf(units.banner)},
      {"interstitial", SettingsOf(units.interstitial)},
      {"rewarded", SettingsOf(units.rewarded)},
      {"appOpen", SettingsOf(units.appOpen)},
  };
}

Group SettingsOf(Configuration& configuration) {
  return {
      {"app", SettingsOf(configuration.app)},
      {"servers", SettingsOf(configuration.servers)},
      {"adUnits", SettingsOf(configuration.adUnits)},
      {"trackingId", &configuration.trackingId},
      {"cipherPassword", &configuration.cipherPassword},
      {"remoteConfiguration", &configuration.remoteConfiguration},
      {"localServerTables", &configuration.localServerTables},
  };
}

constexpr std::string_view NoBaseAddress = "must be an http:// or https:// address without a query";

bool IsBaseAddress(std::string_view text) {
  return IsWebAddress(text) && text.find_first_of("?#") == std::string_view::npos;
}

std::string WithoutClosingSlash(std::string_view address) {
  return std::string(address.substr(0, address.find_last_not_of('/') + 1));
}

// One value of a file, which knows where it stands and so can say what is wrong with it.
class Entry {
 public:
  Entry(const Json& value, std::string place) : value_(value), place_(std::move(place)) {}

  void ReadInto(bool* target) const {
    Require(value_.is_boolean(), "must be true or false");
    *target = value_.get<bool>();
  }

  template <std::signed_integral Integer>
  void ReadInto(Integer* target) const {
    Require(value_.is_number_integer(), "must be a whole number");
    Require(value_.is_number_unsigned() ? std::in_range<Integer>(value_.get<std::uint64_t>())
                                        : std::in_range<Integer>(value_.get<std::int64_t>()),
            "is out of range");
    *target = value_.get<Integer>();
  }

  void ReadInto(std::string* target) const {
    Require(value_.is_string(), "must be a text");
    *target = value_.get<std::string>();
  }

  void ReadInto(Link link) const {
    ReadInto(link.text);
    Require(link.text->empty() || IsWebAddress(*link.text), "must be an http:// or https:// address");
  }

  void ReadInto(BaseAddress address) const {
    ReadInto(address.text);
    Require(address.text->empty() || IsBaseAddress(*address.text), NoBaseAddress);
    *address.text = WithoutClosingSlash(*address.text);
  }

  void ReadInto(Configuration::RemoteValues* values) const {
    ForEachMember([&](const std::string& key, const Entry& member) { member.ReadInto(&(*values)[key]); });
  }

  void ReadInto(const Group& group) const {
    ForEachMember([&](const std::string& key, const Entry& member) {
      const auto setting = std::ranges::find(group, key, &Setting::key);
      member.Require(setting != group.end(), "is not a known key");
      std::visit([&](const auto& target) { member.ReadInto(target); }, setting->target);
    });
  }

 private:
  void Require(bool condition, std::string_view reason) const {
    if (!condition) throw ConfigurationError(fmt::format("{} {}", place_.empty() ? "the whole" : place_, reason));
  }

  template <typename Visit>
  void ForEachMember(Visit visit) const {
    Require(value_.is_object(), "must be a JSON object");
    for (const auto& member : value_.items()) {
      visit(member.key(), Entry(member.value(), place_.empty() ? member.key() : place_ + '.' + member.key()));
    }
  }

  const Json& value_;
  std::string place_;
};

auto AddressesInUse(auto& servers) {
  const auto inUse = [](auto& service) { return service.testMode ? &service.testing : &service.production; };
  return std::array{&servers.game,           inUse(servers.user),         inUse(servers.accountDeletion),
                    inUse(servers.userData), &servers.installInformation, &servers.measurement};
}

}  // namespace

bool Configuration::Servers::AnyUnset() const {
  return std::ranges::any_of(AddressesInUse(*this), [](const std::string* address) { return address->empty(); });
}

void Configuration::Servers::PointUnsetAt(std::string_view base) {
  for (std::string* address : AddressesInUse(*this)) {
    if (address->empty()) *address = WithoutClosingSlash(base);
  }
}

void Configuration::Servers::PointAllAt(std::string_view base) {
  if (!IsBaseAddress(base)) throw ConfigurationError(fmt::format("the server \"{}\" {}", base, NoBaseAddress));
  *this = {};
  PointUnsetAt(base);
}

void Configuration::OverlayFile(const std::string& path) {
  const std::ifstream file(path);
  if (!file) throw ConfigurationError(fmt::format("{}: can't be read: {}", path, std::strerror(errno)));
  std::ostringstream text;
  text << file.rdbuf();
  const std::string earlierTables = localServerTables;
  OverlayText(text.str(), path);
  if (localServerTables != earlierTables && !localServerTables.empty()) {
    localServerTables = std::filesystem::path(path).parent_path() / localServerTables;
  }
}

void Configuration::OverlayText(std::string_view json, std::string_view source) {
  Configuration overlaid = *this;
  try {
    Entry(Json::parse(json), "").ReadInto(SettingsOf(overlaid));
  } catch (const Json::exception& error) {
    // The library's own label, in brackets, means nothing to the reader.
    const std::string_view reason = error.what();
    throw ConfigurationError(fmt::format("{}: is not JSON:{}", source, reason.substr(reason.find(']') + 1)));
  } catch (const ConfigurationError& error) {
    throw ConfigurationError(fmt::format("{}: {}", source, error.what()));
  }
  *this = std::move(overlaid);
}

}  // namespace platform
