/*
 * Checks the form requests that stage plays, statistics panels and mini game matches send, and
 * what becomes of the answers. A test plays a stage or calls a service, lets the scene's time pass
 * where that matters, and reads the new requests through TakeRequests, which turns each into one
 * line. Answers are scripted by a piece of the address, before the call that needs them. The
 * player's identifier is static state that the fixture sets to "me" and one test clears.
 */
#include "online/match/mini_game_data_manager.h"
#include "online/match/mini_game_data_service.h"
#include "online/scores/score_managers.h"
#include "online/scores/stage_play_status_puzzle.h"
#include "support/scene_test.h"

namespace {

using namespace Zolv::WebService;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Outcome = Service::StageResultType;

class Reporters : public SceneTest {
 protected:
  // Wakes the JSON manager at once, because some tests send before they have run a single frame.
  Reporters() {
    Utility::SetGenerateId("me");
    Spawn<Zolv::JsonManager>();
    engine::WakeNewcomers();
  }

  // The requests since the last time, each as "path?name=value&...".
  std::vector<std::string> TakeRequests() {
    const std::string base = FakeServices::ServerAddress + std::string("/Tessik/");
    std::vector<std::string> lines;
    // The position is a member, so a second call starts where the first one stopped and a test can
    // check one step at a time.
    for (const auto sent = services.http.Sent(); taken_ < sent.size(); ++taken_) {
      std::string line = sent[taken_]->url.substr(base.size());
      // Fields keep the order in which they were sent, and values are written unescaped, which is
      // why a model is expected below as "Test Phone" with its space. The request must have a
      // form.
      for (int count = 0; const auto& [name, value] : *sent[taken_]->form) {
        line.append(count++ == 0 ? "?" : "&").append(name).append("=").append(value);
      }
      lines.push_back(line);
    }
    return lines;
  }

  template <class Stage = StagePlayStatusPuzzle>
  Stage& PlayFor(double seconds) {
    auto& stage = Spawn<Stage>();
    // These two numbers come back in the requests as stageId=7 and stageVer=2.
    stage.Play(7, 2);
    Wait(seconds);
    return stage;
  }

 private:
  std::size_t taken_ = 0;
};

TEST_F(Reporters, AFinishedPuzzleSendsItsTwoRecordsOnce) {
  auto& stage = PlayFor<StagePlayStatusPuzzleLine>(10);
  stage.Pause();
  // Paused time doesn't count: 10 seconds before the pause and 2.7 after it make 12.7, sent as
  // playTime=12. The second Resume must not change that sum.
  Wait(5);
  stage.Resume();
  stage.Resume();
  Wait(2.7);
  services.http.Answer("history/", "{}");
  int answers = 0;
  // The score 900 arrives as int10, 30 as int15, 25 as int16 and 4 as int14. The numbers 91 to 98
  // appear in neither request.
  stage.Finish(Outcome::Failure, {900, 2, 30, 25, 4}, {91, 92, 93, 94, 95, 96, 97, 98},
               {.finally = [&](auto*) { ++answers; }});
  // The stage has already ended, so neither this second result nor the interruption after it may
  // send anything.
  stage.Finish(Outcome::Success, StagePlayStatusPuzzle::PuzzleResult());
  stage.Interruption();
  // Gives the answers time to arrive; the callback runs once for the two requests together.
  // WholeSeconds still says 12 afterwards, so the stage's clock stopped at the finish.
  Wait(2);

  EXPECT_THAT(
      TakeRequests(),
      ElementsAre("history/addStageHistoryPlay?stageId=7&stageVer=2&playTime=12&resultType=2&int01=0&int02=1&int03=0",
                  "history/insertCommonHistory?type=1&string01=me&int01=7&int02=2&int03=0&int04=1&int05=0&int06=12&"
                  "int07=0&int08=12&int09=0&int10=900&int11=0&int12=1&int13=0&int14=4&int15=30&int16=25"));
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(stage.WholeSeconds(), 12);
}

TEST_F(Reporters, TheTextsAndTheLaterNumbersOfAPuzzlePassThrough) {
  StagePlayStatus::History history{"two", "three"};
  // Slot 16 is one that the puzzle fills itself, so this value is missing from the request, while
  // the one in slot 17 passes through.
  history.ints[16] = 16;
  history.ints[17] = 17;
  // A success puts the 3 whole seconds into int06 and int07. The failed play above put its 12 into
  // int06 and int08 instead.
  PlayFor(3.5).Finish(Outcome::Success, history, {});
  EXPECT_EQ(TakeRequests().at(1),
            "history/insertCommonHistory?type=1&string01=me&string02=two&string03=three&int01=7&int02=2&int03=1&"
            "int04=0&int05=0&int06=3&int07=3&int08=0&int09=0&int11=0&int12=0&int13=0&int17=17");
}

TEST_F(Reporters, LeavingAStageInAnyWayIsOneInterruption) {
  const std::function<void(engine::Object&)> ways[]{[](auto& stage) { stage.SetActive(false); },
                                                    [](auto& stage) { stage.DestroyNow(); },
                                                    [](auto&) { engine::Engine::Get().Finish(); }};
  // Ending the engine has to come last, as the other rounds still need it to play a stage. The
  // stage of the first round was only switched off, yet it adds no second report when the engine
  // ends.
  for (const auto& leave : ways) {
    leave(PlayFor(1.5).Owner());
    EXPECT_THAT(TakeRequests(), ElementsAre("history/addStageHistoryPlay?stageId=7&stageVer=2&playTime=1&resultType=3&"
                                            "int01=0&int02=0&int03=0&int04=0&int05=0"));
  }
}

TEST_F(Reporters, StatisticsShowOnlyWhatHasBeenAnswered) {
  auto& history = Spawn<LoadHistoryCommonManager>();
  auto& shots = Spawn<LoadCommonManager>();
  for (auto* label : {&history.loadHistoryCommonUserAvgScoreText, &history.loadHistoryCommonUserFailureRateText,
                      &history.loadHistoryCommonAllAvgScoreText, &history.loadHistoryCommonAllFailureRateText,
                      &history.AvgScoreText, &history.FailureRateText, &shots.excellentText}) {
    *label = Spawn<engine::Text>();
    (*label)->Owner().SetActive(false);
  }
  services.http.Answer("CommonData", R"({"list":[{"excellent":8}]})");
  // The label shows the share of successes, not of failures: a failure rate of 25 becomes 100 - 25
  // = 75 %.
  services.http.Answer("UserData", R"({"list":[{"avgScore":120,"failureRate":25}]})");
  // A list that holds only null counts as no answer, so the label for all players stays hidden.
  services.http.Answer("AllData", R"({"list":[null]})");
  history.ServerScoreActive(nullptr);
  Frames(3);

  EXPECT_THAT(TakeRequests(), ElementsAre("loadHistoryCommon/loadHistoryCommonUserData?generate_id=me&stageNum=0",
                                          "loadHistoryCommon/loadHistoryCommonAllData?generate_id=me&stageNum=0",
                                          "loadCommonData/loadHistoryCommonData?generate_id=me&stageNum=0"));
  EXPECT_EQ(shots.excellentText->text, "Excellent : 8");
  EXPECT_EQ(history.loadHistoryCommonUserAvgScoreText->text, "Your  120");
  EXPECT_EQ(history.loadHistoryCommonUserFailureRateText->text, "Your  75 %");
  EXPECT_TRUE(history.loadHistoryCommonUserFailureRateText->Owner().IsActive());
  EXPECT_FALSE(history.loadHistoryCommonAllAvgScoreText->Owner().IsActive());

  services.SetCountry("JP");
  // Takes the place of the null answer scripted above for the same address. A failure rate of 60
  // is shown as 40 %, now with the Japanese wording.
  services.http.Answer("AllData", R"({"list":[{"avgScore":80,"failureRate":60}]})");
  history.ServerScoreActive(nullptr);
  Frames(3);
  EXPECT_EQ(history.loadHistoryCommonAllFailureRateText->text, "世界  40 %");
  EXPECT_EQ(history.FailureRateText->text, "成功率");
}

TEST_F(Reporters, MatchRequestsCarryTheirFieldsInOrder) {
  using Match = MiniGameDataService;
  // The fourth number is absent, and its field is left out of the request altogether: the fields
  // go from grade=3 straight to point=5.
  const Match::Record record{"Ann", "Hi", {1, 2, 3, std::nullopt, 5, 6, 7, 8, 9, 10}, "d"};
  // Month and day differ so that a swap would show: the date is sent as 03/04/2026, month first.
  const engine::DateTime date(2026, 3, 4, 5, 6, 7);
  const std::string head = "?generate_id=me&country_code=US&string01=Ann&string02=Hi&type=1&level=2&grade=3&";
  // Kept apart from the head and the tail because the debug insert leaves exactly these fields
  // out.
  const std::string counts = "point=5&icon=6&play=7&win=8&lose=9&";
  const std::string tail = fmt::format("other=10&data=d&app_ver={}&model=Test Phone", Utility::VersionCode());

  // Every request goes out while this array is being built. The entries of a braced list are
  // evaluated from left to right, so the request at an index belongs to the case at the same
  // index.
  const std::pair<Zolv::JsonOperationPtr, std::string> cases[]{
      {Match::InsertMiniGameData(record), "replaceMiniGameData" + head + counts + tail},
      {Match::InsertMiniGameUser(record), "replaceMiniGameDataUserId" + head + counts + tail},
      {Match::InsertDebugMiniGameData(record, {"unsent"}), "replaceMiniGameData" + head + tail},
      {Match::LoadMinigameMatchingData(1, 2, 3, {{}, {4, 9}}),
       "loadMinigameMatchingData?generate_id=me&type=1&level=2&grade=3"},
      {Match::LoadMinigameMatchingUser(3), "loadMinigameMatchingDataUserId?generate_id=me&grade=3"},
      {Match::LoadMinigameMatchingDataUserId2("you", 1, 2, 3),
       "loadMinigameMatchingDataUserId2?generate_id=me&generate_id_opp=you&type=1&level=2&grade=3"},
      {Match::UpdateName("Bo"), "updateName?generate_id=me&string01=Bo"},
      {Match::UpdateGreeting("Yo"), "updateGreeting?generate_id=me&string02=Yo"},
      {Match::UpdateIcon(4), "updateIcon?generate_id=me&icon=4"},
      {Match::LoadRankingHighMiniGame(date), "loadRankingHighMiniGame?update_date=03/04/2026 05:06:07"},
      {Match::LoadRankingHighMiniGameGrade(3, date),
       "loadRankingHighMiniGameGrade?grade=3&update_date=03/04/2026 05:06:07"},
  };
  const std::vector<std::string> requests = TakeRequests();
  for (int index = 0; const auto& [operation, expected] : cases) {
    EXPECT_NE(operation, nullptr);
    EXPECT_EQ(requests.at(index++), "minigamedata/" + expected);
  }
}

TEST_F(Reporters, WithoutAnIdentifierOnlyTheProfileUpdatesRefuse) {
  Utility::SetGenerateId("");
  bool failed = false;
  // The refusal is complete when the call returns: the result is null and the failure callback has
  // already run, without a frame in between.
  EXPECT_EQ(MiniGameDataService::UpdateIcon(4, Zolv::JsonCallbacks{.failure = [&](auto*) { failed = true; }}), nullptr);
  EXPECT_TRUE(failed);
  EXPECT_THAT(TakeRequests(), IsEmpty());

  services.http.Answer("Matching", R"({"list":[{"string01":"Bo","win":3,"data10":"x"}]})");
  MiniGameDataRow opponent;
  // Copies the row, so the checks below don't depend on how long the answer itself lives. A field
  // that the answer lacks, here lose, stays empty rather than becoming 0.
  MiniGameDataService::LoadMinigameMatchingUser(1, [&](const MiniGameData* found) { opponent = *found->list.at(0); });
  Frames(2);
  EXPECT_THAT(TakeRequests(), ElementsAre(HasSubstr("?generate_id=&")));
  EXPECT_EQ(std::tie(opponent.string01, opponent.win, opponent.lose, opponent.data[10]),
            std::make_tuple("Bo", 3, std::nullopt, "x"));
}

TEST_F(Reporters, TheUsersTotalsCountOnlyTheStagesThatExist) {
  // The report has int06=3: three of these four stages are counted, each as one, whatever the
  // value 5 recorded for it.
  for (const int stage : {0, 3, 13, 14}) MiniGameDataManager::RockRecord(stage, 5);
  EXPECT_EQ(services.store.GetInt("RockSave13"), 5);
  // Gives each total its own value, 20 to 24, so that a mix-up of fields would show. The first
  // four go to int02 to int05 and the grade, 24, to int07, because int06 carries the count of
  // stages.
  for (int value = 20; const char* name : {"TotalSendCoinSave", "TotalSendRepairSave", "TotalSendRetrySave",
                                           "TotalSendReleaseSave", "GradeSave"}) {
    services.store.SetInt(name, value++);
  }
  MiniGameDataManager::SendUserData();
  EXPECT_THAT(TakeRequests(),
              ElementsAre("user/updateInt02?generateId=me&int02=20", "user/updateInt03?generateId=me&int03=21",
                          "user/updateInt04?generateId=me&int04=22", "user/updateInt05?generateId=me&int05=23",
                          "user/updateInt06?generateId=me&int06=3", "user/updateInt07?generateId=me&int07=24"));
}

}  // namespace
