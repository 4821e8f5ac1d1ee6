#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/puzzles/scratch_stage_gen.h"
#include "engine/scene/component.h"

// The developer's harness around the puzzle generator. It makes a numbered series, one attempt a frame so that the
// screen stays alive, and writes it to _DebugObject/StageData.txt in the data folder, each puzzle as a sum of
// quoted lines.
class ScratchStageGenTest : public engine::Component {
 public:
  static inline std::string SaveStageDataString;    // All puzzles so far.
  static inline std::string CreateStageDataString;  // The one being built.

  int firstNumber = 1;
  int createNumber = 3;
  int depth = 5;

  // Starts a series, in the place of one that is under way.
  void Test();

  // Appends a quoted line to the puzzle being built, and returns that puzzle's text.
  static const std::string& AddStageGrid(std::string_view addString, bool end);
  // Replaces the file. Throws when it cannot be written.
  static void TextSave(std::string_view txt);

 protected:
  void OnCreate() override;

 private:
  engine::Routine Generate();
  void AddPuzzle(const Cells& cells) const;

  std::optional<ScratchStageGen> stageGen_;
};
