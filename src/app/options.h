#pragma once

#include <optional>
#include <string>

#include "desktop/device/locale.h"
#include "platform/configuration.h"

namespace app {

// Everything that one run of the program is told from outside.
struct Options {
  std::string assetsFolder;
  std::string dataFolder;
  desktop::Locale locale;
  platform::Configuration configuration;
};

// From the command line, the environment and the configuration files. Throws when a file is refused.
// Gives nothing when the command line has been answered (--help, --version) or refused, and sets the exit status.
std::optional<Options> ReadOptions(int argc, char** argv, int& exitStatus);

}  // namespace app
