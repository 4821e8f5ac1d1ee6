/*
 * Reads the options, opens the window and runs the app until it ends; an answered or refused
 * command line returns its own status, and a standard exception is logged and becomes
 * EXIT_FAILURE.
 */
#include <cstdlib>
#include <exception>

#include "app/app.h"
#include "app/options.h"
#include "engine/runtime/log.h"

int main(int argc, char** argv) {
  try {
    int exitStatus = EXIT_SUCCESS;
    if (const auto options = app::ReadOptions(argc, argv, exitStatus)) {
      app::App app(*options);
      auto window = app::OpenWindow();
      app.Start(std::move(window), engine::Speaker::Open()).Run();
    }
    return exitStatus;
  } catch (const std::exception& error) {
    engine::Log(engine::LogLevel::Error, error.what());
    return EXIT_FAILURE;
  }
}
