/*
 * Checks which requests the game's services and data senders make, which they hold back, and how
 * answers and saved progress are turned into results. The fixture wakes the JSON manager, after
 * which a test calls an operation and compares the last exchange with the path and form it
 * expects. The identifier, the scene flags and the save data are reached through static members,
 * so a test has to set them before it sends. The last test stays off the network and follows the
 * counting display of the purse.
 */
#include "online/service/service.h"

#include "framework/android/utility.h"
#include "online/coins/item_manager.h"
#include "online/senders/senders.h"
#include "online/senders/user_data_send.h"
#include "state/save_data.h"
#include "support/scene_test.h"

namespace {

using testing::IsEmpty;
using Zolv::WebService::Service;
using Zolv::WebService::User;

class GameService : public SceneTest {
 protected:
  GameService() {
    Spawn<Zolv::JsonManager>();
    engine::WakeNewcomers();
  }

  // Gives the path and the encoded form with a space between them, such as
  // "/Tessik/main/loadMaster id=". At least one request must have been sent.
  std::string LastRequest() const {
    const ScriptedHttp::Exchange& last = services.http.Last();
    return last.url.substr(std::string_view(FakeServices::ServerAddress).size()) + " " +
           platform::EncodeForm(*last.form);
  }
};

TEST_F(GameService, EveryOperationSpeaksItsForm) {
  constexpr std::nullopt_t None = std::nullopt;
  const Zolv::JsonCallbacks ignored;
  Utility::SetGenerateId("me");
  // The calls are stored and run one by one in the loop, because LastRequest sees only the newest
  // exchange.
  const std::pair<engine::Action, const char*> operations[] = {
      {[&] {
         // The numbers of a list are joined by an underscore into one field, 4_9.
         Service::LoadMain(ignored, {4, 9});
       },
       "main/loadMain id=4_9"},
      {[&] { Service::LoadMaster(ignored); }, "main/loadMaster id="},
      {[&] { Service::LoadDialog(ignored); }, "dialog/loadDialog a=a"},
      {[&] { Service::LoadServerTime({}, {}, {}); }, "main/loadServerTime a=a"},
      {[&] { Service::UserRegister("jp", "", 7, None, ignored); }, "user/register countryCode=jp&userName=&appVer=7"},
      {[&] { Service::UserLogin(ignored); }, "user/login generateId=me&appVer=1"},
      {[&] { Service::LoadUserStatus({}); }, "user/loadStatus generateId=me"},
      {[&] { Service::UpdateUserName("Go"); }, "user/updateUserName generateId=me&userName=Go"},
      {[&] { Service::UpdateCountryCode("kr"); }, "user/updateCountryCode generateId=me&countryCode=kr"},
      {[&] { Service::UpdateInt(7, -2); }, "user/updateInt07 generateId=me&int07=-2"},
      {[&] { Service::UpdateUserDailyHistory(); }, "history/updateUserDailyHistory generateId=me"},
      {[&] {
         // An absent value leaves its field out, whereas an empty text is still sent: string02 is
         // gone, but string03= remains.
         Service::InsertCommonHistory({4, {"me", None, ""}, {None, 2}});
       },
       "history/insertCommonHistory type=4&string01=me&string03=&int02=2"},
      {[&] {
         Service::UpdateTblKifu("me", {1, 2, 3});
       },
       "history/updateTblKifu string01=me&int01=1&int02=2&int03=3"},
      {[&] {
         Service::InsertPlayEvent("me", {0, None, 3});
       },
       "history/insertPlayEvent string01=me&int01=0&int03=3"},
      {[&] { Service::AddStageHistoryPlay(1, 2, 9, Service::StageResultType::Interruption, {5}); },
       "history/addStageHistoryPlay stageId=1&stageVer=2&playTime=9&resultType=3&int01=5"},
      {[&] { Service::UpdateStageHistoryContinue(1, 2); }, "history/updateStageHistoryContinue stageId=1&stageVer=2"},
      {[&] {
         // The leading 0 isn't part of the form. An empty identifier doesn't hold this request
         // back.
         ZV::PlayData::PlayDataManager::Send({0, "", 1, 2, "c", 3, 4, 5, 6, 7, 8, 9, 10, 11});
       },
       "playData/Send generate_id=&ai_level=1&rule_type=2&rule_custom=c&teban=3&wait_time=4&shukei=5&result=6"
       "&move_count=7&play_time=8&hint=9&matta=10&app_ver=11"},
      {[&] {
         ZV::PlayDataStage::PlayDataStageManager::Send({0, "me", 1, 2, 3, 4, 5});
       },
       "playDataStage/Send generate_id=me&move_count=1&stage_number=2&result=3&play_time=4&app_ver=5"},
  };
  for (const auto& [send, request] : operations) {
    send();
    EXPECT_EQ(LastRequest(), std::string("/Tessik/") + request);
  }
}

TEST_F(GameService, SomeRequestsAreNeverSent) {
  int nullAnswers = 0;
  const Service::UserResult count = [&](const User* user) { nullAnswers += !user; };
  Service::UpdateCountryCode("jp", count);
  Service::LoadUserStatus({}, count);
  EXPECT_EQ(nullAnswers, 2) << "without an identifier the answer comes at once";

  Utility::SetGenerateId("me");
  // Both numbers are refused, while 7 is accepted above and becomes updateInt07, padded to two
  // digits.
  Service::UpdateInt(0, 1);
  Service::UpdateInt(11, 1);
  // The flag silences the history and the start report, but the start itself is still counted as a
  // login.
  SceneFlags::DataNotSend = true;
  Service::InsertCommonHistory({});
  Spawn<UserDataSend>();
  Frames(2);
  // The flag is static and would outlast this scene.
  SceneFlags::Reset();
  EXPECT_THAT(services.http.Sent(), IsEmpty());
  EXPECT_EQ(SaveData::TotleLogin(), 1);
}

TEST_F(GameService, TheServerTimeIsTheMinimumDateAfterAFailure) {
  std::vector<engine::DateTime> times;
  // The second body is valid JSON whose time is a number instead of a text. The callback runs all
  // the same and gets a default DateTime.
  for (const char* body : {R"({"serverTime":"2026-03-14T01:02:03"})", R"({"serverTime":5})"}) {
    services.http.Answer("", body);
    Service::LoadServerTime({}, {}, [&](engine::DateTime time) { times.push_back(time); });
    Frames(2);
  }
  EXPECT_EQ(times, (std::vector<engine::DateTime>{{2026, 3, 14, 1, 2, 3}, {}}));
}

TEST_F(GameService, TheStartReportSumsTheLatestElevenRecords) {
  Utility::SetGenerateId("me");
  for (const int slot : {0, 1, 3}) SaveData::KifuSlotRecord(SaveData::SlotName(slot), "game");
  // The eleven latest of the fifteen records are 5 to 15. Number 9 is made unreadable below, which
  // leaves ten, so the values 1, 2 and 3 add up to 10_20_30. The mark on record 4 falls outside
  // the range and gives 0, the one on record 5 is just inside and gives 1.
  for (int id = 1; id <= 15; ++id)
    SaveData::RecordStatusRecord(id, RecordStatus{id, 1, 2, 3, id == 4, id == 5}.ToJson());
  SaveData::RecordStatusRecord(9, "damaged");
  SaveData::RecordStatusId.Set(15);
  SaveData::TotleBattle.Set(20);
  SaveData::TotleWin.Set(12);
  Spawn<UserDataSend>();
  Frames(2);
  EXPECT_EQ(LastRequest(),
            "/Tessik/UserData/Send generate_id=me&appVer=1&model=Test%20Phone&name=&int01=2&int02=20&int03=12&int04=1"
            "&string01=10_20_30_0_1");
}

TEST_F(GameService, ThePurseCountsTowardsItsValueWithoutPassingIt) {
  auto& purse = Spawn<ItemManager>();
  purse.dummyMoneyText = Spawn<engine::Text>();
  purse.goldCheck = purse.silverCheck = purse.timeCheck = engine::Object::Create("Check");
  Frames(2);
  // The text goes from 5000 towards 4650 by 100 a frame while at least 100 remain. At 4700 only 50
  // remain, so it goes on by 1 to 4699.
  purse.UseDummyMoney(350);
  for (const char* shown : {"4900", "4800", "4700", "4699"}) {
    Frames();
    EXPECT_EQ(purse.dummyMoneyText->text, shown);
  }
  // The other 49 steps of 1 need 49 frames; the surplus shows that the text stops at its goal.
  Frames(60);
  EXPECT_EQ(purse.dummyMoneyText->text, "4650");
  EXPECT_EQ(ItemManager::Coin(), 5000) << "nothing has been committed";
}

}  // namespace
