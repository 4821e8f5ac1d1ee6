/*
 * Checks what the bridge components send to their Java classes and how they cope when Java fails.
 * Connect() spawns a component and registers a recording class under its class name. The static
 * calls then go through that component, and the recorder writes each as text, which the tests
 * compare with quotes, order and empty arguments included. TakeCalls() also empties the record, so
 * each check sees only the calls since the last.
 */
#include "framework/android/alert_dialog.h"
#include "framework/android/analytics_manager.h"
#include "framework/android/android_menu.h"
#include "framework/android/bridge_test.h"
#include "framework/android/progress_dialog.h"
#include "framework/android/screen.h"
#include "framework/android/url_scheme.h"

namespace Zolv::Android {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

TEST_F(BridgeTest, NoFailureReachesTheCallerAndCreationIsTriedAgain) {
  ProgressDialog::SetIsShow(false);
  // Show() is tried with no component, then no class, then a class that cannot be constructed.
  // Each attempt is dropped, not queued: the record below begins with "Wait".
  ProgressDialog::Show(0, "no component", "");
  const auto& bridge = Spawn<ProgressDialog>();
  Frames();
  ProgressDialog::Show(0, "no class", "");
  RecordingJavaClass& java = services.AddJavaClass(bridge.ClassName());
  java.constructible = false;
  ProgressDialog::Show(0, "no object", "");
  EXPECT_FALSE(ProgressDialog::IsShow());

  java.constructible = true;
  // The Java side fails in show, yet the dialog counts as shown, so that Close() still reaches
  // Java.
  java.failing = {"show"};
  java.results["count"] = "not a number";
  ProgressDialog::Show(0, "Wait", "Loading");
  EXPECT_TRUE(ProgressDialog::IsShow());
  ProgressDialog::Close();
  EXPECT_FALSE(ProgressDialog::IsShow());
  EXPECT_EQ(ProgressDialog::Call<int>("count"), 0);
  EXPECT_THAT(java.TakeCalls(), ElementsAre(R"(show(0, "Wait", "Loading"))", "close()", "count()"));
  // Once construction succeeds, the object is kept for all later calls.
  EXPECT_EQ(java.objectsMade, 1);
}

TEST_F(BridgeTest, AnAlertDialogTravelsAsSixteenArguments) {
  using Button = AlertDialog::Paramater::Button;
  RecordingJavaClass& java = Connect<AlertDialog>();
  AlertDialog::Show(std::nullopt);
  AlertDialog::Show(AlertDialog::Paramater{.title = "Title",
                                           .message = "Message",
                                           .positiveButton = Button{"Yes", engine::Object::Create("Asker"), "Do", "1"},
                                           .negativeButton = Button{"No", {}, "Skip", "2"}});
  // Icon, title and message come first, then four arguments for each of three buttons, then the
  // joined extras: 3 + 12 + 1 = 16. An unset button still sends four empty strings, so that later
  // arguments keep their places. Objects travel by name.
  EXPECT_THAT(java.TakeCalls(), ElementsAre(R"(show(17301543, "Title", "Message", "Yes", "Asker", "Do", "1", )"
                                            R"("", "", "", "", "No", "", "Skip", "2", ""))"));

  // A missing entry adds a bare underscore. A present one is preceded by an underscore only if
  // there is text already, which is why an empty first entry leaves no trace.
  const std::pair<AlertDialog::Extras, std::string> joined[] = {
      {{"a", "b"}, "a_b"}, {{std::nullopt, "b"}, "__b"}, {{"a", std::nullopt, "b"}, "a__b"}, {{"", "b"}, "b"}};
  for (const auto& [params, text] : joined) {
    AlertDialog::Show(AlertDialog::Paramater{.params = params});
    EXPECT_THAT(java.TakeCalls(), ElementsAre(EndsWith('"' + text + "\")")));
  }
}

TEST_F(BridgeTest, AMenusListsHaveOneEntryAnItem) {
  RecordingJavaClass& java = Connect<AndroidMenu>();
  AndroidMenu::Open({AndroidMenu::Item{.text = "Stay"}, std::nullopt,
                     AndroidMenu::Item{"Quit", R::drawable::ic_dialog_alert, engine::Object::Create("App"), "Finish"}});
  // The empty slot is skipped altogether, but an item without an icon or target still leaves an
  // empty entry, so the lists stay in step. The last argument is the separator.
  EXPECT_THAT(java.TakeCalls(), ElementsAre(R"(static Show("Stay_Quit", "_17301543", "_App", "_Finish", "_"))"));
}

TEST_F(BridgeTest, OnlyTheAddedPartOfAUrlIsEscaped) {
  RecordingJavaClass& java = Connect<UrlScheme>();
  UrlScheme::Open("", "ignored", nullptr, "");
  UrlScheme::Open("app://share#", "a b/?c=五&d#1%", nullptr, "Done");
  // The address keeps its own #, while in the added part space, #, % and non-ASCII bytes are
  // escaped. As % is escaped too, text that is already escaped would be escaped twice.
  EXPECT_THAT(java.TakeCalls(), ElementsAre(R"(static open("app://share#a%20b/?c=%E4%BA%94&d%231%25", "", "Done"))"));
}

TEST_F(BridgeTest, AScreenSizeThatDoesNotParseIsZero) {
  RecordingJavaClass& java = Connect<Screen>();
  const std::pair<platform::JavaValue, std::string> cases[] = {
      {"1080_2340", "(1080, 2340)"}, {"1080", "(0, 0)"}, {"1080_tall", "(0, 0)"}, {platform::JavaNull(), "(0, 0)"}};
  // One bad half makes both numbers zero, so a caller does not get a mixed size.
  for (const auto& [answer, size] : cases) {
    java.results["getFullScreenSize"] = answer;
    EXPECT_EQ(Screen::Size().ToString(), size);
  }
}

TEST_F(BridgeTest, AnalyticsAreSentOnlyUnderATrackingIdentifier) {
  using namespace Analytics;
  RecordingJavaClass& java = Connect<AnalyticsManager>();
  auto& button = Spawn<AnalyticsButton>();
  engine::Object& page = Spawn<AnalyticsPageView>().Owner();
  Frames();
  button.OnClick();
  // Without an identifier the click and the page's first appearance are dropped, and they are not
  // sent later either.
  EXPECT_THAT(java.TakeCalls(), IsEmpty());

  AnalyticsManager::Instance()->id = "ID";
  button.OnClick();
  page.SetActive(false);
  page.SetActive(true);
  EXPECT_THAT(java.TakeCalls(), ElementsAre(R"(static sendEvent("ID", "Title", "Click", "Title_Play"))",
                                            R"(static sendScreenView("ID", "Title"))"));
}

}  // namespace
}  // namespace Zolv::Android
