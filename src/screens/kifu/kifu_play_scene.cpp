/*
 * Builds the replay page from top to bottom: header, board, graph and a row of controls, each cut
 * from what is left of the body. The KifuManager is made right after the board and then receives
 * references to the texts, the graph and the cover, which it updates itself. The buttons act on
 * its RecordStepper, on the graph's panel or on the scene changer.
 */
#include "screens/kifu/kifu_play_scene.h"

#include "engine/motion/animator.h"
#include "screens/kifu/evaluate_graph_manager.h"
#include "screens/kifu/kifu_manager.h"
#include "screens/kifu/record_stepper.h"
#include "screens/play/layout/board_layout.h"
#include "ui/charts/chart_parts.h"
#include "ui/kit.h"
#include "ui/transition/scene_changer.h"

using namespace engine;
using ui::Area;
namespace theme = ui::theme;

namespace {

constexpr float GraphHeight = 140;
constexpr float RoundSize = 52;
constexpr float RoundGap = 6;

void AddHeading(const ui::HeaderView& header, KifuManager& record) {
  record.titleText = header.title;
  // KifuSet fills these two and composes the title from them.
  record.opponentText = ui::Phrase(record.Owner(), "OpponentText", "");
  record.levelText = ui::Phrase(record.Owner(), "LevelText", "");
  record.countText = ui::Label(header.corner, "CountText", "", theme::Note.Right());
  record.countText->style.wrap = false;
}

EvaluateGraphManager& AddGraph(const Area& area) {
  Object& panel = ui::Card(area, "GraphPanel");
  panel.Add<Collider>();
  panel.Add<Animator>("Animation/ChartAppear");
  Area inside = Area(panel).Inset(8, 0);
  // The labels are placed from the middle of this strip, LabelHeight above and below it, which is
  // where ReSize puts a point of that height.
  const Area scale = inside.CutLeft(28, 10).Centered(28, 18);

  Object& board = ui::Node(inside, "Graph");
  auto& graph = board.Add<EvaluateGraphManager>();
  graph.graphBoard = board;
  graph.maxText = ui::Label(scale.Moved(0, -EvaluateGraphManager::LabelHeight), "MaxText", "", theme::Small.Right());
  graph.minText = ui::Label(scale.Moved(0, EvaluateGraphManager::LabelHeight), "MinText", "", theme::Small.Right());
  ui::Divider(Area(board).CutLeft(inside.width - 6));
  // A strip without width at the left edge, so that a point's x of 0 falls on the start of the
  // axis.
  graph.linePointsParent = ui::Node(Area(board).CutLeft(0), "Points");
  graph.uiLineGraphic = ui::GraphSegment(board, "Segment");
  graph.linePoint = ui::GraphPoint(board, "Point", 7);
  return graph;
}

// What lies in the graph's place while it is closed, and opens it.
ui::ButtonView AddGraphInvitation(const Area& area) {
  const ui::ButtonView well = ui::Pressable(area, "GraphWell", {theme::Well, Color::Clear(), Color::Clear(), 0});
  Area lines = Area(well.content).Centered(area.width - 2 * theme::Margin, 60);
  ui::Icon(lines.CutTop(32, 4), "Graph", theme::FaintInk, 28);
  ui::Label(lines, "Text", Key::ShowGraph, theme::Caption);
  return well;
}

// The row is a copy, so cutting it up doesn't touch the caller's area.
void AddControls(Area row, KifuManager& record, SceneChanger& changer) {
  auto& stepper = *record.Owner().Get<RecordStepper>();
  const auto round = [&](std::string name, std::string_view icon) {
    // Each call takes 52 and a gap of 6 off the row's left end, so the order of the calls is the
    // order on the screen. Five buttons use 290, and the wide button gets what remains after 4
    // more.
    return ui::RoundButton(row.CutLeft(RoundSize, RoundGap).Moved(0, 1), std::move(name), icon);
  };
  round("FirstButton", "First").OnClick(stepper, &RecordStepper::KifuFirst);
  round("PreviousButton", "Back").OnClick(stepper, &RecordStepper::KifuUnMove);
  round("NextButton", "Forward").OnClick(stepper, &RecordStepper::KifuMove);
  round("LastButton", "Last").OnClick(stepper, &RecordStepper::KifuLast);
  round("GraphButton", "Graph").OnClick(*record.evaluateGraphManager, &EvaluateGraphManager::TogglePanel);

  row.CutLeft(4);
  // The handlers are added in this order so that AfterMode is set before the change to the play
  // scene.
  ui::PrimaryButton(row, "PlayOnButton", Key::PlayOn)
      .OnClick(record, &KifuManager::AfterPlayButton)
      .OnClick(changer, &SceneChanger::ChangeScene, "Play");
  // Reaches 1 beyond the button on each side. KifuManager::OnFrame shows it while there is no game
  // to go on with.
  record.afterPlayCover = ui::Cover(row.Inset(-1), "AfterPlayCover", theme::Paper, 0);
}

}  // namespace

void BuildKifuPlayScene() {
  Object& page = ui::Page("KifuPlay");
  auto& changer = page.Add<SceneChanger>();
  Area body = ui::Body(page);
  const ui::HeaderView header = ui::Header(body, "");
  header.back.OnClick(changer, &SceneChanger::ChangeScene, "KifuSelect");

  // The board starts first, so that the record has somewhere to lay its stones.
  BuildBoard(body.CutTop(BoardSide, theme::Margin).Moved(0, -3));
  KifuManager& record = AddKifuManager();
  AddHeading(header, record);

  // The side margins come only now, so the board has the full width of the body.
  body = body.Inset(theme::Margin, 0);
  const Area graphArea = body.CutTop(GraphHeight, theme::Margin);
  const ui::ButtonView invitation = AddGraphInvitation(graphArea);
  // Must be set before the controls are added, since the graph button there dereferences it.
  record.evaluateGraphManager = AddGraph(graphArea);
  invitation.OnClick(*record.evaluateGraphManager, &EvaluateGraphManager::TogglePanel);
  // The 2 extra leave 1 above and 1 below the round buttons, which are moved down by 1.
  AddControls(body.CutTop(RoundSize + 2), record, changer);
}
