#pragma once

#include <vector>

#include "engine/widgets/text.h"

// The sheet that ends a game or a puzzle. It takes the place of the controls, and can be put away to view the board.
class ResultScreen : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::Object>;

  enum class Picture { Win, Lose, Draw };
  enum class PlayMore { NextLevel, Rematch, NewMatch };

  ObjectRef resultBar;
  // What makes way for the sheet, and what stands in for it while it is away.
  std::vector<ObjectRef> playControls;
  ObjectRef modoruButton, resultCallButton;

  // A puzzle's sheet has none of these.
  ObjectRef resultImageWin, resultImageLose, resultImageDraw;
  ObjectRef nextLevelText, rematchText, newMatchText;
  engine::Ref<engine::Text> playMoreText;

  void SetOutcome(Picture picture, PlayMore playMore, int nextLevel);
  void SetResultState(bool setResult);

  void BoardBackButton();
  // Does nothing unless the sheet is away.
  void ComeBackResult();

  bool HasViewedBoard() const { return tapBoard_; }

 protected:
  void OnCreate() override { SetResultState(false); }

 private:
  void SetAway(bool away);

  bool tapBoard_ = false;
};
