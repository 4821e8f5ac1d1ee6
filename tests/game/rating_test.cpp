/*
 * Checks when the question about a rating comes up and where its answers lead: to the store, to
 * later, or to a feedback form that is sent once. A result raises a stored count, and the question
 * follows a win when the count is high enough, the server's flag is on and it has not been
 * answered before. Ads come first, so the fixture puts them out of the way unless a test is about
 * them.
 */
#include "framework/android/utility.h"
#include "game/game_test.h"
#include "screens/play/flow/game_manager.h"
#include "screens/prompts/rate_dialog.h"
#include "state/server/server_key_get.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Rating : public Game {
 protected:
  void SetUp() override {
    Launch();
    SetResultsBetweenAds(1000);
  }

  static void SetResultsBetweenAds(int count) { ServerKeyGet::ServerCountInterstitialNotJP.Set(count); }

  // The person plays Black.
  bool IsAskedAfter(GameResult result, const GameSetup& setup = {}) {
    StartGame(setup);
    GameManager::Instance()->GameOver(result, GameResultDescription::TimeOver);
    Wait(2);
    return IsShown("RateQuestion");
  }

  void Ask() {
    // The next result finds the count at its limit, so a win is enough to bring the question.
    SecondRateDialog::SecondAppRateCount.Set(SecondRateDialog::ServerSecondRateCountMax);
    ASSERT_TRUE(IsAskedAfter(GameResult::BlackWin));
  }

  void TapAndWait(std::string_view path) {
    Tap(path);
    Wait(1);
  }
};

TEST_F(Rating, TheQuestionFollowsTheResultAndTheAdAndLeadsToTheStore) {
  SecondRateDialog::SecondAppRateCount.Set(9);
  SetResultsBetweenAds(1);
  StartGame();
  PlayUntilWon();
  WaitUntil([] { return SceneFlags::screenCovers > 0; });
  Wait(10);
  EXPECT_FALSE(IsShown("RateQuestion"));
  Tap("ContinueButton");

  // The result can be read first, but not left.
  Wait(0.6);
  // 0.6 seconds after the ad the question is still to come, yet the way on is blocked already. It
  // shows within 2.1 seconds.
  EXPECT_FALSE(IsShown("RateQuestion") || CanTap("PlayMoreButton"));
  Wait(1.5);
  EXPECT_EQ(Label("RateQuestion/TitleText"), "Are you enjoying Tessik?");
  TapAndWait("RateQuestion/YesButton");
  TapAndWait("RateStore/RateButton");
  EXPECT_THAT(links->opened, ElementsAre("market://details?id=com.zolvane.tessik"));
  EXPECT_EQ(SecondRateDialog::FirstAppRateFlg(), 1);
  EXPECT_TRUE(CanTap("PlayMoreButton"));
}

TEST_F(Rating, ItIsAskedOnceAfterEnoughGamesAndNeverAfterALossOrADraw) {
  SecondRateDialog::SecondAppRateCount.Set(8);
  // The count goes from 8 to 9 and falls short. The loss makes it 10, so from there on it is the
  // result or the flag that holds the question back.
  EXPECT_FALSE(IsAskedAfter(GameResult::BlackWin));
  EXPECT_FALSE(IsAskedAfter(GameResult::WhiteWin));
  EXPECT_FALSE(IsAskedAfter(GameResult::Draw));
  SecondRateDialog::ServerSecondRateUseFlg = 0;
  EXPECT_FALSE(IsAskedAfter(GameResult::BlackWin));
  SecondRateDialog::ServerSecondRateUseFlg = 1;
  SecondRateDialog::secondRateMeesageString = "Having fun?";
  // With two players at the board White's win is a person's win too.
  ASSERT_TRUE(IsAskedAfter(GameResult::WhiteWin, {.twoPlayers = true}));
  EXPECT_EQ(Label("RateQuestion/TitleText"), "Having fun?");
  TapAndWait("RateQuestion/YesButton");
  TapAndWait("RateStore/LaterButton");

  EXPECT_FALSE(IsAskedAfter(GameResult::BlackWin));
  // Six results were counted, whatever they were: 8 + 6 = 14.
  EXPECT_EQ(SecondRateDialog::SecondAppRateCount(), 14);
  EXPECT_EQ(RateDialog::AppRateCount(), 1);
  EXPECT_THAT(links->opened, IsEmpty());
}

TEST_F(Rating, FeedbackIsSentOnceItHasAText) {
  Ask();
  TapAndWait("RateQuestion/NoButton");
  TapAndWait("FeedbackForm/ConfirmButton");
  Tap("FeedbackField");
  Press(engine::KeyCode::Enter);
  EXPECT_THAT(http->Sent("insertCommonHistory"), IsEmpty());

  Type("強すぎる & too quick");
  Tap("FeedbackForm/ConfirmButton");
  // The form was sent by the button, so Enter must not send it again.
  Press(engine::KeyCode::Enter);
  Wait(1);
  ASSERT_EQ(http->Sent("insertCommonHistory").size(), 1u);
  const platform::Form expected{
      {"type", "4"}, {"string01", Utility::GenerateId()}, {"string03", "強すぎる & too quick"}, {"int30", "1"}};
  EXPECT_EQ(http->Last("insertCommonHistory").form, expected);
  TapAndWait("FeedbackThanks/CloseButton");
  EXPECT_TRUE(CanTap("PlayMoreButton"));
}

TEST_F(Rating, ItsDialogsFitInEveryLanguage) {
  InEveryLanguage([&] {
    // The question is put once, so the flag is cleared for the next language.
    SecondRateDialog::SecondAppRateFlg.Set(0);
    Ask();
    const SecondRateDialog& rating = *engine::Find<SecondRateDialog>();
    for (engine::Object* dialog : {rating.dialog1, rating.rateDialog, rating.dialog2, rating.dialog3}) {
      dialog->SetActive(true);
      Wait(1);
      EXPECT_TRUE(dialog->IsActive());
      EXPECT_THAT(OverflowingTexts(), IsEmpty());
      Press(engine::KeyCode::Escape);
    }
  });
}

TEST_F(Game, ARatingQuestionThatWaitedBehindAnAdIsStillDueAfterAKill) {
  // Until the ad after the result is on the screen.
  const auto playAndWin = [&] {
    ServerKeyGet::ServerCountInterstitialNotJP.Set(1);
    StartGame();
    PlayUntilWon();
    WaitUntil([] { return SceneFlags::screenCovers > 0; });
  };
  EarlierRunKilledAfter([&] {
    Launch();
    SecondRateDialog::SecondAppRateCount.Set(SecondRateDialog::ServerSecondRateCountMax - 1);
    playAndWin();
  });
  Launch();
  // The count is one past the limit by now: limit - 1, then one game before the kill and one after
  // it.
  playAndWin();
  Tap("ContinueButton");
  Wait(2);
  EXPECT_TRUE(IsShown("RateQuestion"));
}

}  // namespace
