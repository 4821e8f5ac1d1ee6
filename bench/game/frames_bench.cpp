// Whole frames of the busiest scenes, each of them met for the first time in its process.

#include <benchmark/benchmark.h>

#include "core/players/levels.h"
#include "game/session.h"
#include "screens/play/board/board_manager.h"
#include "screens/play/flow/ai_manager.h"
#include "screens/play/flow/game_manager.h"
#include "state/save_data.h"

namespace {

// The floor: nothing changes.
FrameTimes Title(Session& game) {
  return game.TimeFrames([&] { game.Frames(300); });
}

// The result comes and goes over the numbered stones.
FrameTimes FullBoard(Session& game) {
  game.PlayToADraw();
  return game.TimeFrames([&] {
    for (int round = 0; round < 8; ++round) {
      for (const char* button : {"BoardButton", "ResultCallButton"}) {
        game.Tap(button);
        game.Wait(0.5);
      }
    }
  });
}

// A board with one point left grows by half and shrinks again.
FrameTimes ZoomingBoard(Session& game) {
  game.PlayTwoPeople(PointCount - 1);
  return game.TimeFrames([&] {
    for (int tap = 0; tap < 12; ++tap) {
      game.Tap("ZoomButton");
      game.Wait(0.5);
    }
  });
}

// From end to end of a page of cleared puzzles, without a rest.
FrameTimes ScrollingTiles(Session& game) {
  SaveData::SetStageClear(99);
  game.Open("StageSelect");
  const engine::Vec2 middle = Session::MiddleOf(game.Get("Tiles")), reach{0, 200};
  return game.TimeFrames([&] {
    for (const float way : {1.f, -1.f, 1.f, -1.f}) {
      for (int stroke = 0; stroke < 4; ++stroke) game.Drag(middle + reach * way, middle - reach * way, 40);
    }
  });
}

// Every step moves all the points of the graph.
FrameTimes ReplayGraph(Session& game) {
  game.OpenReplayOfADraw();
  game.Tap("LastButton");
  return game.TimeFrames([&] {
    game.Tap("GraphButton");
    game.Wait(0.5);
    for (int round = 0; round < 20; ++round) {
      for (const char* button : {"PreviousButton", "NextButton"}) {
        for (int step = 0; step < 4; ++step) game.Tap(button);
      }
    }
  });
}

// Every frame of the first moves of a game against the top level, on both sides' turns.
FrameTimes ComputerThinking(Session& game) {
  constexpr int Stones = 20;
  game.StartGameAgainstLevel(MaxComputerLevel);
  const BoardManager& board = *BoardManager::Instance();
  const auto adviser = MakeComputerPlayer(MaxComputerLevel);
  const auto isOver = [&] { return !GameManager::Instance()->running || board.GetMoveCount() >= Stones; };
  const auto mayMove = [&] { return !AIManager::Instance()->IsAITurn() && !game.IsShown("MoveCover"); };
  return game.TimeFrames([&] {
    while (true) {
      game.WaitUntil([&] { return isOver() || mayMove(); });
      if (isOver()) return;
      game.Tap(*board.board->cells[adviser->Decide(board.cells, board.cells.SideToMove())]);
      game.Tap("MoveButton");
    }
  });
}

void Frames(benchmark::State& state, FrameTimes (*story)(Session&)) {
  Session game;
  FrameTimes frames;
  for ([[maybe_unused]] auto iteration : state) frames = story(game);
  state.counters = {{"frames", frames.elapsed.Count()},        {"median_ms", frames.elapsed.Median()},
                    {"p99_ms", frames.elapsed.Percentile(99)}, {"max_ms", frames.elapsed.Longest()},
                    {"cpu_p99_ms", frames.cpu.Percentile(99)}, {"cpu_max_ms", frames.cpu.Longest()}};
}

void Once(benchmark::internal::Benchmark* benchmark) { benchmark->Iterations(1)->Unit(benchmark::kSecond); }

BENCHMARK_CAPTURE(Frames, Title, Title)->Apply(Once);
BENCHMARK_CAPTURE(Frames, FullBoard, FullBoard)->Apply(Once);
BENCHMARK_CAPTURE(Frames, ZoomingBoard, ZoomingBoard)->Apply(Once);
BENCHMARK_CAPTURE(Frames, ScrollingTiles, ScrollingTiles)->Apply(Once);
BENCHMARK_CAPTURE(Frames, ReplayGraph, ReplayGraph)->Apply(Once);
BENCHMARK_CAPTURE(Frames, ComputerThinking, ComputerThinking)->Apply(Once);

}  // namespace
