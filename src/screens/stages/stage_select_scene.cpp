/*
 * Builds the puzzle list's page and wires it to its manager. The header, tabs and pager are cut
 * from the top of the body in that order, and the tile window takes what remains. The manager is
 * then given the scroll view, the two window marks, a tile template and the sprites, and the
 * buttons call back into it.
 */
#include "screens/stages/stage_select_scene.h"

#include "engine/runtime/resources.h"
#include "screens/stages/stage_select_manager.h"
#include "ui/kit.h"

using namespace engine;
namespace theme = ui::theme;

namespace {

// The manager sets tiles 97 apart, which leaves 9 between neighbours.
constexpr float TileSide = 88;
constexpr float SideMargin = 24;

// Marks the current difficulty, in the place of its hidden tab.
class ChosenTab : public Component {
 public:
  ChosenTab(Object& tab, Object& pill) : tab_(tab), pill_(pill) {}

 protected:
  // Derived from the tab each frame, so SelectDifficulty switches the tabs alone and needs to know
  // nothing of the pills.
  void OnLateFrame() override { pill_->SetActive(!tab_->IsActiveSelf()); }

 private:
  Ref<Object> tab_;
  Ref<Object> pill_;
};

void AddTabs(const ui::Area& area, StageSelectManager& manager) {
  // The position serves both as the Difficulty value passed to DifficultChange and as the index in
  // difficultChangeButtonList, so the order has to match that of the tables: Easy 0, Normal 1,
  // Hard 2.
  const std::vector<ui::Choice> tabs{{"EasyTab", Key::WinIn1}, {"NormalTab", Key::WinIn3}, {"HardTab", Key::WinIn5}};
  Object& well = ui::ChoiceWell(area, "Tabs");
  for (int i = 0; i < std::ssize(tabs); ++i) {
    const ui::Area slot = ui::ChoiceSlot(well, i, std::ssize(tabs));
    Object& tab = ui::LinkButton(slot, tabs[i].name, tabs[i].words, theme::Caption)
                      .OnClick(manager, &StageSelectManager::DifficultChange, i)
                      .object;
    well.Add<ChosenTab>(tab, ui::ChosenPill(slot, "ChosenTab", tabs[i].words));
    manager.difficultChangeButtonList.emplace_back(tab);
  }
}

void AddPager(ui::Area area, StageSelectManager& manager) {
  manager.leftButton = ui::IconButton(area.CutLeft(theme::TouchSize), "LeftButton", "Back")
                           .OnClick(manager, &StageSelectManager::LeftButton)
                           .object;
  manager.rightButton = ui::IconButton(area.CutRight(theme::TouchSize), "RightButton", "Forward")
                            .OnClick(manager, &StageSelectManager::RightButton)
                            .object;
  manager.stageRangeText = ui::Label(area, "StageRangeText", "", theme::Title);
}

Object& TileTemplate(Object& page) {
  Object& tile = ui::Node(ui::Area(page).Centered(TileSide, TileSide), "StageNodeTemplate");
  tile.SetActive(false);
  StageNode& node = tile.Add<StageNode>();

  node.backImage = ui::Picture(tile, "Back", "Tile");
  node.backImage->Owner().Add<StageSelectStartButton>().stageNode = node;
  node.starIcon = ui::Icon({tile, 60, 4, ui::IconSize, ui::IconSize}, "Star", theme::Star, 20).Owner();
  node.starIcon->name = "Star";
  node.bestTimeText = ui::Label({tile, 0, 59, TileSide, 20}, "BestTime", "", theme::Small);

  node.cover = ui::Panel(tile, "Cover", theme::Strip, theme::Corner).Owner();
  node.cover->Add<Collider>();
  ui::Icon({*node.cover, 0, 50, TileSide, ui::IconSize}, "Lock", theme::LockedNumeral.color, 22);

  node.mainText = ui::Label(ui::Area(tile).Inset(4, 20), "Number", "", theme::Numeral);
  return tile;
}

ScrollView& TileWindow(const ui::Area& area) {
  ScrollView& view = ui::ScrollArea(area, "Tiles", area.height);
  // The tiles are placed from the top of the window, and this origin centres their columns.
  const float columnsMiddle =
      StageSelectManager::FirstTile.x + StageSelectManager::interbal * (StageSelectManager::Columns - 1) / 2;
  Object& window = view.Owner();
  // The middle is -154 + 97 * 3 / 2 = -8.5, so in a window 340 wide the pivot is 0.525, which puts
  // the origin 8.5 to the right of the centre.
  window.pivot = {0.5f - columnsMiddle / area.width, 1};
  ui::Fit(window, area);
  for (const auto& child : window.Children()) ui::Fit(*child, window);
  return view;
}

}  // namespace

void BuildStageSelectScene() {
  Object& page = ui::Page("StageSelect");
  ui::Area body = ui::Body(page);
  const ui::HeaderView header = ui::Header(body, Key::Puzzles);
  const ui::Area tabs = body.CutTop(theme::TouchSize, 8).Inset(SideMargin, 0);
  const ui::Area pager = body.CutTop(theme::TouchSize).Inset(SideMargin + 4, 0);
  ScrollView& view = TileWindow(body);

  // After the scroll view, so that it shows the tiles of this frame's position.
  auto& manager = Object::Create("StageSelectManager").Add<StageSelectManager>();
  manager.scrollView = view;
  manager.scrollField = view.content;
  manager.content = view.content->AddChild("Nodes");
  // The marks lie half a tile, 44, beyond the window at either end: ShowTilesInWindow goes by a
  // tile's middle, so a tile stays active until its edge has left the window.
  manager.topObject = ui::Node(ui::Area(body).CutTop(0).Moved(0, -TileSide / 2), "Top");
  manager.bottomObject = ui::Node(ui::Area(body).CutBottom(0).Moved(0, TileSide / 2), "Bottom");
  manager.stageNodeTemplate = TileTemplate(page);
  manager.buttonSprite1 = Resources::LoadSprite("Pictures/Tile");
  manager.buttonSprite2 = Resources::LoadSprite("Pictures/TilePressed");

  header.back.OnClick(manager, &StageSelectManager::Home);
  // The manager's OnEnable switches the tabs and opens a page at once, so it relies on these and
  // the references above being set when it runs.
  AddTabs(tabs, manager);
  AddPager(pager, manager);
}
