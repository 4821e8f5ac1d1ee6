/*
 * Drives the desktop versions of the alert, menu and progress dialogs by taps and keys, and checks
 * what they answer. A component on a screen below them records both the answers sent to it by name
 * and the taps that get past a dialog, so one list shows what was answered, in which order, and
 * what leaked through. Dialogs take time to open and close, so the tests wait after each step
 * before they look at the next dialog.
 */
#include "desktop/plugins/plugins.h"
#include "engine/widgets/control.h"
#include "framework/android/alert_dialog.h"
#include "framework/android/android_button.h"
#include "framework/android/android_menu.h"
#include "framework/android/progress_dialog.h"
#include "support/scene_test.h"
#include "ui/kit/page.h"

namespace desktop {
namespace {

using namespace Zolv::Android;
using engine::KeyCode;
using testing::ElementsAre;
using testing::IsEmpty;

// The screen below the dialogs: hears their answers, and whatever gets past them.
struct Below : AndroidButton {
  Below() {
    Answer("Hear", &Below::Hear);
    Answer("Execute", &Below::Execute);
  }
  void Hear(const std::string& text) { heard.push_back(text); }
  void Execute() override { Hear("executed"); }

  std::vector<std::string> heard;
};

class SystemDialogsTest : public SceneTest {
 protected:
  // Long enough for an answered dialog to disappear and the next one in line to open.
  static constexpr double ClosingSeconds = 1.2;

  SystemDialogsTest() {
    RegisterPlugins(platform::GetJava(), {});
    Spawn<AlertDialog>();
    Spawn<AndroidMenu>();
    Spawn<ProgressDialog>();
    // With no dialog in the way, a tap on this screen is recorded as "tapped".
    below.Owner().Add<engine::Button>().onClick.Add([this] { below.Hear("tapped"); });
    Frames();
  }

  // Each button answers with its label.
  void ShowAlert(const std::string& title, const std::string& message, const std::string& positive,
                 const std::string& neutral, const std::string& negative) {
    // An empty label stands for a button that is left out.
    const auto button = [&](const std::string& label) {
      return AlertDialog::Paramater::Button{label, below.Owner(), "Hear", label};
    };
    AlertDialog::Show(0, title, message, button(positive), button(neutral), button(negative), {});
    Wait(0.5);
  }

  Below& below = ui::Screen("Below").Add<Below>();
};

TEST_F(SystemDialogsTest, AlertsTakeTurnsAndEachAnswersOnce) {
  ShowAlert("First", "", "Yes", "Later", "No");
  ShowAlert("Second", "", "Good", "", "");
  EXPECT_EQ(Label("AlertDialog/TitleText"), "First");
  // A tap near the top edge, outside the dialog, neither dismisses it nor reaches the screen
  // below.
  TapAt({0, 390});
  // The position is taken beforehand because the second tap lands while the dialog is already
  // closing; neither it nor Escape may add another answer.
  const engine::Vec2 later = MiddleOf(Get("NeutralButton"));
  TapAt(later);
  TapAt(later);
  Press(KeyCode::Escape);
  Wait(ClosingSeconds);

  EXPECT_EQ(Label("AlertDialog/TitleText"), "Second");
  EXPECT_FALSE(IsShown("NegativeButton"));
  Tap("PositiveButton");
  Wait(ClosingSeconds);
  EXPECT_THAT(below.heard, ElementsAre("Later", "Good"));
  EXPECT_THAT(Get("SystemDialogs").Children(), IsEmpty());
}

TEST_F(SystemDialogsTest, EscapePicksTheNegativeButtonOrDismissesAndGoesNoFurther) {
  // The first round answers "No"; the second has no negative button, so Escape closes the alert
  // without an answer and the list holds one entry.
  for (const char* negative : {"No", ""}) {
    ShowAlert("Title", "", "Yes", "", negative);
    Press(KeyCode::Escape);
    Wait(ClosingSeconds);
    EXPECT_FALSE(IsShown("AlertDialog"));
  }
  EXPECT_THAT(below.heard, ElementsAre("No"));
}

TEST_F(SystemDialogsTest, TextsOfAnyLengthLeaveTheButtonsWithinReach) {
  std::string text;
  for (int i = 0; i < 300; ++i) text += "長いお知らせ and more ";
  // Title, message and button label are all far longer than the screen, so the message has to
  // scroll instead of pushing the buttons out.
  ShowAlert(text, text, text, "Later", "No");
  EXPECT_TRUE(CanTap("PositiveButton"));
  EXPECT_TRUE(CanTap("NegativeButton"));
  EXPECT_TRUE(IsShown("MessageScroll"));
}

TEST_F(SystemDialogsTest, AnAlertWithoutButtonsOutlivesItsSceneAndCanStillBeClosed) {
  ShowAlert("Title", "Message", "", "", "");
  ReloadScene();
  // An alert given no buttons gets an OkButton, since otherwise a tap could not close it.
  Tap("AlertDialog/OkButton");
  Wait(ClosingSeconds);
  EXPECT_FALSE(IsShown("AlertDialog"));
}

TEST_F(SystemDialogsTest, AMenuSendsTheChosenItemsMessage) {
  AndroidMenu::Items items(12, AndroidMenu::Item{"Other"});
  // Items are numbered from 0, so the last of the twelve is Item11.
  items.back() = AndroidMenu::Item{.text = "Last", .target = below.Owner(), .method = "Execute"};
  AndroidMenu::Open(items);
  Wait(0.5);
  Tap("MenuDialog/Item11");
  Wait(ClosingSeconds);
  EXPECT_THAT(below.heard, ElementsAre("executed"));

  AndroidMenu::Open({std::nullopt});
  AndroidMenu::Open({AndroidMenu::Item{"Split_label"}});
  EXPECT_FALSE(IsShown("MenuDialog"));
}

TEST_F(SystemDialogsTest, ProgressStaysUntilItIsClosedAndStepsAsideForAnAlert) {
  ProgressDialog::Show(0, "Old", "");
  // The second Show replaces the first, so a single Close is enough at the end.
  ProgressDialog::Show(0, "Wait", "Loading");
  Frames();
  Press(KeyCode::Escape);
  ShowAlert("Title", "", "Yes", "", "");
  // The progress dialog is hidden, not closed: it comes back with its title once the alert is
  // answered.
  EXPECT_FALSE(IsShown("ProgressDialog"));
  Tap("PositiveButton");
  Wait(ClosingSeconds);
  EXPECT_EQ(Label("ProgressDialog/TitleText"), "Wait");

  ProgressDialog::Close();
  // Only this tap, made after Close, reaches the screen below.
  TapAt({0, 0});
  EXPECT_THAT(below.heard, ElementsAre("Yes", "tapped"));
}

}  // namespace
}  // namespace desktop
