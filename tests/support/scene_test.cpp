/*
 * Connects the engine's fault observer to GoogleTest, so that a caught exception fails the running
 * test, and gives scene tests their engine. FaultsOf swaps in a collecting observer for one action
 * and then puts the failing one back.
 */
#include "support/scene_test.h"

#include "engine/runtime/fault.h"

namespace {

void FailOnFaults() {
  engine::SetFaultObserver([](const std::string& fault) { ADD_FAILURE() << "The engine caught: " << fault; });
}

}  // namespace

PlayerTest::PlayerTest() { FailOnFaults(); }
PlayerTest::~PlayerTest() { engine::SetFaultObserver(nullptr); }

std::vector<std::string> PlayerTest::FaultsOf(const std::function<void()>& action) {
  std::vector<std::string> faults;
  engine::SetFaultObserver([&](const std::string& fault) { faults.push_back(fault); });
  action();
  FailOnFaults();
  return faults;
}

SceneTest::SceneTest() {
  StartEngine({{"Empty", [] {}}});
}

SceneTest::~SceneTest() = default;

void SceneTest::StartEngine(std::vector<engine::Scene> scenes) {
  // The old engine goes before the window and speaker of the next are made, so two engines never
  // overlap here.
  engine_.reset();
  engine_.emplace(engine::Engine::Setup{NewWindow(), NewSpeaker(), std::move(scenes)});
  engine_->Start();
}

void SceneTest::ReloadScene() {
  engine::Scenes::Load(0);
  Frames();
}
