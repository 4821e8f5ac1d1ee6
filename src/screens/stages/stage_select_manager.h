#pragma once

#include <vector>

#include "engine/widgets/scroll_view.h"
#include "screens/stages/stage_node.h"
#include "state/save_data.h"

// Runs the puzzle list: a difficulty's table in pages of tiles, of which only those in the window are active.
class StageSelectManager : public engine::Component {
 public:
  using Difficulty = ::Difficulty;

  static constexpr int SplitNumber = 100;  // Tiles a page.
  static constexpr int Columns = 4;
  static constexpr float interbal = 97;        // From tile to tile.
  static constexpr float scrollInter = 24.4f;  // What each tile adds to the scrolled height.
  static constexpr engine::Vec3 FirstTile{-154, -55, 0};

  static inline Difficulty& NowDifficulty = SceneFlags::NowDifficulty;
  static constexpr const auto& DifficultGetStarArray = SaveData::DifficultGetStarArray;

  // The highest puzzle cleared in the current difficulty. It is only ever raised.
  static std::string KeyString() { return SaveData::StageClearKey(); }
  static int StageClear() { return SaveData::StageClear(); }
  static void SetStageClear(int stageNum) { SaveData::SetStageClear(stageNum); }

  static void StageStart(int stageNum);

  engine::Ref<engine::Object> stageNodeTemplate;
  engine::Ref<engine::Object> content;  // The tiles' parent, within scrollField.
  engine::Ref<engine::Object> scrollField;
  engine::Ref<engine::ScrollView> scrollView;
  engine::Sprite buttonSprite1;  // A tile at rest,
  engine::Sprite buttonSprite2;  // and pressed.
  // A tile is active while its middle is between these two.
  engine::Ref<engine::Object> topObject;
  engine::Ref<engine::Object> bottomObject;
  engine::Ref<engine::Object> rightButton;
  engine::Ref<engine::Object> leftButton;
  engine::Ref<engine::Text> stageRangeText;
  // By Difficulty, and may have gaps. The current difficulty's is hidden.
  std::vector<engine::Ref<engine::Object>> difficultChangeButtonList;

  // Goes to the top of that difficulty's first page.
  void DifficultChange(int dif);
  void RightButton();
  void LeftButton();
  void Home();
  // The puzzles have no tutorial of their own: the title's help covers them.
  void TutorialTumeshogi() {}

  // The puzzle starts when the pointer is released near where it is now.
  void ButtonDown(int stageNum, engine::Image& image);

  int NowPageNodeCount() const;

 protected:
  void OnEnable() override;
  void OnFrame() override { ButtonUpCheck(); }
  void OnLateFrame() override { ShowTilesInWindow(); }

 private:
  static int MaxPage();
  int StagesBeforePage() const { return (nowPage_ - 1) * SplitNumber; }

  void SelectDifficulty(Difficulty difficulty);
  void OpenPage(int page);
  void StageSelectButtonCreate();
  StageNode& TileAt(int index);
  void ScrollTo(float offset);
  void ShowTilesInWindow();
  void ButtonUpCheck();

  std::vector<engine::Ref<StageNode>> stageNodeList_;
  int nowPage_ = 1;

  // The press in progress, while there is an image.
  engine::Ref<engine::Image> chooseButtonStageImage_;
  int chooseButtonStageNumber_ = 1;
  engine::Vec2 downPositin_{0, 0};
};
