/*
 * Builds what surrounds the board: the header, the turn line with clock and thinking gauge, the
 * notices that float over the board, and the debug lines. The functions make the widgets and hand
 * references to the hud, the result screen, the opening panel and the managers, which fill and
 * show them later. Those objects must therefore exist first. Areas are cut up as they are used, so
 * the order of the cuts decides where each thing lies.
 */
#include "screens/play/flow/ai_manager.h"
#include "screens/play/hud/debug_views.h"
#include "screens/play/hud/effects.h"
#include "screens/play/hud/opening_panel.h"
#include "screens/play/hud/play_hud.h"
#include "screens/play/hud/play_texts.h"
#include "screens/play/hud/result_screen.h"
#include "screens/play/hud/thinking_gauge.h"
#include "screens/play/hud/time_animation.h"
#include "screens/play/layout/play_layout.h"
#include "screens/play/puzzle/stage_judge.h"
#include "state/settings_holders.h"

using namespace engine;
namespace theme = ui::theme;

namespace {

constexpr float FirstLineHeight = 48;

// The stones are cut from both ends first, and the two names then share what is left, one set to
// the left and one to the right. The area is taken by value, so these cuts do not reach the
// caller.
void BuildPlayers(ui::Area first, Object& second, PlayHud& hud) {
  constexpr float StoneSize = 26, StoneGap = 9, BarHeight = 10;
  hud.blackIcon = ui::Stone(first.CutLeft(StoneSize, StoneGap), "BlackIcon", true, StoneSize).Owner();
  hud.whiteIcon = ui::Stone(first.CutRight(StoneSize, StoneGap), "WhiteIcon", false, StoneSize).Owner();
  const ui::Words player = EnemyConfigHolder::Instance()->PlayWithPlayer() ? ui::Words("Player") : ui::Words(Key::You);
  hud.playerText = ui::Label(first, "PlayerText", player, theme::Title.Left());
  hud.opponentText = ui::Label(first, "OpponentText", "", theme::Title.Right());
  hud.opponentLocalizeText = ui::Phrase(second, "OpponentWord", Key::Versus);

  ui::Area line = ui::Area(second).CutTop(22).Moved(0, -2);
  // The piece cut off is thrown away. It is 26 + 9 = 35 wide, the room of the stone above, so the
  // level ends at the same edge as the opponent's name.
  line.CutRight(StoneSize + StoneGap);
  hud.levelText = ui::Label(line, "LevelText", "", theme::Note.Right());

  // A fresh area of the second line, so the bar is measured from the top of that line and not from
  // below the level text.
  Object& bar =
      ui::Panel(ui::Area(second).CutTop(BarHeight).Moved(0, 1), "SliderParent", theme::Well, ui::Round).Owner();
  hud.SliderParent = bar;
  hud.playerSlider = ui::Panel(bar, "PlayerSlider", theme::BlackStone, ui::Round);
  // Stands at the half of the bar and is 16 high against the bar's 10, so it sticks out by 3 above
  // and below. It is added after the slider, which would otherwise lie over it.
  ui::Panel(ui::Area(bar).Centered(2, BarHeight + 6), "EvenMark", theme::Accent, ui::Round);
  const ui::Area caption = ui::Area(bar).Centered(120, 18).Moved(0, 17);
  hud.situationText = ui::Label(caption, "SituationText", Key::WhoIsAhead, theme::Small).Owner();
}

// The puzzle's counterpart of BuildPlayers. It sets no stones, slider or player's name, so those
// fields of the hud stay unset in a puzzle, while goalText is set only here.
void BuildPuzzleTitle(const ui::Area& first, Object& second, PlayHud& hud) {
  hud.levelText = ui::Label(first, "LevelText", "", theme::Title.Left());
  hud.opponentText = ui::Label(first, "OpponentText", "", theme::Note.Right());
  hud.goalText = ui::Label(ui::Area(second).Inset(0, -2).Moved(0, -6), "GoalText", "", theme::Caption.Left());
}

// A card that casts a shadow on the board and is shown for as long as its animation lasts. Taps go through it.
Object& FloatingCard(const ui::Area& area, std::string name, Color color, const std::string& animation) {
  Object& card = ui::Node(area, std::move(name));
  // The shadow is made before the face, so that the face covers all of it but the lower rim.
  ui::Panel(ui::Area(card).Inset(2).Moved(0, 4), "Shadow", theme::Shadow, theme::Corner).softness = 8;
  ui::Panel(card, "Face", color, theme::Corner);
  card.Add<Animator>("Animation/Play/" + animation);
  card.Add<HideAfterAnimation>();
  // The card starts hidden and has to be switched on to play. HideAfterAnimation then puts it
  // away, so nobody else has to.
  card.SetActive(false);
  return card;
}

// Builds both banners in either mode and gives them to StartEffectDecision, one for a game and one
// for a puzzle.
void BuildStartEffect(const ui::Area& gameArea, const ui::Area& puzzleArea, ResultScreen& screen) {
  const auto banner = [](const ui::Area& area, std::string name, const ui::Words& words) -> Object& {
    Object& card = FloatingCard(area, std::move(name), theme::Ink, "Start");
    ui::Label(ui::Area(card).Inset(theme::Gap, 0), "Text", words, theme::Numeral.In(theme::Card));
    return card;
  };
  auto& decision = gameArea.parent->AddChild("StartEffect").Add<StartEffectDecision>();
  decision.starteffect = banner(gameArea, "GameStart", Key::GameBegins);
  // It leaves with the turn line that it lies on, when the puzzle is decided.
  Object& holder = ui::Node(puzzleArea, "PuzzleStartHolder");
  // The list gets the holder and not the banner. SetResultState(false) switches on everything in
  // the list, and would otherwise show the banner at the wrong time.
  screen.playControls.emplace_back(holder);
  decision.starteffect_d = banner(holder, "PuzzleStart", Key::PuzzleBegins);
}

// Lays out a square picture on the left, with a caption line and a large figure beside it. In the
// card of 124 that BuildNotices asks for, the inset of 10 leaves 104, so the picture is 104 by
// 104. The inset of 20 then leaves 64 for the texts: 22 for the caption and 42 for the figure.
Object& BuildOpeningPanel(const ui::Area& area, OpeningPanel& panel) {
  Object& card = FloatingCard(area, "JukeiParent", theme::Card, "Notice");
  ui::Area inside = ui::Area(card).Inset(10);
  panel.jukeiParent = card;
  // The width is taken from the height, which makes the picture square. The rest of the area, past
  // the gap, is left for the texts.
  panel.pictureFrame = ui::Node(inside.CutLeft(inside.height, theme::Gap).Moved(0, -2), "PictureFrame");
  inside = inside.Inset(0, 20);
  Object& caption = ui::TextRow(inside.CutTop(22), "Caption");
  panel.syukeiStringText = ui::Label(caption, "SyukeiStringText", "", theme::Caption.Bold());
  panel.kindText = ui::Label(caption, "KindText", "", theme::Caption);
  panel.jukeiText = ui::Label(inside, "JukeiText", "", theme::Numeral);
  return card;
}

// The left 44 units take the short notice, and the reason gets the rest of the width. Both start
// empty, since the hud writes them when a move is refused.
void BuildForbiddenNotice(const ui::Area& area, PlayHud& hud) {
  Object& card = FloatingCard(area, "ForbiddenParent", theme::Accent, "Refusal");
  ui::Area inside = ui::Area(card).Inset(theme::Margin, 2);
  hud.forbiddenParent = card;
  hud.forbiddenText = ui::Label(inside.CutLeft(44, theme::Gap), "ForbiddenText", "", theme::Action);
  hud.forbiddenReasonText = ui::Label(inside, "ReasonText", "", theme::Strong.In(theme::Card).Left());
}

}  // namespace

void BuildHeader(ui::Area area, GameManager& game, BoardLift& lift) {
  // Between two people without the bar, the second line has nothing to say.
  if (EnemyConfigHolder::Instance()->PlayWithPlayer() && SituationConfigHolder::Instance()->IsSituationShow()) {
    area.height = FirstLineHeight;
  }
  Object& card = ui::Card(area, "Header");
  card.pivot.y = 1;
  // Comes after the change of pivot, so that the card is laid into its area with the pivot that it
  // keeps.
  ui::Fit(card, area);
  ui::Area inside = ui::Area(card).Inset(theme::Margin, 0);
  // Cutting the first line off leaves the second in `inside`, so both the node below and the fold
  // depend on this coming first.
  const ui::Area first = inside.CutTop(FirstLineHeight);
  Object& second = ui::Node(inside, "SecondLine");
  GameManager::StageMode ? BuildPuzzleTitle(first, second, *game.hud) : BuildPlayers(first, second, *game.hud);

  lift.header = card;
  lift.secondLine = second.Add<CanvasGroup>();
  // What is left after the first line, which is the height of the second: a header 100 high gives
  // a fold of 52.
  lift.fold = inside.height;
}

// The gauge is cut from the bottom first, then the clock from the right, and the turn text gets
// what remains. The texts are joined from phrases that are built here as separate objects, so that
// each can follow the language.
void BuildTurnLine(ui::Area area, GameManager& game) {
  constexpr float GaugeHeight = 4, ClockWidth = 150;
  Object& line = ui::Node(area, "TurnLine");
  // The whole line is one entry, so the clock, the gauge and the turn text all leave together when
  // the sheet appears.
  game.resultScreen->playControls.emplace_back(line);
  // From here on places are cut from the line itself, which makes the widgets its children and
  // lets them be hidden with it.
  area = line;

  Object& track = ui::Panel(area.CutBottom(GaugeHeight, 2), "GaugeTrack", theme::Hairline, ui::Round).Owner();
  Object& gauge = ui::Panel(track, "ThinkingGauge", theme::SoftInk, ui::Round).Owner();
  // ThinkingGauge fills the image of its own object, so it has to sit on the gauge and not on the
  // track. The manager needs the reference to wait until the bar is full.
  AIManager::Instance()->thinkGauge = gauge.Add<ThinkingGauge>();

  Object& clock = ui::Label(area.CutRight(ClockWidth), "RemainingTimeText", "", theme::Note.Right()).Owner();
  // Its `text` is left unset, so LiveText takes the label on the same object.
  auto& time = clock.Add<Play::RemainingTimeText>();
  time.textPrefixT = ui::Phrase(line, "TimeWord", Key::ClockPrefix);
  time.textSuffixT = ui::Phrase(line, "SecondsWord", Key::ClockSuffix);
  clock.Add<Animator>("Animation/Play/Clock");
  // TimeAnimation looks for an Animator and a Text on its own object, so both have to be on the
  // clock.
  clock.Add<TimeAnimation>();

  auto& turn = ui::Label(area, "TurnText", "", theme::Title.Left()).Owner().Add<Play::TurnText>();
  // Between two people nobody is "you": the colour says whose turn it is.
  const bool byColor = !GameManager::StageMode && EnemyConfigHolder::Instance()->PlayWithPlayer();
  // TurnText joins colour, mover and suffix. Between two people the colour's phrase has to carry
  // the meaning alone, and otherwise it is only a prefix to the mover's word. A puzzle uses the
  // prefixes whatever opponent is set.
  turn.blackTurnTextPrefixT = ui::Phrase(line, "BlackWord", byColor ? Key::BlacksTurn : Key::BlackTurnPrefix);
  turn.whiteTurnTextPrefixT = ui::Phrase(line, "WhiteWord", byColor ? Key::WhitesTurn : Key::WhiteTurnPrefix);
  turn.playerTextT = ui::Phrase(line, "PersonWord", byColor ? ui::Words("") : ui::Words(Key::PersonsTurn));
  turn.aiTextT = ui::Phrase(line, "ComputerWord", Key::ComputersTurn);
  turn.textSuffixT = ui::Phrase(line, "TurnWord", Key::TurnSuffix);
}

// All of them stay clear of the five middle rows, where a game begins.
void BuildNotices(const ui::Area& boardArea, GameManager& game) {
  // The opening banner and the opening panel are both centred in this strip of 150, so they share
  // one place.
  const ui::Area top = ui::Area(boardArea).CutTop(150);
  // A puzzle's stones, and those that make a move forbidden, can be anywhere.
  const ui::Area overTurnLine = ui::Area(boardArea).CutTop(48).Inset(theme::Margin, 0).Moved(0, -48);
  BuildStartEffect(top.Centered(260, 64), overTurnLine, *game.resultScreen);
  // The same card goes to the hud as well as to the panel, so either can show or hide it.
  game.hud->jukeiParent = BuildOpeningPanel(top.Centered(320, 124).Moved(0, 6), *game.openingPanel);
  BuildForbiddenNotice(overTurnLine, *game.hud);
}

// Stacks the lines from the top of the board, 18 units each. All of them lie under one parent, so
// the single entry in debugObjectList is enough to switch them together.
void BuildDebugViews(const ui::Area& boardArea, GameManager& game) {
  constexpr float LineHeight = 18;
  Object& views = ui::Node(boardArea.Inset(theme::Margin), "DebugViews");
  game.hud->debugObjectList.emplace_back(views);
  ui::Area lines = views;
  // Captures `lines` by reference, so that each call cuts off the top line and the next one lands
  // below it.
  const auto addLine = [&](std::string_view name) -> Text& {
    return ui::Label(lines.CutTop(LineHeight), std::string(name), "", theme::Small.Bold().In(theme::Ink).Left());
  };
  // The labels are named after the views' own constants, and made before the views are added, so
  // that these can find them by name.
  addLine(CellsConditionView::LabelName);
  for (const auto& row : ChainCountView::Rows) addLine(row.name);
  views.Add<CellsConditionView>();
  views.Add<ChainCountView>();
  // Only a game with a stageJudge has an answer to show, and without one the line is not made at
  // all.
  if (game.stageJudge) game.stageJudge->stageAnswerText = addLine("StageAnswerText");
}
