/*
 * Gathers the run's settings in layers, where a later layer wins: the shipped configuration, then
 * the file from --config, then the address from --server.
 */
#include "app/options.h"

#include <filesystem>

#include <CLI/CLI.hpp>

#include "desktop/device/desktop_device.h"

namespace app {
namespace {

std::string AssetsFolder() {
  // Resolves links first, so /usr/bin/tessik leads to /usr/share/tessik even when started through
  // a symlink elsewhere.
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share" / "tessik";
}

}  // namespace

std::optional<Options> ReadOptions(int argc, char** argv, int& exitStatus) {
  Options options{.assetsFolder = AssetsFolder(), .locale = desktop::Locale::FromEnvironment()};
  // Must come before the parser is set up, because the --version text takes its number from this
  // file.
  options.configuration.OverlayFile(options.assetsFolder + "/config.json");

  std::optional<std::string> configFile, server;
  CLI::App commandLine("Five in a row.", "tessik");
  commandLine.set_version_flag("--version", "Tessik " + options.configuration.app.versionName);
  commandLine.add_option("--data-dir", options.dataFolder, "Keep settings and records here [$XDG_DATA_HOME/tessik]")
      ->type_name("FOLDER");
  commandLine.add_option("--config", configFile, "Lay this JSON file over the shipped configuration")
      ->type_name("FILE");
  commandLine.add_option("--server", server, "Send every request to this address, not to the built-in server")
      ->type_name("URL");
  try {
    commandLine.parse(argc, argv);
  } catch (const CLI::ParseError& outcome) {
    // CLI11 prints the help, version or error text here and returns zero for the first two,
    // nonzero for an error.
    exitStatus = commandLine.exit(outcome);
    return std::nullopt;
  }

  if (options.dataFolder.empty()) options.dataFolder = desktop::DefaultDataFolder();
  if (configFile) options.configuration.OverlayFile(*configFile);
  if (server) options.configuration.servers.PointAllAt(*server);
  return options;
}

}  // namespace app
