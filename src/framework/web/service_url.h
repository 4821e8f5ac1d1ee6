#pragma once

#include <string>
#include <string_view>

#include "platform/configuration.h"

namespace ZV {

// Addresses at the user service and the user-data service. Each is empty while its service has no base address.
class Url {
 public:
  using Environment = platform::Configuration::Environment;

  static const platform::Configuration::Servers& Instance();

  static std::string User(std::string_view add) { return At(Instance().user, "/", add); }
  // Deletion is the user service's business, whatever the environment of the same name says.
  static std::string AccountDeletion(std::string_view add) { return At(Instance().user, "/AccountDeletion/", add); }
  static std::string UserData(std::string_view add) { return At(Instance().userData, "/UserData/", add); }
  static std::string InstallReferrer(std::string_view add) { return At(Instance().userData, "/InstallReferrer/", add); }

 private:
  static std::string At(const Environment& service, std::string_view folder, std::string_view add);
};

}  // namespace ZV
