#pragma once

#include <functional>

#include "app/app.h"
#include "game/samples.h"
#include "support/player.h"
#include "support/temporary_folder.h"

// From reading the input until the display has the pixels and the next scene is built.
struct FrameTimes {
  Samples elapsed;
  // Without the waits for the display and for a free core, so it holds on a busy machine too.
  Samples cpu;
};

// The real app with its own window, sound, store and server, played from the title on as the tests play it.
// The game expects to be started once in a process, so a second session throws.
class Session final : public Player {
 public:
  Session();

  // Goes to a scene directly.
  void Open(std::string_view scene);
  void StartGameAgainstLevel(int level);
  // The first moves of a game that would fill the board.
  void PlayTwoPeople(std::size_t stones);
  // All of them, up to the result.
  void PlayToADraw();
  // The same game, in the replay scene and before its first move.
  void OpenReplayOfADraw();

  // Plays at sixty frames a second, so that each frame finds the caches as cold as it does in use.
  FrameTimes TimeFrames(const std::function<void()>& story);

 private:
  void Step(double seconds) override;

  TemporaryFolder data_;
  app::App app_;
  FrameTimes* timed_ = nullptr;
};
