/*
 * Follows the back key from a press to a dialog or menu, and on to quitting. After an action a
 * button is locked for about a second, during which a key press is discarded but ForceExecute() is
 * remembered. Answers from Java come back as messages that name an object and a method, and are
 * delivered in a later frame.
 */
#include "framework/android/android_button_dialog_quit.h"
#include "framework/android/android_button_menu_quit.h"
#include "framework/android/bridge_test.h"
#include "platform/java/java_message.h"

namespace Zolv::Android {
namespace {

using engine::KeyCode;
using testing::ElementsAre;
using testing::HasSubstr;
using AndroidButtonTest = BridgeTest;

struct CountingButton : AndroidButton {
  int actions = 0;
  void Execute() override { ++actions; }
};

TEST_F(AndroidButtonTest, DuringTheLockAPressIsLostAndARequestWaits) {
  auto& button = Spawn<CountingButton>();
  Press(KeyCode::Escape);
  Wait(0.5);
  Press(KeyCode::Escape);
  // By now 1.2 s have passed: the lock is over, and the press at 0.5 s was not made up for.
  Wait(0.7);
  EXPECT_EQ(button.actions, 1);

  Press(KeyCode::Escape);
  button.ForceExecute();
  Wait(0.8);
  // The press acted at once and locked again, so the forced request is still waiting after 0.8 s.
  EXPECT_EQ(button.actions, 2);
  Wait(3);
  EXPECT_EQ(button.actions, 3);
}

TEST_F(AndroidButtonTest, ComingBackLiftsTheLock) {
  const auto& button = Spawn<CountingButton>();
  Press(KeyCode::Escape);
  Pause();
  Resume();
  Press(KeyCode::Escape);
  EXPECT_EQ(button.actions, 2);
}

TEST_F(AndroidButtonTest, TheQuitDialogSpeaksTheCountrysLanguageAndQuitsOnYes) {
  RecordingJavaClass& java = Connect<AlertDialog>();
  engine::Object::Create("Back").Add<AndroidButtonDialogQuit>();
  Press(KeyCode::Escape);
  Wait(1.2);
  // Lower case is enough for Japanese here, unlike in the choice of notifications.
  services.SetCountry("jp");
  Press(KeyCode::Escape);
  EXPECT_THAT(java.TakeCalls(), ElementsAre(HasSubstr(R"("App Exit?", "Yes", "Back", "Positive")"),
                                            HasSubstr(R"("いいえ", "Back", "Negative")")));

  platform::PostJavaMessage({"Back", "Negative"});
  Frames();
  platform::PostJavaMessage({"Back", "Positive"});
  // Posting only queues the answer. This also shows that the negative one, already delivered, did
  // not quit.
  EXPECT_FALSE(engine::Engine::Get().IsQuitting());
  Frames();
  EXPECT_TRUE(engine::Engine::Get().IsQuitting());
}

TEST_F(AndroidButtonTest, TheMenuOpensUnlessItsListIsEmpty) {
  RecordingJavaClass& java = Connect<AndroidMenu>();
  auto& button = Spawn<AndroidButtonMenuQuit>();
  button.item = {AndroidMenu::Item{.text = "Quit"}};
  Press(KeyCode::Escape);
  EXPECT_EQ(button.item.size(), AndroidButtonMenuQuit::MenuCount);

  button.item.clear();
  button.ForceExecute();
  // Filled up with empty entries as it is set up.
  Spawn<AndroidButtonMenuQuit>().ForceExecute();
  // Long enough for the lock from the key press to end, so that the forced request really runs
  // with its emptied list.
  Wait(2);
  EXPECT_THAT(java.TakeCalls(), ElementsAre(R"(static Show("Quit", "", "", "", "_"))"));
}

}  // namespace
}  // namespace Zolv::Android
