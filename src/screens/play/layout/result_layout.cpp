/*
 * Builds the sheet that closes a play, in one of two forms that GameManager::StageMode chooses.
 * BuildResultSheet makes the card, gives it to the result screen as resultBar, and passes the area
 * within it to the builder for a game or the one for a puzzle. Each builder cuts rows off the top
 * of that area, so the order of the calls is the order on the screen. Texts that are known only at
 * the end are created empty, and the result screen or the StageResultDialog receives references
 * through which to fill and switch them.
 */
#include "screens/play/hud/play_texts.h"
#include "screens/play/hud/result_screen.h"
#include "screens/play/layout/play_layout.h"
#include "screens/play/puzzle/stage_judge.h"
#include "state/settings_holders.h"
#include "ui/transition/scene_changer.h"

using namespace engine;
namespace theme = ui::theme;

namespace {

constexpr float VerdictHeight = 50;
constexpr float NoteHeight = 22;

// A card that slides up from under the banner's strip, which hides its lower corners.
Object& Sheet(const ui::Area& area, std::string name) {
  // The face reaches this far below the area, so the round corners at its foot lie outside it and
  // the card seems to go straight down.
  constexpr float Corner = 24;
  Object& sheet = ui::Node(area, std::move(name));
  const ui::Area face(sheet, 0, 0, area.width, area.height + Corner);
  ui::Panel(face.Inset(2, 0), "Shadow", theme::Shadow, Corner).softness = 6;
  ui::Panel(face, "Face", theme::Card, Corner);
  sheet.Add<Collider>();
  sheet.Add<Animator>("Animation/Play/Sheet");
  return sheet;
}

// Callers lay several verdicts over each other in one area, so all but one have to be switched
// off. That is why this returns the label's object and not its text.
Object& Verdict(const ui::Area& area, std::string name, const ui::Words& words, Color color) {
  return ui::Label(area, std::move(name), words, theme::Display.In(color)).Owner();
}

// The three phrases for the winner are given the area's parent, not the row, which holds just the
// winner, a dot and the reason.
void BuildReason(const ui::Area& area) {
  Object& row = ui::TextRow(area, "Reason");
  auto& winner = ui::Label(row, "ResultText", "", theme::Note).Owner().Add<Play::ResultText>();
  winner.blackWinTextA = ui::Phrase(*area.parent, "BlackWinsWords", Key::BlackWins);
  winner.whiteWinTextA = ui::Phrase(*area.parent, "WhiteWinsWords", Key::WhiteWins);
  winner.drawTextA = ui::Phrase(*area.parent, "DrawWords", Key::NoWinner);
  ui::Label(row, "Dot", "·", theme::Note);

  // The wording for a full board is the label's starting text; the other four endings are handed
  // over as fields.
  auto& reason = ui::Label(row, "ResultDescriptionText", LocalizeManager::Get(Key::ByFullBoard), theme::Note)
                     .Owner()
                     .Add<Play::ResultDescriptionText>();
  reason.fiveText = LocalizeManager::Get(Key::ByFive);
  reason.forbiddenMoveText = LocalizeManager::Get(Key::ByForbiddenMove);
  reason.timeOverText = LocalizeManager::Get(Key::ByTime);
  reason.overSixText = LocalizeManager::Get(Key::ByOverline);
}

// One button carries three captions: the next level with a text after it, the rematch, and the new
// match. The result screen gets a reference to each of them, while a click goes to the same
// GameManager method whichever is shown.
void BuildPlayMore(const ui::Area& area, GameManager& game) {
  ResultScreen& screen = *game.resultScreen;
  const ui::TextLook look = theme::Title.In(theme::Card);
  Object& face =
      ui::Pressable(area, "PlayMoreButton", ui::look::Primary).OnClick(game, &GameManager::PlayMoreButton).content;
  Object& nextLevel = ui::TextRow(face, "NextLevelText");
  ui::Label(nextLevel, "Text", Key::NextLevel, look);
  screen.nextLevelText = nextLevel;
  screen.playMoreText = ui::Label(nextLevel, "PlayMoreText", "", look);
  screen.rematchText = ui::Label(face, "RematchText", Key::Rematch, look).Owner();
  screen.newMatchText = ui::Label(face, "NewMatchText", Key::NewMatch, look).Owner();
}

// Both sheets use this, so a puzzle needs game.resultScreen as well. The object is returned
// because the puzzle's dialog moves and widens the button after a failure.
Object& ViewBoardButton(const ui::Area& area, GameManager& game) {
  return ui::Button(area, "BoardButton", Key::ViewBoard)
      .OnClick(*game.resultScreen, &ResultScreen::BoardBackButton)
      .object;
}

void BuildGameResult(ui::Area inside, GameManager& game) {
  ResultScreen& screen = *game.resultScreen;
  // Between two people every game ends with the winner's picture, a draw too.
  const auto won = EnemyConfigHolder::Instance()->PlayWithPlayer() ? Key::GameEnded : Key::YouWin;
  // The strip is cut once and shared by the three verdicts.
  const ui::Area verdict = inside.CutTop(VerdictHeight);
  screen.resultImageWin = Verdict(verdict, "ResultImageWin", won, theme::Accent);
  screen.resultImageLose = Verdict(verdict, "ResultImageLose", Key::YouLose, theme::Ink);
  screen.resultImageDraw = Verdict(verdict, "ResultImageDraw", Key::Draw, theme::Ink);
  BuildReason(inside.CutTop(NoteHeight, theme::Gap));
  BuildPlayMore(inside.CutTop(theme::ButtonHeight + 2, theme::Gap), game);

  const auto columns = inside.CutTop(theme::ButtonHeight).Columns<2>();
  ViewBoardButton(columns[0], game);
  ui::Button(columns[1], "TitleButton", Key::ToTitle).OnClick(game, &GameManager::TitleBackButton);
}

// The time's text has to stay a direct child of this row: StageResultDialog::ShowVerdict hides the
// whole row by way of that text's parent.
void BuildTimes(const ui::Area& area, StageResultDialog& dialog) {
  Object& row = ui::TextRow(area, "Times");
  ui::Label(row, "TimeWord", Key::ClearTime, theme::Note);
  dialog.resultStageTimeText = ui::Label(row, "StageTimeText", "", theme::Strong);
  ui::Label(row, "Dot", "·", theme::Note);
  ui::Label(row, "BestWord", Key::BestClearTime, theme::Note);
  dialog.resultStageBestText = ui::Label(row, "StageBestText", "", theme::Strong);
}

// The area must lie directly in the sheet, since its parent receives the dialog and the scene
// changer. game.stageJudge must be set, which AddManagers does only for a puzzle.
void BuildPuzzleResult(ui::Area inside, GameManager& game) {
  Object& sheet = *inside.parent;
  auto& dialog = sheet.Add<StageResultDialog>();
  game.stageJudge->resultStageDialog = dialog;

  dialog.resultStageNumberText = ui::Label(inside.CutTop(NoteHeight - 4), "StageNumberText", "", theme::Caption);
  const ui::Area verdict = inside.CutTop(VerdictHeight);
  Object& failed = Verdict(verdict, "ResultStageImageLose", Key::PuzzleFailed, theme::Ink);
  // The advice is a child of the failed verdict and sits 50 down, in the strip that BuildTimes
  // fills next. They are not seen together: ShowVerdict hides the times after a failure, and the
  // advice goes away with its verdict after a success.
  ui::Label({failed, 0, VerdictHeight, verdict.width, NoteHeight}, "Advice", Key::PuzzleAdvice, theme::Note);
  dialog.resultStageImageLose = failed;
  dialog.resultStageImageWin = Verdict(verdict, "ResultStageImageWin", Key::PuzzleCleared, theme::Accent);
  BuildTimes(inside.CutTop(NoteHeight, theme::Gap), dialog);

  const auto columns = inside.CutTop(theme::ButtonHeight, 6).Columns<3>();
  dialog.boardStageButton = ViewBoardButton(columns[0], game);
  // This node holds both looks of the retry button, so ShowFailed can move them by moving the
  // node, while ShowVerdict picks the one to show.
  Object& retry = ui::Node(columns[1], "RetryParent");
  auto& changer = sheet.Add<SceneChanger>();
  // Both looks load the scene "Play" again. The puzzle's number is left alone, so the same puzzle
  // comes back.
  const auto retries = [&](const ui::ButtonView& button) -> Object& {
    return button.OnClick(changer, &SceneChanger::ChangeScene, "Play").object;
  };
  dialog.resultStageRetryButton = retry;
  dialog.quietRetry = retries(ui::Button(retry, "RetryButton", Key::RetryPuzzle));
  // As wide as it will be when it is shown.
  const ui::Area wide = ui::Area(retry).Centered(StageResultDialog::SharedRowWidth, theme::ButtonHeight);
  dialog.mainRetry = retries(ui::PrimaryButton(wide, "RetryButton", Key::RetryPuzzle));
  Object& next = ui::Node(columns[2], "NextParent");
  ui::PrimaryButton(next, "NextButton", Key::NextPuzzle).OnClick(*game.stageJudge, &StageJudge::StageModeNextButton);
  dialog.resultStageNextButton = next;
  // ShowCleared switches this cover on when no puzzle follows, which puts the button behind the
  // card's own colour.
  dialog.resultStageNextButtonFilter = ui::Cover(next, "NextButtonFilter", theme::Card, 0);

  const ui::Area link = inside.CutTop(theme::TouchSize).Centered(220, theme::TouchSize);
  ui::LinkButton(link, "TitleButton", Key::ToPuzzleList).OnClick(game, &GameManager::TitleBackButton);
}

}  // namespace

// Needs game.resultScreen, and for a puzzle game.stageJudge. It has to run before anything reads
// resultBar, as BuildPlayScene does for the kifu saver and the lift.
void BuildResultSheet(const ui::Area& area, GameManager& game) {
  Object& sheet = Sheet(area, GameManager::StageMode ? "ResultStageDialog" : "ResultBar");
  game.resultScreen->resultBar = sheet;
  const ui::Area inside = ui::Area(sheet).Inset(24, 12);
  GameManager::StageMode ? BuildPuzzleResult(inside, game) : BuildGameResult(inside, game);
}
