/*
 * Fills pages of reused tiles from the current difficulty's table and turns a press on a tile into
 * the start of a puzzle. Enabling, paging and changing the difficulty each rewrite the tiles and
 * then scroll, which settles the tiles that are active. ButtonDown only records a press;
 * ButtonUpCheck looks at it each frame until it is dropped or starts the play scene.
 */
#include "screens/stages/stage_select_manager.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/input/input.h"
#include "screens/stages/stage_data.h"
#include "ui/sound/simple_button.h"
#include "ui/transition/scene_changer_t.h"

using namespace engine;

void StageSelectManager::StageStart(int stageNum) {
  SceneFlags::StageMode = true;
  SceneFlags::StageNumber = stageNum;
  SceneChangerT::SceneChangeStart("Play");
}

void StageSelectManager::DifficultChange(int dif) {
  SelectDifficulty(Difficulty{dif});
  nowPage_ = 1;
  StageSelectButtonCreate();
  ScrollTo(0);
}

void StageSelectManager::RightButton() {
  // MaxPage leaves out the first page: 250 puzzles give 249 / 100 = 2, so pages 1 and 2 can go on
  // and page 3, the last, cannot.
  if (nowPage_ <= MaxPage()) OpenPage(nowPage_ + 1);
}

void StageSelectManager::LeftButton() {
  if (nowPage_ > 1) OpenPage(nowPage_ - 1);
}

void StageSelectManager::Home() {
  constexpr int TitleScene = 1;
  SceneChangerT::SceneChangeStart(TitleScene);
}

void StageSelectManager::ButtonDown(int stageNum, Image& image) {
  if (chooseButtonStageImage_) chooseButtonStageImage_->sprite = buttonSprite1;
  image.sprite = buttonSprite2;
  chooseButtonStageImage_ = image;
  chooseButtonStageNumber_ = stageNum;
  downPositin_ = Input::PointerPosition();
}

int StageSelectManager::NowPageNodeCount() const {
  return std::min(SplitNumber, StageData::STAGE_MAX() - StagesBeforePage());
}

void StageSelectManager::OnEnable() {
  SelectDifficulty(NowDifficulty);
  // 99 cleared opens page 1 for puzzle 100, and 100 cleared opens page 2 for puzzle 101. With all
  // of 200 cleared, the bound keeps page 2 instead of an empty third.
  OpenPage(std::min(StageClear() / SplitNumber, MaxPage()) + 1);
}

// The number of pages after the first.
int StageSelectManager::MaxPage() { return (StageData::STAGE_MAX() - 1) / SplitNumber; }

void StageSelectManager::SelectDifficulty(Difficulty difficulty) {
  NowDifficulty = difficulty;
  StageData::DifficulteChange();
  for (int i = 0; i < std::ssize(difficultChangeButtonList); ++i) {
    if (Object* tab = difficultChangeButtonList[i]) tab->SetActive(Difficulty{i} != difficulty);
  }
}

// With the next puzzle in the middle of the window when the page holds it, and otherwise at its top.
void StageSelectManager::OpenPage(int page) {
  nowPage_ = page;
  StageSelectButtonCreate();
  const int next = StageClear() - StagesBeforePage();
  const bool onPage = next >= 0 && next < NowPageNodeCount();
  // Tiles further down have lower y values, so the sum is negated. Tile 20 is in row 5 at -485:
  // with FirstTile's -55 that makes 540, and in a window 600 high the offset is 240.
  ScrollTo(onPage ? -(FirstTile.y + TileAt(next).Owner().localPosition.y) - scrollView->Owner().size.y / 2 : 0);
}

void StageSelectManager::StageSelectButtonCreate() {
  constexpr float FieldWidth = 100;
  scrollField->size = {FieldWidth, scrollInter * SplitNumber};
  content->localPosition = FirstTile;

  const int cleared = StageClear();
  for (int i = 0; i < SplitNumber; ++i) {
    const int stageNum = StagesBeforePage() + i + 1;
    StageNode& tile = TileAt(i);
    tile.Owner().name = fmt::format("Stage{}", stageNum);
    tile.overFlg = stageNum > StageData::STAGE_MAX();
    tile.SetCover(stageNum > cleared + 1);
    tile.SetStar(stageNum <= cleared);
    tile.SetInfo(stageNum, *this);
  }
  rightButton->SetActive(nowPage_ <= MaxPage());
  leftButton->SetActive(nowPage_ > 1);
  stageRangeText->text = fmt::format("Stage {}～", StagesBeforePage() + 1);
}

// Tiles are made once, and serve every page.
StageNode& StageSelectManager::TileAt(int index) {
  // Fills the list up to the index, so that a tile's place in it decides its column and row: index
  // 6 lies in column 2, row 1, at (194, -97).
  for (int i = std::ssize(stageNodeList_); i <= index; ++i) {
    const int column = i % Columns, row = i / Columns;
    Object& tile = Instantiate(*stageNodeTemplate, content);
    tile.localPosition = {interbal * column, -interbal * row, 0};
    stageNodeList_.emplace_back(tile.Get<StageNode>());
  }
  return *stageNodeList_[index];
}

void StageSelectManager::ScrollTo(float offset) {
  scrollField->localPosition = {0, std::clamp(std::round(offset), 0.f, scrollView->Travel().y), 0};
  scrollView->StopMovement();
  ShowTilesInWindow();
}

void StageSelectManager::ShowTilesInWindow() {
  const float top = topObject->Position().y, bottom = bottomObject->Position().y;
  for (const Ref<StageNode>& tile : stageNodeList_) {
    const float height = tile->Owner().Position().y;
    tile->Owner().SetActive(!tile->overFlg && bottom <= height && height <= top);
  }
}

void StageSelectManager::ButtonUpCheck() {
  constexpr float TapRadius = 30;
  if (!chooseButtonStageImage_) return;
  const Vec2 travel = Input::PointerPosition() - downPositin_;
  // There are three outcomes: straying past the radius drops the press, staying within it while
  // held waits for the next frame, and a release within it starts the puzzle.
  const bool strayed = std::hypot(travel.x, travel.y) > TapRadius;
  if (!strayed && Input::PointerHeld()) return;

  std::exchange(chooseButtonStageImage_, nullptr)->sprite = buttonSprite1;
  if (strayed) return;
  Owner().GetOrAdd<SimpleButton>().OnPressed();
  StageStart(chooseButtonStageNumber_);
}
