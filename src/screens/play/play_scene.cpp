/*
 * Puts the play scene together. BuildPlayScene first divides the page's body into strips, then
 * creates the board, the kifu manager and the game's managers in that order, and only then the
 * widgets, which are wired to those components. The GameManager is the hub: AddManagers and
 * AddHints store the other components in its fields, and the builders of the layout take them from
 * there. The sheet is built late, and the kifu saver and the lift need it, so they come after it.
 */
#include "screens/play/play_scene.h"

#include "ads/older/admob_video_mediation_manager.h"
#include "screens/kifu/kifu_manager.h"
#include "screens/kifu/kifu_saver_layout.h"
#include "screens/play/board/board_zoom.h"
#include "screens/play/flow/ai_manager.h"
#include "screens/play/flow/take_back.h"
#include "screens/play/flow/time_manager.h"
#include "screens/play/hints/hint_manager.h"
#include "screens/play/hints/hint_shop.h"
#include "screens/play/hud/opening_panel.h"
#include "screens/play/hud/play_hud.h"
#include "screens/play/hud/play_texts.h"
#include "screens/play/hud/result_screen.h"
#include "screens/play/layout/board_layout.h"
#include "screens/play/layout/play_layout.h"
#include "screens/play/puzzle/stage_judge.h"
#include "screens/play/records/game_record_holder.h"
#include "screens/prompts/rating_prompt.h"
#include "screens/stages/stage_event_manager.h"

using namespace engine;
namespace theme = ui::theme;

namespace {

constexpr float HeaderHeight = 86;
constexpr float TurnLineHeight = 36;
constexpr float WindowHeight = BoardSide + 12;
constexpr float GuideHeight = 26;
constexpr float ControlsHeight = 80;
constexpr float SheetHeight = 228;
constexpr float BoardRise = 88;

// The board in a window, through which it can be dragged about while it is zoomed.
ScrollView& BuildBoardWindow(const ui::Area& area) {
  // The content has to be set before BuildBoard, which builds into it.
  auto& window = ui::Node(area, "BoardWindow").Add<ScrollView>();
  window.content = ui::Node(window.Owner(), "StageBoard");
  BuildBoard(*window.content);
  return window;
}

// They start in this order, after the board: a game needs its position, and the computer's colour.
GameManager& AddManagers() {
  Object& managers = Object::Create("Managers");
  managers.Add<TimeManager>();
  managers.Add<GameRecordHolder>();
  managers.Add<StageEventManager>();
  managers.Add<AIManager>();
  auto& game = managers.Add<GameManager>();
  game.hud = managers.Add<PlayHud>();
  game.openingPanel = managers.Add<OpeningPanel>();
  game.resultScreen = managers.Add<ResultScreen>();
  game.takeBack = managers.Add<TakeBack>();
  // Outside a puzzle there is no judge, so code that uses game.stageJudge must depend on
  // StageMode.
  if (GameManager::StageMode) game.stageJudge = managers.Add<StageJudge>();
  return game;
}

// Needs the board and the TimeManager, whose instances it uses, so it follows BuildBoardWindow and
// AddManagers.
void AddHints(Object& window, GameManager& game) {
  auto& hints = game.Owner().Add<HintManager>();
  hints.board = BoardManager::Instance()->board;
  hints.boardCover = ui::Node(window, "BoardCover").Add<Collider>().Owner();
  hints.boardCover->SetActive(false);
  // The cover starts switched off and is registered with the clock, which is to stand still while
  // the cover is up.
  TimeManager::Instance()->standsStillBehind.push_back(hints.boardCover);

  game.hintShop = game.Owner().Add<HintShop>();
  // Switched on, it would load a video of its own that nothing shows.
  game.hintShop->admobVideoManager = game.Owner().Add<AdmobVideoMediationManager>();
  game.hintShop->admobVideoManager->SetEnabled(false);
}

void AddZoom(ScrollView& window, const ui::ButtonView& button) {
  auto& zoom = window.Owner().Add<BoardZoom>();
  zoom.scrollRect = window;
  zoom.rupeButtonImage = button.icon;
  zoom.rupeButtonSpriteList = {ui::IconSprite("ZoomOut"), ui::IconSprite("ZoomIn")};
  button.OnClick(zoom, &BoardZoom::BoardExpandButton);
}

}  // namespace

void BuildPlayScene() {
  Object& page = ui::Page("Play");
  ui::Area body = ui::Body(page);
  // The cut is made on a copy of the body. The body keeps its full height, and the sheet may
  // overlap the rows that are cut from the top below.
  const ui::Area sheet = ui::Area(body).CutBottom(SheetHeight);
  body.CutTop(theme::Margin);
  const ui::Area header = body.CutTop(HeaderHeight, 10).Inset(theme::Margin, 0);
  const ui::Area turnLine = body.CutTop(TurnLineHeight, 6).Inset(24, 0);
  const ui::Area board = body.CutTop(WindowHeight, 2);
  const ui::Area guide = body.CutTop(GuideHeight, 10).Inset(theme::Margin, 0);
  const ui::Area controls = body.CutTop(ControlsHeight).Inset(theme::Margin, 0);

  ScrollView& window = BuildBoardWindow(board);
  // Between the board and the game: the side to move follows from the stones that it lays out.
  AddKifuManager();
  GameManager& game = AddManagers();
  AddHints(window.Owner(), game);
  // Created early because the header takes it, but its sheet, board and rise are filled in only at
  // the end, once the sheet exists.
  auto& lift = page.Add<BoardLift>();

  BuildHeader(header, game, lift);
  BuildTurnLine(turnLine, game);
  BuildDebugViews(board, game);
  BuildNotices(board, game);
  ui::Label(guide, "OpeningGuide", "", theme::Caption).Owner().Add<Play::OpeningGuideText>();
  AddZoom(window, BuildControls(controls, page, game));
  // Takes the same strip as the controls, since the two sets of buttons replace each other.
  BuildBoardViewButtons(controls, game);
  BuildResultSheet(sheet, game);
  // A puzzle gets no kifu saver. This reads resultBar, so it must stay below BuildResultSheet.
  if (!GameManager::StageMode) BuildKifuSaver(page, *game.resultScreen->resultBar, guide);
  game.rateDialog = AddRatingPrompt(page);

  lift.sheet = game.resultScreen->resultBar;
  lift.board = window.Owner();
  lift.rise = BoardRise;
}
