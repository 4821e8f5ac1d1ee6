/*
 * Plays the deletion of an account through the title screen, from the locked button to the erased
 * store. Each test launches the game as a player with an identifier and a win count, and then
 * looks for these two or for the store's keys. Runs that are killed part way show what has reached
 * the disk, and a second launch shows what the start makes of it.
 */
#include "framework/android/utility.h"
#include "game/game_test.h"
#include "screens/prompts/account_deletion_manager.h"
#include "state/save_data.h"

namespace {

using engine::KeyCode;
using testing::IsEmpty;

constexpr const char* Request = "/AccountDeletion/RequestAccountDeletion";

class AccountDeletion : public Game {
 protected:
  void LaunchAsVeteran() {
    Launch([] {
      Utility::SetGenerateId("veteran");
      SaveData::TotleWin.Set(42);
    });
  }

  void Apply() {
    Tap("AccountButton");
    // The apply button stays locked for two seconds after the dialog opens, and an earlier tap
    // would do nothing.
    Wait(2.2);
    Tap("ApplyButton");
  }
};

TEST_F(AccountDeletion, TheButtonIsLockedForTwoSecondsAtEveryOpening) {
  LaunchAsVeteran();
  // The second opening comes while the first one's wait would still be running.
  for (const double seconds : {0.5, 1.7, 1.7}) {
    Tap("AccountButton");
    Wait(seconds);
    // A lock left from the first opening would end at 2.0 seconds. The second opening comes at
    // about 1.0 and is tapped at about 2.7, too early only if its own wait started anew.
    Tap("ApplyButton");
    Press(KeyCode::Escape);
    Wait(0.5);
  }
  EXPECT_THAT(http->Sent(Request), IsEmpty());
  Apply();
  EXPECT_EQ(http->Last(Request).Field("generate_id"), "veteran");
}

TEST_F(AccountDeletion, SuccessEmptiesTheStoreAndLeadsOnlyOut) {
  LaunchAsVeteran();
  Apply();
  WaitFor("DeletionDone");
  EXPECT_FALSE(IsShown("DeletionQuestion") || IsShown("DeletionVeil") || CanTap("PlayButton"));
  // The erasure must be on the disk before the player quits, as the app may be killed while this
  // dialog is shown.
  EXPECT_FALSE(platform::GetStore().HasUnflushedChanges());
  Tap("DeletionDone/QuitButton");
  EXPECT_TRUE(engine::Engine::Get().IsQuitting());
  Quit();
  // Opens the folder with a new store, so that the disk is judged and not the game's memory.
  EXPECT_THAT(platform::Store(dataFolder.Path()).KeysWithPrefix(""), IsEmpty());
}

TEST_F(AccountDeletion, AKillDuringTheRequestStillErasesEverything) {
  EarlierRunKilledAfter([&] {
    http->NeverAnswer(Request);
    LaunchAsVeteran();
    Apply();
    Press(KeyCode::Escape);
    Wait(1);
    // While the request is under way, neither Escape nor the buttons may lead out of it.
    EXPECT_FALSE(CanTap("ApplyButton") || CanTap("DeletionQuestion/CancelButton"));
  });
  Launch();
  EXPECT_EQ(SaveData::TotleWin(), 0);
  EXPECT_NE(Utility::GenerateId(), "veteran");
  // The mark must go with the rest, or each later start would erase the store again.
  EXPECT_FALSE(AccountDeletionManager::IsRequestedAccountDeletion());
}

TEST_F(AccountDeletion, TheErasureAtTheStartReachesTheDiskAtOnce) {
  EarlierRunKilledAfter([&] {
    LaunchAsVeteran();
    AccountDeletionManager::SetIsRequestedAccountDeletion(true);
    AccountDeletionManager::WipeBeforeFirstScene();
  });
  EXPECT_THAT(platform::Store(dataFolder.Path()).KeysWithPrefix(""), IsEmpty());
}

TEST_F(AccountDeletion, AFailureKeepsEverythingThroughAKill) {
  EarlierRunKilledAfter([&] {
    LaunchAsVeteran();
    const auto expectFailure = [&] {
      Apply();
      // The limit has to exceed the time the client itself waits for a silent server.
      WaitUntil([&] { return IsShown("DeletionFailed"); }, 35);
      Tap("DeletionFailed/OkButton");
      Wait(1);
    };
    http->NeverAnswer(Request);
    expectFailure();
    http->Answer(Request, R"({"eof": true, "error": "no such user"})");
    expectFailure();
  });
  Launch();
  // The failure must also have withdrawn the mark of a requested deletion, or this launch would
  // have erased both values.
  EXPECT_EQ(SaveData::TotleWin(), 42);
  EXPECT_EQ(Utility::GenerateId(), "veteran");
}

TEST_F(AccountDeletion, ItsDialogsFitInEveryLanguage) {
  Launch();
  InEveryLanguage([&] {
    Open("Title");
    const AccountDeletionManager& deletion = *engine::Find<AccountDeletionManager>();
    for (engine::Object* dialog : {deletion.confirmDialog, deletion.completeDialog, deletion.errorDialog}) {
      dialog->SetActive(true);
      Wait(1);
      // Makes sure that the dialog is still shown, since a hidden one could have no overflowing
      // text to find.
      EXPECT_TRUE(dialog->IsActive());
      EXPECT_THAT(OverflowingTexts(), IsEmpty());
      dialog->SetActive(false);
    }
  });
}

}  // namespace
