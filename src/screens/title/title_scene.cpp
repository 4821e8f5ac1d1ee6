/*
 * Builds the title page and wires it up: board art, developer buttons, logo, menu, help and quit
 * dialog. Areas are cut from the top of the body, while the art and the developer buttons use
 * copies and so take no room from the rest. Later objects cover earlier ones, which makes the
 * order of building matter. TitleManager is handed the debug objects and the quit dialog, which it
 * works with once the scene runs.
 */
#include "screens/title/title_scene.h"

#include "engine/motion/animation.h"
#include "engine/runtime/time.h"
#include "online/measurement/google_analytics.h"
#include "screens/prompts/title_prompts.h"
#include "screens/stages/generator_harness.h"
#include "screens/title/exit_dialog.h"
#include "screens/title/help_screen.h"
#include "screens/title/title_manager.h"
#include "ui/kit.h"
#include "ui/transition/scene_changer.h"

using namespace engine;
namespace theme = ui::theme;

namespace {

// Lets a stone drop into its place, after which nothing on the title moves.
Routine Settle(Ref<Object> stone, float delay) {
  constexpr float Duration = 0.22f, Lift = 0.3f;
  // Time below zero is the wait, during which the stone is held at its start, unseen and at 1.3
  // times its size. The ninth stone waits 8 times 0.06, or 0.48 seconds, and lands at 0.70.
  for (float time = -delay; time < Duration; time += Time::Delta()) {
    const float landed = Eased(Ease::Out, std::max(time, 0.f) / Duration);
    stone->pose = {.scale = 1 + Lift * (1 - landed), .alpha = landed};
    co_await NextFrame();
  }
  // The loop's last pose falls just short of the end, so the resting one is set outright.
  stone->pose = {};
}

// A corner of a game, melting into the paper.
void AddBoardArt(const ui::Area& area) {
  constexpr float Pitch = 52, StoneDiameter = 48, FadeHeight = 170, StoneInterval = 0.06f;
  constexpr std::array<Vec2, 9> Moves{
      {{0, 0}, {-1, 0}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}, {2, 2}, {2, 0}, {-2, -2}}};  // In lines, Black first.

  Object& art = ui::Node(area, "BoardArt");
  auto& window = art.Add<Mask>();
  // Wider than the art by a corner on each side, so that the mask cuts off the picture's edges.
  const float woodSide = area.width + 2 * theme::Corner;
  ui::Picture(ui::Area(art).Centered(woodSide, woodSide), "Wood", "Wood");
  const ui::Area middle = ui::Area(art).Moved(0, -20);
  auto& grid = ui::Node(middle, "Grid").Add<ui::GridLines>();
  grid.columns = grid.rows = 9;
  grid.pitch = grid.overhang = Pitch;
  grid.color = theme::BoardLine.WithAlpha(0.5f);
  ui::Picture(ui::Area(art).CutBottom(FadeHeight).Inset(-2, 0).Moved(0, 2), "Fade", "Fade").color = theme::Paper;

  for (int i = 0; i < std::ssize(Moves); ++i) {
    // Even indices are Black's. A pitch of 52 leaves 4 between neighbouring stones 48 wide. Being
    // added after the fade, the stones lie over it.
    Image& stone = ui::Stone(middle.Moved(Moves[i].x * Pitch, -Moves[i].y * Pitch), "Stone", i % 2 == 0, StoneDiameter);
    window.StartRoutine(Settle(stone.Owner(), i * StoneInterval));
  }
}

// Cuts from the caller's own area, so that the row of links can follow below the menu.
void AddMenu(ui::Area& menu, TitleManager& title) {
  constexpr float PlayHeight = 62;
  auto& changer = title.Owner().Add<SceneChanger>();
  const auto leadsTo = [&](const ui::ButtonView& button, const char* scene) {
    button.OnClick(changer, &SceneChanger::ChangeScene, scene);
  };

  leadsTo(ui::PrimaryButton(menu.CutTop(PlayHeight, theme::Margin), "PlayButton", Key::Play), "PlayConfig");
  ui::Button(menu.CutTop(theme::ButtonHeight, 14), "StageSelectButton", Key::Puzzles)
      .OnClick(title, &TitleManager::StageSelectButton);
  const auto pair = menu.CutTop(theme::ButtonHeight, 28).Columns<2>();
  leadsTo(ui::Button(pair[0], "KifuSelectButton", Key::SavedGames), "KifuSelect");
  leadsTo(ui::Button(pair[1], "RecordButton", Key::Statistics), "Record");
}

void AddDeveloperButtons(const ui::Area& area, TitleManager& title) {
  Object& tools = ui::Node(area, "DeveloperTools");
  const auto pair = ui::Area(tools).Columns<2>();
  ui::Button(pair[0], "StageModeButton", "Open a puzzle").OnClick(title, &TitleManager::StageModeButton);
  ui::Button(pair[1], "GenerateButton", "Generate puzzles")
      .OnClick(tools.Add<ScratchStageGenTest>(), &ScratchStageGenTest::Test);
  // Both buttons hang from one node, so this single entry hides them together when TitleManager
  // starts outside the debug mode.
  title.debugObjectList.emplace_back(tools);
}

Object& AddExitDialog(Object& page) {
  // Twice 148 plus 130 makes 426, from the outer edge of one side button to that of the other when
  // the link shows.
  constexpr float RowWidth = 2 * ExitDialog::SideUsePosition + ExitDialog::SideUseSize;
  // The side buttons leave 426 less twice 130, or 166, from which a gap comes off on each side.
  constexpr float LinkWidth = RowWidth - 2 * (ExitDialog::SideUseSize + theme::Gap);
  ui::DialogView dialog = ui::Dialog(
      page, "ExitDialog",
      {.title = Key::QuitTitle, .message = Key::QuitMessage, .width = theme::PageSize.x - 2 * theme::Margin});

  // Three buttons are nearly as wide as the screen, so their row is drawn smaller to fit the card.
  const ui::Area slot = dialog.ButtonRow();
  const float scale = slot.width / RowWidth;
  // The height is divided by the scale to cancel it: a slot of 284 by 48 gives a scale of 2/3 and
  // a row of 426 by 72, which is drawn as 284 by 48.
  Object& row = ui::Node(slot.Centered(RowWidth, slot.height / scale), "Buttons");
  row.localScale = {scale, scale, 1};
  // All three buttons start in the middle; ExitDialog::LayOut moves the side ones apart when the
  // dialog opens.
  const auto button = [&](float width) { return ui::Area(row).Centered(width, row.size.y); };

  // OnEnable uses all four references set below, so they must be in place before the dialog first
  // opens.
  auto& exit = dialog.root.Add<ExitDialog>();
  const ui::ButtonView cancel = ui::Button(button(ExitDialog::SideUseSize), "CancelButton", Key::Cancel);
  cancel.label->style.font = theme::Title.font;
  exit.leftButton = dialog.Closes(cancel).object;
  const ui::ButtonView link = ui::Button(button(LinkWidth), "UrlButton", "").OnClick(exit, &ExitDialog::UrlButtonOpen);
  link.label->color = theme::Hint;
  link.label->style.ellipsis = true;
  exit.urlButton = link.object;
  exit.buttonText = link.label;
  exit.rightButton = ui::PrimaryButton(button(ExitDialog::SideUseSize), "GameEndButton", Key::Quit)
                         .OnClick(exit, &ExitDialog::GameEndButton)
                         .object;
  return dialog.root;
}

}  // namespace

void BuildTitleScene() {
  Object& page = ui::Page("Title");
  auto& title = page.Add<TitleManager>();
  page.Add<ZV::GoogleAnalyticsScreen>();
  ui::Area body = ui::Body(page);

  AddBoardArt(ui::Area(body).CutTop(328));
  AddDeveloperButtons(body.Inset(theme::Margin).CutTop(theme::TouchSize), title);
  // The art is 328 high but only 280 is taken here, so the logo's area overlaps its faded end by
  // 48.
  body.CutTop(280);
  // The gap of -4 draws the tagline up, to start at 280 + 92 - 4 = 368.
  ui::Label(body.CutTop(92, -4), "Logo", "Tessik", theme::Logo);
  ui::Label(body.CutTop(26, 26), "Tagline", Key::Tagline, theme::Lead);

  ui::Area menu = body.Inset(55, 0);
  AddMenu(menu, title);
  const auto links = menu.CutTop(theme::TouchSize).Columns<2>();
  const ui::ButtonView help = ui::LinkButton(links[0], "HelpButton", Key::HowToPlay, theme::Strong.In(theme::Accent));
  // Its place is taken now, so that the help covers it.
  Object& accountLink = ui::Node(links[1], "AccountLink");

  Object& helpScreen = AddHelpScreen(page);
  help.OnClick(helpScreen, &Object::SetActive, true);
  title.exitDialog = AddExitDialog(page);
  AddTitlePrompts(page, accountLink, {helpScreen, title.exitDialog});
}
