#pragma once

#include <functional>
#include <memory>

#include "app/options.h"
#include "core/board/int_vector2.h"
#include "core/rules/rule.h"
#include "framework/localize/localize_manager.h"
#include "state/scene_flags.h"
#include "support/fake_device.h"
#include "support/scene_test.h"
#include "support/temporary_folder.h"

namespace app {
class App;
}

// The settings that a story's game is played with.
struct GameSetup {
  int level = 0;  // From 0.
  RuleType rule = RuleType::Tessik;
  bool twoPlayers = false;
  bool computerIsBlack = false;
  int seconds = 180;
};

// The real app, headless and on a manual clock, with a data folder of its own. Its requests reach the local server's
// logic through `http`, without a socket or a thread.
class Game : public PlayerTest {
 protected:
  using Story = std::function<void()>;

  Game();
  ~Game() override;

  // Starts the app and waits for the title and the server's answers. `prepare` runs when the services exist and no
  // scene does: the place to seed the store or to replace a service.
  void Launch(const Story& prepare = {});
  // The same, returning in the boot scene.
  void Boot(const Story& prepare = {});
  // Closes the window.
  void Quit();

  // Tells a story in another process on the same data folder, before this one's app has started. The first form ends
  // it by closing the window and the second by a kill.
  void EarlierRun(const Story& story);
  void EarlierRunKilledAfter(const Story& story);

  // Goes to a scene directly, for a story that starts there.
  void Open(std::string_view scene);
  // Tells a story once in each language that can be chosen.
  void InEveryLanguage(const Story& story);

  // Steps in the play scene. The first two launch the app if it is not running yet.
  void StartGame(const GameSetup& setup = {});
  void StartPuzzle(Difficulty difficulty, int stage);
  void TapPoint(IntVector2 point);
  // Until a person may move, or the game is decided.
  void WaitForTurn();
  // Each stone waits for a person's turn, and is then tapped and confirmed.
  void PlaceStones(const std::vector<IntVector2>& points);
  // Plays the person's side until the result is shown: as the top level would, or to no purpose.
  void PlayUntilWon();
  void PlayUntilLost();

  TemporaryFolder dataFolder;
  // May be changed before the launch.
  app::Options options;
  std::shared_ptr<FakeLinkOpener> links = std::make_shared<FakeLinkOpener>();
  // Records the requests, and takes rules that overrule the server. Null before the launch leaves the app its real one.
  std::shared_ptr<ScriptedHttp> http = std::make_shared<ScriptedHttp>();

 private:
  std::unique_ptr<app::App> app_;
};
