/*
 * Plays the title screen against a scripted server and checks which prompt comes up: a notice, an
 * offer to update, a campaign or the question whether to quit. A test fills a server table, opens
 * the title and looks at the screen a second later; a table left pending is answered afterwards
 * through its request. What the player has seen or answered is kept partly in statics and partly
 * in the store, so reopening the title goes on from the steps before.
 */
#include <fmt/core.h>

#include "ads/ad_manager.h"
#include "engine/widgets/scroll_view.h"
#include "game/game_test.h"
#include "online/campaigns/achieve_service.h"
#include "screens/prompts/incentive_manager.h"
#include "screens/prompts/market_induction.h"
#include "screens/prompts/server_data_dialog.h"
#include "screens/prompts/server_data_dialog_skin.h"
#include "state/save_data.h"
#include "state/server/server_key_get.h"

namespace {

using engine::KeyCode;
using testing::ElementsAre;
using testing::IsEmpty;
using Zolv::Android::ServerDataDialogBase;

constexpr const char* StorePage = "market://details?id=com.zolvane.tessik";

// A notice that is due, but for what `fields` overrule.
std::string Notice(std::string_view fields = R"("titleEn": "Hello")") {
  // The fields go last because a repeated key has to win: "active": 2 must overrule the "active":
  // 1 before it. Passing fields also drops the default title.
  return fmt::format(R"({{"id": 1, "active": 1, "endDatetime": "2999-01-01", "leftTextEn": "OK", {}}})", fields);
}

// The same for a campaign, whose title is its number.
std::string Campaign(int id, std::string_view fields = R"("disp_type": 1)") {
  return fmt::format(R"({{"id": {0}, "title_en": "{0}", "active_flg": 1, "url": "https://a.test", {1}}})", id, fields);
}

class TitlePrompts : public Game {
 protected:
  void UseSamples() { options.configuration.OverlayFile(options.assetsFolder + "/Server/Samples/config.json"); }

  // The prompts on the screen, once those that are opening or closing have done so.
  std::vector<std::string> Prompts() {
    Wait(1);
    std::vector<std::string> shown{"UpdateDialog", "NoticeDialog", "CampaignDialog", "ExitDialog"};
    std::erase_if(shown, [&](const std::string& name) { return !IsShown(name); });
    return shown;
  }

  // Opens the title again, as a new process would, and returns the heading of the prompt that comes up.
  std::string HeadingFor(const std::string& table, const std::string& rows) {
    http->Answer(table, R"({"list": [)" + rows + "]}");
    // The parsed notices outlive the scene in a static, and the title would go on using the old
    // rows. The update's ShowFlg and everything in the store are left alone, which lets a test
    // follow one prompt over several starts.
    ServerDataDialogBase::DialogJsonObject.reset();
    IncentiveManager::IncentiveShownFlg = false;
    Open("Title");
    return Prompts().empty() ? "" : Label("Prompts/TitleText");
  }
  std::string NoticeFor(const std::string& rows) { return HeadingFor("loadDialog", rows); }
  std::string CampaignFor(const std::string& rows) { return HeadingFor("loadIncentive", rows); }

  // Answers a request that was left pending with the samples' main table, which names version 2.
  void AnswerMainTable(bool forced) {
    ScriptedHttp::Exchange& request = http->Last("loadMain");
    // Takes the reply the samples would have given and changes one number, the fourth of row 19,
    // which ends up in ServerAppForce. Writing the response into the pending request completes it.
    auto table = Zolv::JsonMapper::ToObject<Zolv::WebService::Main>(http->otherwise(request).body);
    table.data.at(19)->ints[4] = forced ? 1 : 0;
    request.response = ScriptedHttp::Ok(Zolv::JsonMapper::ToJson(table));
  }

  // ShowFlg is not reset between calls, so one offer silences the calls after it. Cases refused
  // for another reason must come before it to prove anything.
  bool OffersUpdate(int show, int lowest, int newest) {
    ServerKeyGet::ServerAppShow = show;
    ServerKeyGet::ServerAppVerLower = lowest;
    ServerKeyGet::ServerAppVer.Set(newest);
    Open("Title");
    return !Prompts().empty();
  }
};

TEST_F(TitlePrompts, TheSamplesComeOneAtATime) {
  UseSamples();
  Launch();
  ASSERT_THAT(Prompts(), ElementsAre("NoticeDialog"));
  EXPECT_EQ(Label("NoticeDialog/TitleText"), "Planned maintenance");
  // The flags may be set only once a prompt is in view. Set at loading, they would lose the
  // prompts still waiting behind the notice.
  EXPECT_FALSE(MarketInduction::ShowFlg || IncentiveManager::IncentiveShownFlg) << "the others have not been seen yet";
  EXPECT_FALSE(CanTap("PlayButton"));
  Tap("NoticeDialog/CenterButton");

  ASSERT_THAT(Prompts(), ElementsAre("UpdateDialog"));
  EXPECT_EQ(Label("UpdateDialog/MessageText"), "You can update the app.");
  Tap("UpdateDialog/YesButton");
  ASSERT_THAT(Prompts(), ElementsAre("UpdateDialog"));
  Press(KeyCode::Escape);

  ASSERT_THAT(Prompts(), ElementsAre("CampaignDialog"));
  Tap("CampaignDialog/YesButton");
  EXPECT_THAT(Prompts(), IsEmpty());
  EXPECT_EQ(SaveData::HintHave(), 1);
  // The answer and the hint must already be written out, or a process killed now could lose them.
  EXPECT_FALSE(platform::GetStore().HasUnflushedChanges());
  EXPECT_THAT(links->opened, ElementsAre("https://example.com/news", StorePage, "https://example.com/campaign"));

  // Only the notice comes back, and neither table is loaded twice.
  Open("Title");
  Wait(1);
  Tap("NoticeDialog/LeftButton");
  EXPECT_THAT(Prompts(), IsEmpty());
  EXPECT_EQ(http->Sent("loadDialog").size(), 1u);
  EXPECT_EQ(http->Sent("loadIncentive").size(), 1u);
}

TEST_F(TitlePrompts, TheSamplesFitInEveryLanguage) {
  UseSamples();
  options.locale = desktop::Locale::Parse("ja_JP");
  Launch();
  EXPECT_THAT(Prompts(), ElementsAre("NoticeDialog"));
  EXPECT_EQ(Label("NoticeDialog/CenterButton"), "詳しく見る");
  InEveryLanguage([&] {
    // Each language needs all three prompts again. Flags hold back the update and the campaign,
    // and campaign 1 has its recorded answer as well; the notice comes back by itself.
    MarketInduction::ShowFlg = IncentiveManager::IncentiveShownFlg = false;
    IncentiveManager::IncentiveGetRecord(1, IncentiveManager::Unanswered);
    Open("Title");
    for (const std::string dialog : {"NoticeDialog", "UpdateDialog", "CampaignDialog"}) {
      ASSERT_THAT(Prompts(), ElementsAre(dialog));
      EXPECT_THAT(OverflowingTexts(), IsEmpty());
      Press(KeyCode::Escape);
    }
  });
}

TEST_F(TitlePrompts, APromptThatWaitedUnseenWhenThePlayerQuitIsStillDueAtTheNextStart) {
  const std::string once = R"({"list": [)" + Notice(R"("titleEn": "Once", "countType": 1)") + "]}";
  EarlierRun([&] {
    UseSamples();
    for (const char* table : {"loadMain", "loadDialog", "loadIncentive"}) http->NeverAnswer(table);
    Launch();
    AnswerMainTable(/*forced=*/true);
    ASSERT_THAT(Prompts(), ElementsAre("UpdateDialog"));
    http->Last("loadDialog").response = ScriptedHttp::Ok(once);
    ScriptedHttp::Exchange& campaigns = http->Last("loadIncentive");
    campaigns.response = http->otherwise(campaigns);
    ASSERT_THAT(Prompts(), ElementsAre("UpdateDialog"));
    // The objects are active, yet Prompts did not list them: being open and being in view are
    // separate states, and the second is what counts as seen.
    EXPECT_TRUE(engine::Find<ServerDataDialogSkin>()->root->IsActiveSelf()) << "it waits its turn";
    EXPECT_TRUE(engine::Find<IncentiveManager>()->incentiveDialog->IsActiveSelf()) << "it waits its turn";
    EXPECT_FALSE(IncentiveManager::IncentiveShownFlg);

    Press(KeyCode::Escape);
    Tap("GameEndButton");
  });
  // The same one-time notice is served again. Had the hidden one been counted, countType 1 would
  // keep it away here.
  http->Answer("loadDialog", once);
  Launch();
  ASSERT_THAT(Prompts(), ElementsAre("NoticeDialog"));
  EXPECT_EQ(Label("NoticeDialog/TitleText"), "Once");
}

TEST_F(TitlePrompts, ALongNoticeWaitsForTheHelpAndScrolls) {
  http->NeverAnswer("loadDialog");
  Launch();
  Tap("HelpButton");
  // The phrase has 15 characters, so 100 rounds give exactly 1500.
  std::string words;
  while (words.size() < 1500) words += "Five in a row. ";
  const std::string fields = fmt::format(R"("titleEn": "{0:.90}", "messageEn": "{0}", "centerTextEn": "{0}")", words);
  http->Last("loadDialog").response = ScriptedHttp::Ok(R"({"list": [)" + Notice(fields) + "]}");
  EXPECT_THAT(Prompts(), IsEmpty());

  Press(KeyCode::Escape);
  ASSERT_THAT(Prompts(), ElementsAre("NoticeDialog"));
  EXPECT_GT(Get("NoticeDialog/MessageScroll").Get<engine::ScrollView>()->Travel().y, 0);
  EXPECT_TRUE(CanTap("NoticeDialog/LeftButton") && CanTap("NoticeDialog/CenterButton"));
}

TEST_F(TitlePrompts, AForcedUpdateFromALateTableLeavesOnlyTheStoreAndTheExit) {
  UseSamples();
  http->Answer("loadDialog", "{}");
  http->Answer("loadIncentive", "{}");
  http->NeverAnswer("loadMain");
  // An earlier run's table already named the new version, though not that it is a must.
  Launch([] { ServerKeyGet::ServerAppVer.Set(2); });
  // Version 2 is newer, but the pending table may still make the update a must, so the offer is
  // held back for now.
  EXPECT_THAT(Prompts(), IsEmpty());

  AnswerMainTable(/*forced=*/true);
  ASSERT_THAT(Prompts(), ElementsAre("UpdateDialog"));
  EXPECT_FALSE(IsShown("UpdateDialog/NoButton"));
  // Neither key gets rid of a forced update: Yes opens the store and leaves the dialog up, Escape
  // goes to the exit dialog, and Cancel there leads back.
  Tap("UpdateDialog/YesButton");
  EXPECT_THAT(links->opened, ElementsAre(StorePage));

  Press(KeyCode::Escape);
  EXPECT_THAT(Prompts(), ElementsAre("ExitDialog"));
  Tap("ExitDialog/CancelButton");
  EXPECT_THAT(Prompts(), ElementsAre("UpdateDialog"));
  EXPECT_FALSE(CanTap("PlayButton"));
}

// What keeps this run's main table from coming, so that an update named by an earlier run's table must do.
enum class NoTable { DamagedAdTable, BrokenMasterAnswer };

std::string NameOf(const testing::TestParamInfo<NoTable>& cause) {
  return cause.param == NoTable::DamagedAdTable ? "DamagedAdTable" : "BrokenMasterAnswer";
}

class AnUpdateWithoutThisRunsTable : public TitlePrompts, public testing::WithParamInterface<NoTable> {};
INSTANTIATE_TEST_SUITE_P(Because, AnUpdateWithoutThisRunsTable,
                         testing::Values(NoTable::DamagedAdTable, NoTable::BrokenMasterAnswer), NameOf);

TEST_P(AnUpdateWithoutThisRunsTable, IsOfferedAtOnceOnTheStoredVersion) {
  Launch([&] {
    ServerKeyGet::ServerAppVer.Set(2);
    if (GetParam() == NoTable::DamagedAdTable) {
      platform::GetStore().SetString(ZolvFramework::Ad::AdManager::CacheKey, "damaged");
    } else {
      http->Answer("loadMaster", R"({"data": [{"platform": 1}]})");
    }
  });
  ASSERT_THAT(Prompts(), ElementsAre("UpdateDialog"));
  // With no request under way there is nothing to wait for, so the offer has to show within the
  // one second that Prompts takes.
  EXPECT_THAT(http->Sent("loadMain"), IsEmpty());
  Tap("UpdateDialog/NoButton");
  EXPECT_THAT(Prompts(), IsEmpty());
}

TEST_F(TitlePrompts, AnUnansweredTableHoldsTheUpdateBackAFewSecondsAndStillDecidesWhetherItIsForced) {
  UseSamples();
  http->Answer("loadDialog", "{}");
  http->Answer("loadIncentive", "{}");
  http->NeverAnswer("loadMain");
  Launch([] { ServerKeyGet::ServerAppVer.Set(2); });
  // Prompts adds a second of its own. The first look therefore falls at TableWaitSeconds - 1,
  // still inside the wait, and the second at TableWaitSeconds + 1, past it.
  Wait(MarketInduction::TableWaitSeconds - 2);
  EXPECT_THAT(Prompts(), IsEmpty());

  Wait(1);
  ASSERT_THAT(Prompts(), ElementsAre("UpdateDialog"));
  EXPECT_TRUE(CanTap("UpdateDialog/NoButton"));
  // The table now arrives with the dialog already open and must change it in place, without
  // closing it first.
  AnswerMainTable(/*forced=*/true);
  Frames(3);
  EXPECT_FALSE(IsShown("UpdateDialog/NoButton"));
  Press(KeyCode::Escape);
  EXPECT_THAT(Prompts(), ElementsAre("ExitDialog"));
}

TEST_F(TitlePrompts, AnUpdateIsOfferedOnceToTheVersionsNamedWhileTheServerAnswers) {
  options.configuration.app.versionCode = 15;
  Launch();
  // The app is version 15. The offer fails in turn because it is switched off, because 15 is below
  // the lowest version 16, because 15 is not newer than 15, and because the server cannot be
  // reached. The accepted case shows that the lowest version itself is included.
  EXPECT_FALSE(OffersUpdate(0, 10, 20));
  EXPECT_FALSE(OffersUpdate(1, 16, 20));
  EXPECT_FALSE(OffersUpdate(1, 10, 15));
  http->Answer("loadServerTime", ScriptedHttp::Unreachable());
  EXPECT_FALSE(OffersUpdate(1, 15, 16));
  http->Answer("loadServerTime", R"({"serverTime": "2026-03-14T12:00:00"})");
  EXPECT_TRUE(OffersUpdate(1, 15, 16));
  EXPECT_FALSE(OffersUpdate(1, 15, 16));
}

TEST_F(TitlePrompts, ANoticeMustApplyToThisDeviceAndThisDay) {
  options.configuration.app.versionCode = 120;
  Launch();
  for (const char* field : {R"("id": 2)", R"("active": 2)", R"("active": null)", R"("endDatetime": "2026-03-12")",
                            R"("startDatetime": "2026-03-16")", R"("countryType": 1)"}) {
    EXPECT_EQ(NoticeFor(Notice(std::string(R"("titleEn": "Hello", )") + field)), "") << field;
  }
  EXPECT_EQ(NoticeFor("null, " + Notice(R"("titleEn": "Abroad", "countryType": 2)")), "Abroad");
  // With ifType 1 a notice is for versions below ifValue: 120 is below 121, so the first row wins;
  // 120 is not below 120, so the next row is used.
  EXPECT_EQ(NoticeFor(Notice(R"("titleEn": "Old", "ifType": 1, "ifValue": 121)") + "," + Notice()), "Old");
  EXPECT_EQ(NoticeFor(Notice(R"("titleEn": "Old", "ifType": 1, "ifValue": 120)") + "," + Notice()), "Hello");

  // Without buttons of its own it can still be closed.
  EXPECT_EQ(NoticeFor(Notice(R"("titleEn": "Bare", "leftActive": 0)")), "Bare");
  EXPECT_FALSE(IsShown("NoticeDialog/LeftButton"));
  Tap("NoticeDialog/CloseButton");
  EXPECT_THAT(Prompts(), IsEmpty());
}

TEST_F(TitlePrompts, ANoticeForOnceEndsAllNoticesUnlessAnotherCameFirst) {
  const std::string once = Notice(R"("titleEn": "Once", "countType": 1)");
  Launch();
  // Showing the one-time notice leaves a mark in the store, written out at once. From then on an
  // ordinary notice stays away too.
  EXPECT_EQ(NoticeFor(once), "Once");
  EXPECT_FALSE(platform::GetStore().HasUnflushedChanges());
  EXPECT_EQ(NoticeFor(once), "");
  EXPECT_EQ(NoticeFor(Notice()), "");

  // Without the mark the count starts afresh, this time with an ordinary notice first. After that
  // the one-time notice ends nothing and even comes back itself.
  platform::GetStore().DeleteKey(ServerDataDialogBase::CountTypeKey);
  EXPECT_EQ(NoticeFor(Notice()), "Hello");
  EXPECT_EQ(NoticeFor(once), "Once");
  EXPECT_EQ(NoticeFor(once), "Once");
}

TEST_F(TitlePrompts, AStagesNoticeIsTheDevicesOwnDialogWithThreeButtons) {
  Launch();
  NoticeFor(Notice(R"("ifType": 2, "ifValue": 6, "active": 0)") + "," +
            Notice(R"("ifType": 2, "ifValue": 5, "titleEn": "Five", "leftActive": 0, "centerTextEn": "Read",
                      "centerType": 1, "centerString": "https://a.test", "rightTextEn": "Quit", "rightType": 2)"));
  auto& notice = engine::Object::Create("StageNotice").Add<ServerDataDialogStage>();
  notice.stage = 5;
  notice.onClick = true;
  Frames();
  // An argument that was not handed out must be ignored. This notice's right button quits the
  // game, so the loop's first check would catch a call that got through.
  notice.RightButtonListner("never handed out");

  // The middle button comes first because the right one quits. Left, middle and right become
  // Positive, Neutral and Negative, and leftActive 0 removes the first.
  for (const std::string button : {"NeutralButton", "NegativeButton"}) {
    EXPECT_FALSE(engine::Engine::Get().IsQuitting());
    notice.OnClick();
    Wait(1);
    EXPECT_EQ(Label("AlertDialog/TitleText"), "Five");
    EXPECT_FALSE(IsShown("AlertDialog/PositiveButton"));
    Tap("AlertDialog/" + button);
    Wait(1);
  }
  EXPECT_THAT(links->opened, ElementsAre("https://a.test"));
  EXPECT_TRUE(engine::Engine::Get().IsQuitting());
}

TEST_F(TitlePrompts, TheLastUsableCampaignWithTheHighestNumberIsOffered) {
  options.configuration.app.versionCode = 150;
  Launch();
  EXPECT_EQ(CampaignFor(Campaign(3) + ", null, " + Campaign(5) + "," + Campaign(4)), "5");
  // A null in first place ends the search. Campaign 5 itself is not used up, as the next line
  // offers it again.
  EXPECT_EQ(CampaignFor("null, " + Campaign(5)), "");
  // state_code acts as a lowest version: version 150 accepts 150 but not 151. A campaign without
  // disp_type still qualifies, unlike one with 0 or null.
  EXPECT_EQ(CampaignFor(Campaign(5, R"("state_code": 150)")), "5");
  for (const std::string field : {R"("disp_type": 0)", R"("disp_type": null)", R"("state_code": 151)",
                                  R"("active_flg": 0)", R"("url": null)", R"("id": null)"}) {
    EXPECT_EQ(CampaignFor(Campaign(3) + "," + Campaign(5, R"("disp_type": 1, )" + field)), "3") << field;
  }
}

TEST_F(TitlePrompts, ADeclinedCampaignSleepsOrEnds) {
  const std::string patient = Campaign(1, R"("interval_type": 1, "interval_volume": 3)");
  Launch();
  // With an interval of 3 a declined campaign stays away for two starts and returns at the third,
  // so it shows at starts 1, 4 and 7.
  for (const std::string heading : {"1", "", "", "1", "", "", "1"}) {
    ASSERT_EQ(CampaignFor(patient), heading);
    if (!heading.empty()) Tap("CampaignDialog/NoButton");
  }
  ASSERT_EQ(CampaignFor(Campaign(2)), "2");
  Tap("CampaignDialog/NoButton");
  EXPECT_EQ(CampaignFor(Campaign(2)), "");
  EXPECT_THAT(links->opened, IsEmpty());
}

TEST_F(TitlePrompts, ACampaignGivesOneHintAtMostAndOnlyOnce) {
  struct Case {
    const char* type;
    int before, after;
  };
  Launch();
  int id = 0;
  // Types 1 and 7 give a single hint, whatever incentive_volume says, and a player who already
  // holds 5 gets none from type 1.
  for (const Case& each : {Case{"1", 2, 3}, {"7", 2, 3}, {"1", 5, 5}, {"2", 2, 2}, {"6", 2, 2}, {"null", 2, 2}}) {
    const std::string row = Campaign(++id, fmt::format(R"("incentive_type": {}, "incentive_volume": 9)", each.type));
    SaveData::HintHave.Set(each.before);
    CampaignFor(row);
    Tap("CampaignDialog/YesButton");
    // A second tap on the same spot, while the dialog is closing, must not give another hint.
    TapAt(MiddleOf(Get("CampaignDialog/YesButton")));
    EXPECT_EQ(SaveData::HintHave(), each.after) << row;
    EXPECT_EQ(CampaignFor(row), "");
  }
}

TEST_F(TitlePrompts, AchievementsAreRequestedByNumber) {
  using namespace Zolv::WebService;
  Launch();
  http->Answer("/Tessik/achieve/loadAchieve", R"({"list": [{"present_num": 4, "int03": 9}]})");
  AchieveDataObject::Status row;
  // The row is copied inside the callback, so the checks below do not depend on how long the table
  // lives.
  AchieveService::LoadAchieve([&](const AchieveDataObject* table) { row = table->list.at(0).value(); }, {3, 12});
  Frames(3);
  EXPECT_EQ(http->Last("loadAchieve").Field("id"), "3_12");
  EXPECT_EQ(row.present_num, 4);
  EXPECT_EQ(row.ints[3], 9);
}

}  // namespace
