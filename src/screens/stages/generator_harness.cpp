/*
 * Runs the puzzle generator as a routine spread over frames and turns its boards into quoted text.
 * One static string holds the puzzle in hand and is emptied for each attempt; a finished puzzle is
 * added to the other, which is written to disk after the last one.
 */
#include "screens/stages/generator_harness.h"

#include <filesystem>
#include <fstream>

#include "core/puzzles/puzzle.h"
#include "core/text/fields.h"
#include "engine/runtime/random.h"
#include "framework/base/debug.h"
#include "platform/services.h"

namespace {

void Say(std::string_view line) { engine::Log(engine::LogLevel::Info, line); }

}  // namespace

void ScratchStageGenTest::Test() {
  // Two series at once would write into the same static strings and mix their puzzles.
  StopAllRoutines();
  StartRoutine(Generate());
}

const std::string& ScratchStageGenTest::AddStageGrid(std::string_view addString, bool end) {
  // The comma stands inside the quotes, so the joined lines form one comma-separated text: 1
  // becomes "1,"+ while the closing line has its comma outside.
  return CreateStageDataString += fmt::format("\"{}{}", addString, end ? "\",\n\n" : ",\"+\n");
}

void ScratchStageGenTest::TextSave(std::string_view txt) {
  const std::string folder = platform::GetDevice().PersistentDataFolder() + "/_DebugObject";
  std::filesystem::create_directories(folder);
  std::ofstream file(folder + "/StageData.txt");
  // Flushed before the test, so that a failed write of buffered text is noticed too.
  if (!(file << txt << '\n' << std::flush)) throw std::runtime_error("cannot write the puzzles to " + folder);
}

void ScratchStageGenTest::OnCreate() {
  constexpr int TurnCountMax = 20;
  stageGen_.emplace(TurnCountMax, depth, true, [](int least, int end) { return engine::Random::Range(least, end); });
}

engine::Routine ScratchStageGenTest::Generate() {
  SaveStageDataString.clear();
  for (int i = 0; i < createNumber;) {
    CreateStageDataString.clear();
    AddStageGrid(fmt::format("// {}", firstNumber + i), false);

    Cells cells;
    while (cells.GetMoveCount() == 0) {
      cells = stageGen_->Generate(false);
      Say(fmt::format("done!{}", i + 1));
      co_await engine::EndOfFrame();
    }
    if (cells.SideToMove() == CellState::Black) {
      Say("* black first *");
      AddPuzzle(cells);
      ++i;
    } else {
      // The tables hold puzzles for Black alone, so this number is made again.
      Say("* white first *");
      AddStageGrid("2", false);
      Debug::Log("除外{}", i);
    }
    co_await engine::NextFrame();
  }
  TextSave(SaveStageDataString);
  Debug::Log("作成完了");
}

void ScratchStageGenTest::AddPuzzle(const Cells& cells) const {
  AddStageGrid("1", false);
  const std::string board = cells.Show();
  Debug::Log(board);
  const std::vector<std::string_view> lines = SplitFields(board, '\n');
  for (const std::string_view row : std::span(lines).subspan(1, BoardSize)) AddStageGrid(row, false);

  // The rows were written from the top and will be read from the bottom, so the answer is turned over with them.
  std::vector<IntVector2> answer;
  // NoMove ends the answer early. A move at y = 0 is stored as BoardSize - 1.
  for (const IntVector2 move : stageGen_->GetProcedure()) {
    if (move == NoMove) break;
    answer.push_back({move.x, BoardSize - 1 - move.y});
  }
  const std::string solution = ComposeAnswer(answer);
  Say(solution);
  // AddStageGrid returns the whole puzzle, so this adds all its lines and not just the answer.
  SaveStageDataString += AddStageGrid(solution, true);
}
