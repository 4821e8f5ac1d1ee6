#include "engine/runtime/application.h"

#include <csignal>

#include "engine/scene/world.h"

namespace engine {
namespace {

bool developmentBuild = false;

}  // namespace

bool Application::IsPlaying() { return !World::Get().IsValidating(); }
bool Application::IsDevelopmentBuild() { return developmentBuild; }
void Application::SetDevelopmentBuild(bool development) { developmentBuild = development; }

void Application::Break() {
  // A debugger sees even an ignored signal; without one, nothing happens.
  const auto previous = std::signal(SIGTRAP, SIG_IGN);
  std::raise(SIGTRAP);
  std::signal(SIGTRAP, previous);
}

}  // namespace engine
