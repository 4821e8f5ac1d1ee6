/*
 * Assembles the statistics screen: a header, a row of tabs, the pages side by side in a sideways
 * pager, and a reset button that asks first. BuildRecordScene puts one RecordScrollManager on the
 * page object and passes it to the helpers, which hang their parts on it. Markers, pages and
 * bodies go into parallel lists, filled in the order of Pages, and the manager indexes those lists
 * by page number at run time.
 */
#include "screens/records/record_scene.h"

#include "screens/play/records/game_record_holder.h"
#include "screens/records/record_pages.h"
#include "screens/records/record_scroll_manager.h"
#include "ui/kit.h"
#include "ui/transition/scene_changer.h"

using namespace engine;
namespace theme = ui::theme;

namespace {

struct PagePlan {
  std::string_view name;
  LocalizeManager::KEY caption;
  Object& (*build)(ui::Area);
};

// The order has to be that of RecordScrollManager::Page: the index here is the number a tab
// scrolls to and the one PageInView is compared with.
constexpr std::array<PagePlan, RecordScrollManager::PageCount> Pages{{
    {"Results", Key::ResultsTab, BuildResultsPage},
    {"Abilities", Key::AbilitiesTab, BuildAbilitiesPage},
    {"TenDays", Key::TenDaysTab, BuildTenDaysPage},
}};

void AddTabs(const ui::Area& area, RecordScrollManager& pager) {
  Object& well = ui::ChoiceWell(area, "Tabs");
  for (int i = 0; i < std::ssize(Pages); ++i) {
    const std::string name(Pages[i].name);
    const ui::Area slot = ui::ChoiceSlot(well, i, Pages.size());
    ui::LinkButton(slot, name + "Tab", Pages[i].caption, theme::Caption)
        .OnClick(pager, &RecordScrollManager::SnapScrollRect, i);
    pager.recordButtonList.emplace_back(ui::ChosenPill(slot, name + "Marker", Pages[i].caption));
  }
}

void AddPages(const ui::Area& area, RecordScrollManager& pager) {
  auto& view = ui::Node(area, "Pager").Add<SnapScrollRect>();
  view.horizontal = true;
  view.vertical = view.inertia = false;

  // The pivot is chosen so that the middle page comes to rest where the pager looks for it.
  const float width = area.width * Pages.size();
  Object& content = view.Owner().AddChild("Content");
  // With a view 360 wide the content is 1080, so the pivot is 0.5 - 500 / 1080 = 0.037, or 40 from
  // its left edge. Showing the middle page puts that edge 360 left of the view's, and so the pivot
  // 500 left of the view's centre.
  content.pivot.x = 0.5f + RecordScrollManager::MiddlePageX / width;
  ui::Fit(content, ui::Area(view.Owner()).CutLeft(width));
  view.content = pager.content = content;
  pager.snapScrollRect = view;

  // The bodies start switched on: the first showing, which does not count as a view, is over before anyone looks.
  for (int i = 0; i < std::ssize(Pages); ++i) {
    Object& page = ui::Node(ui::Area(content).Column(i, Pages.size(), 0), std::string(Pages[i].name) + "Page");
    pager.recordList.emplace_back(page);
    pager.recordUseList.emplace_back(Pages[i].build(ui::Area(page).Inset(theme::Margin, 0)));
  }
}

void AddReset(Object& page, const ui::Area& area, RecordScrollManager& pager) {
  auto& records = Object::Create("GameRecordHolder").Add<GameRecordHolder>();
  records.recordScrollManager = pager;
  const ui::ButtonView reset = ui::LinkButton(area, "ResetButton", Key::ResetStatistics, theme::Caption);
  reset.plate.look.border = theme::Hairline;
  reset.plate.look.cornerRadius = ui::Round;
  // A press runs CheckReset; ResetRecords is bound to the question's confirm button alone.
  reset.OnClick(records, &GameRecordHolder::CheckReset);

  const ui::QuestionView question =
      ui::Question(page, "ResetDialog", {Key::ResetStatistics, Key::ResetStatisticsWarning}, Key::ConfirmReset);
  question.confirm.OnClick(records, &GameRecordHolder::ResetRecords);
  records.ResetCheckDialog = question.dialog.root;
}

}  // namespace

void BuildRecordScene() {
  Object& page = ui::Page("Record");
  auto& pager = page.Add<RecordScrollManager>();
  ui::Area body = ui::Body(page);

  // The report of the visit is bound ahead of the scene change.
  ui::Header(body, Key::Statistics)
      .back.OnClick(pager, &RecordScrollManager::ViewSend)
      .OnClick(page.Add<SceneChanger>(), &SceneChanger::ChangeScene, "Title");
  AddTabs(body.CutTop(theme::TouchSize, theme::Margin).Inset(24, 0), pager);
  body.CutBottom(8);
  // The foot is cut off before the pages are added, since the pager takes all that is left of
  // body.
  const ui::Area foot = body.CutBottom(theme::TouchSize);
  AddPages(body, pager);
  AddReset(page, foot.Centered(168, 36), pager);
}
