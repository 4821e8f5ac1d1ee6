#pragma once

#include <memory>
#include <optional>

#include "app/options.h"
#include "engine/engine.h"
#include "platform/services.h"
#include "server/loopback_host.h"

namespace app {

// The whole game, wired together: a desktop's services, and an engine that runs the scene table on them.
class App {
 public:
  // Installs the services, and starts the local server if an address is unset.
  // Throws when the data folder can't be used.
  explicit App(const Options& options);

  // Builds the boot scene, and hands over the engine to be run.
  engine::Engine& Start(std::unique_ptr<engine::Window> window, std::unique_ptr<engine::Speaker> speaker);

 private:
  void StartLocalServer(const Options& options);

  // First, so that it stops when its clients have hung up and none is left to wait for.
  std::optional<server::LoopbackHost> localServer_;
  // The store saves itself as it goes, after the engine's components have had their last word.
  platform::Services services_;
  std::optional<engine::Engine> engine_;
};

// The game's own window. Throws when there is no display.
std::unique_ptr<engine::Window> OpenWindow();

}  // namespace app
