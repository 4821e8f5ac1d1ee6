/*
 * Builds the board's object tree: the wood with its lines, the components that run it, the layers
 * for its pieces and the templates from which those pieces are copied. BuildBoard is the entry and
 * the helpers above it each make one kind of template or part. All sizes derive from BoardSide
 * through Pitch, the side of one cell. The templates share one inactive parent, the shelf, which
 * is made before them.
 */
#include "screens/play/layout/board_layout.h"

#include <cmath>
#include <numbers>

#include "engine/runtime/resources.h"
#include "engine/widgets/shapes.h"
#include "screens/play/board/cell.h"
#include "screens/play/board/chain_calculator.h"
#include "screens/play/board/effect_renderer.h"
#include "screens/play/hud/effects.h"
#include "ui/kit.h"

using namespace engine;
namespace theme = ui::theme;

namespace {

constexpr float Rim = 7;
// The rim is taken off on both sides, so 434 - 14 = 420 units are shared among BoardSize cells.
constexpr float Pitch = (BoardSide - 2 * Rim) / BoardSize;
// Stones on neighbouring cells keep a gap of 1.5 between them.
constexpr float StoneSize = Pitch - 1.5f;

// Templates lie on a hidden shelf, so that a copy is shown as soon as it is made.
ui::Area Spot(Object& shelf, float side = Pitch) { return ui::Area(shelf).Centered(side, side); }

// Returns the object it was given, so that a template can be built in one nested expression.
Object& Animated(Object& object, const std::string& animation) {
  object.Add<Animator>("Animation/Play/" + animation);
  return object;
}

// For effects that nobody removes: each copy carries the component that destroys it when its
// animation is over.
Object& Passing(Object& object, const std::string& animation) {
  return Animated(object, animation).Add<DestroyAfterAnimation>().Owner();
}

Image& Disc(const ui::Area& area, std::string name, Color fill, Color border, float borderWidth) {
  Image& disc = ui::Panel(area, std::move(name), fill, ui::Round);
  disc.borderColor = border;
  disc.borderWidth = borderWidth;
  return disc;
}

Object& StoneTemplate(Object& shelf, bool black) {
  return Animated(ui::Stone(shelf, black ? "BlackStone" : "WhiteStone", black, StoneSize).Owner(), "Stone");
}

// The frame holds a see-through stone of each colour and four corner marks. Cursor gets a
// reference to both ghosts, so it can tell them apart without searching its children.
Object& CursorTemplate(Object& shelf) {
  // Reach is half a cell plus 1.5, so the corner marks lie just outside the cell's edge.
  constexpr float Reach = Pitch / 2 + 1.5f, Arm = 8, GhostAlpha = 0.55f;
  Object& frame = Animated(ui::Node(Spot(shelf), "Cursor"), "Cursor");
  const auto ghost = [&](bool black) -> Object& {
    Image& stone = ui::Stone(frame, black ? "BlackGhost" : "WhiteGhost", black, StoneSize);
    stone.color.a = GhostAlpha;
    return stone.Owner();
  };
  Cursor& cursor = frame.Add<Cursor>();
  cursor.blackGhost = ghost(true);
  cursor.whiteGhost = ghost(false);

  // Each pair of signs mirrors the same bent line into another corner. For {-1, 1} the points are
  // {-(Reach - Arm), Reach}, {-Reach, Reach} and {-Reach, Reach - Arm}: in along one edge, round
  // the corner, and along the other.
  for (const Vec2 side : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) {
    auto& corner = frame.AddChild("Corner").Add<LineGraphic>();
    corner.points = {side * Vec2{Reach - Arm, Reach}, side * Reach, side * Vec2{Reach, Reach - Arm}};
    corner.thickness = 2.4f;
    corner.color = theme::Accent;
  }
  return frame;
}

Object& HintTemplate(Object& shelf) {
  Object& marker = Animated(Disc(Spot(shelf, 23), "Hint", theme::Hint, theme::Card, 1.5f).Owner(), "Hint");
  marker.Add<Hint>().hintText = ui::Label(marker, "Text", "", theme::Caption.Bold().In(theme::Card));
  return marker;
}

Object& MoveOrderTemplate(Object& shelf) {
  Object& number = Animated(ui::Node(Spot(shelf), "MoveOrder"), "Appear");
  // Without this a number that is wider than its cell could break over two lines.
  ui::Label(number, "Text", "", theme::Small.Bold()).style.wrap = false;
  return number;
}

// The fill has no opacity, so only the ring shows and a stone or mark in the cell stays visible
// through it.
Object& DangerTemplate(Object& shelf, Color color) {
  return Passing(Disc(Spot(shelf, Pitch + 2), "Danger", color.WithAlpha(0), color, 2.8f).Owner(), "Danger");
}

// The width is fixed and does not follow the words, so a longer praise has to pass its own, as the
// combo does with 78.
Object& PraiseTemplate(Object& shelf, std::string name, const ui::Words& words, Color color, float width = 60) {
  Object& pill = ui::Panel(ui::Area(shelf).Centered(width, 20), std::move(name), color, ui::Round).Owner();
  ui::Label(pill, "Text", words, theme::Small.Bold().In(theme::Card));
  return Passing(pill, "Praise");
}

Board::Templates BuildTemplates(Object& shelf) {
  Board::Templates templates{
      .cell = ui::Node(Spot(shelf), "Cell").Add<Cell>().Owner(),
      .hint = HintTemplate(shelf),
      .blackStone = StoneTemplate(shelf, true),
      .whiteStone = StoneTemplate(shelf, false),
      .mark = CursorTemplate(shelf),
      .latestMark = Animated(ui::Panel(Spot(shelf, 8), "LatestMark", theme::Accent, ui::Round).Owner(), "Appear"),
      .moveOrder = MoveOrderTemplate(shelf),
      .teachDanger = DangerTemplate(shelf, theme::Hint),
      .teachDangerAfter = DangerTemplate(shelf, theme::Accent),
      .attack = PraiseTemplate(shelf, "AttackEffect", Key::AttackPraise, theme::Accent),
      .defence = PraiseTemplate(shelf, "DefenceEffect", Key::DefencePraise, theme::Hint),
      .speed = PraiseTemplate(shelf, "SpeedEffect", Key::SpeedPraise, theme::SoftInk),
      .comboText = PraiseTemplate(shelf, "ComboEffect", Key::ComboPraise, theme::Ink, /*width=*/78)};
  // The initialiser above leaves nums out, and this loop fills it. The index is also the figure
  // shown, so nums[3] is the disc that reads 3.
  for (size_t digit = 0; digit < templates.nums.size(); ++digit) {
    Object& disc = Disc(Spot(shelf), "Digit", theme::Star, theme::Ink, 2).Owner();
    ui::Label(disc, "Text", std::to_string(digit), theme::Strong);
    templates.nums[digit] = disc;
  }
  return templates;
}

// Makes a stroke as long as one step in the given direction and turned to follow it. Thickness is
// in the same unit as that step, not in that of Pitch. A step of {1, 1} would give a length of
// about 1.41 and an angle of 45 degrees.
Object& LineTemplate(Object& shelf, Direction direction) {
  constexpr float Thickness = 0.07f, DegreesPerRadian = 180 / std::numbers::pi_v<float>;
  const IntVector2 step = Step(direction);
  Object& square = shelf.AddChild("WinningLine");
  const ui::Area area = ui::Area(square).Centered(std::hypot(step.x, step.y), Thickness);
  Object& stroke = ui::Panel(area, "Stroke", theme::WinningLine, Thickness / 2).Owner();
  // Only the stroke is turned. The square around it keeps its own rotation, so a copy can be
  // placed without regard to the angle.
  stroke.localEulerAngles.z = std::atan2(step.y, step.x) * DegreesPerRadian;
  stroke.Add<DrawLine>();
  return square;
}

OpeningVeil& AddVeil(Object& wood) {
  constexpr float WoodCorner = 10;
  auto& veil = ui::Node(wood, "OpeningVeil").Add<OpeningVeil>();
  veil.shade = theme::BoardVeil;
  veil.cornerRadius = WoodCorner;
  return veil;
}

// The star points are counted in lines from the middle one, so {0, 0} is the centre and the others
// lie four lines away both ways.
void AddLines(Object& wood) {
  constexpr float Star = 4;
  auto& grid = ui::Node(wood, "Lines").Add<ui::GridLines>();
  grid.columns = grid.rows = BoardSize;
  grid.pitch = Pitch;
  grid.starPoints = {{0, 0}, {-Star, -Star}, {-Star, Star}, {Star, -Star}, {Star, Star}};
}

}  // namespace

// The order matters here: the shelf comes before the templates, and the manager before the Board
// that it is linked to. The caller gets the manager and can reach the board through it.
BoardManager& BuildBoard(const ui::Area& area) {
  Object& wood = ui::Slab(area.Centered(BoardSide, BoardSide), "Board");
  AddLines(wood);
  Object& shelf = wood.AddChild("Templates");
  // Switched off while still empty, so that no template is visible even as it is being built.
  shelf.SetActive(false);

  // The position must exist before the board starts.
  auto& manager = wood.Add<BoardManager>();
  wood.Add<ChainCalculator>();
  Board& board = wood.Add<Board>();
  manager.board = board;
  // The same rim that Pitch leaves out, so the board's cells and the drawn lines agree on where
  // the grid begins.
  board.boardEdgeOffset = Rim;
  board.unmovableMarks = AddVeil(wood);
  board.templates = BuildTemplates(shelf);
  board.audios = {Resources::LoadClip("Sounds/StonePlayer"), Resources::LoadClip("Sounds/StoneComputer")};
  board.layers = {wood.AddChild("Ground"), wood.AddChild("Stones"), wood.AddChild("Marks"), wood.AddChild("Effects")};

  auto& effects = wood.Add<EffectRenderer>();
  effects.board = board;
  effects.effectSE = Resources::LoadClip("Sounds/Chime");
  // These lie on the same shelf as the board's templates and so are hidden with them.
  effects.lineEffect = {LineTemplate(shelf, Direction::Horizon), LineTemplate(shelf, Direction::Vertical),
                        LineTemplate(shelf, Direction::UpperRight), LineTemplate(shelf, Direction::LowerRight)};
  return manager;
}
