/*
 * Loads a difficulty's table from its resource on first use and keeps it for the rest of the run.
 * stageData() refreshes the function pointer from the current difficulty at each call, so
 * STAGE_MAX and PuzzleOf follow a change without being told.
 */
#include "screens/stages/stage_data.h"

#include <array>

#include "engine/runtime/resources.h"
#include "state/scene_flags.h"

namespace {

StageData::Table Load(const std::string& name) {
  return SplitPuzzleTable(engine::Resources::LoadText("Puzzles/" + name).value_or(""));
}

}  // namespace

const StageData::Table& StageData::stageDataEasy() {
  static const Table table = Load("Easy");
  return table;
}

const StageData::Table& StageData::stageDataNormal() {
  static const Table table = Load("Normal");
  return table;
}

const StageData::Table& StageData::stageDataHard() {
  static const Table table = Load("Hard");
  return table;
}

const StageData::Table& StageData::stageDataMaster() {
  // There is no resource behind this one: the table is empty, so no puzzle number is in range for
  // it.
  static const Table table;
  return table;
}

const StageData::Table& StageData::stageData() {
  DifficulteChange();
  return active_();
}

std::optional<Puzzle> StageData::PuzzleOf(int stageNum) {
  if (stageNum < 1 || stageNum > STAGE_MAX()) return std::nullopt;
  return ParsePuzzle(stageData()[stageNum - 1]);
}

void StageData::DifficulteChange() {
  constexpr std::array Tables{stageDataEasy, stageDataNormal, stageDataHard, stageDataMaster};
  const auto index = static_cast<std::size_t>(SceneFlags::NowDifficulty);
  // A negative difficulty becomes a huge index, so this one comparison rejects it as well.
  if (index < Tables.size()) active_ = Tables[index];
}
