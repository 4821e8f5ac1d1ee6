#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "support/fake_services.h"
#include "support/player.h"

// A test with an engine to play. An exception that the engine catches fails it, unless it is expected.
class PlayerTest : public testing::Test, public Player {
 protected:
  PlayerTest();
  ~PlayerTest() override;

  // Returns what the engine caught while `action` ran.
  std::vector<std::string> FaultsOf(const std::function<void()>& action);
};

// For components apart from the game: an engine on an empty scene, and services that are all fakes.
// Components that the test adds wake in the next frame, or at engine::WakeNewcomers.
class SceneTest : public PlayerTest {
 protected:
  SceneTest();
  ~SceneTest() override;

  // Replaces the engine by one that starts in the first of these scenes.
  void StartEngine(std::vector<engine::Scene> scenes);
  // Leaves the scene for an empty one.
  void ReloadScene();

  // A component on a new object of its own.
  template <class T, class... Arguments>
  static T& Spawn(Arguments&&... arguments) {
    return engine::Object::Create("Spawned").Add<T>(std::forward<Arguments>(arguments)...);
  }

  FakeServices services;

 private:
  std::optional<engine::Engine> engine_;
};
