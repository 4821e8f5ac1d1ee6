/*
 * Runs the game against an HTTP server in the same process, over libcurl and sockets, and checks
 * which requests arrive, with what forms, and what the game keeps when answers are bad or absent.
 * Serve starts the server and points the configuration at it, so it comes before LaunchWatching,
 * which hands the game the counting client. WaitForSilence then lets the exchange run out before
 * the records are read. The server's threads add to a list that the test reads, so both sides take
 * the mutex.
 */
#include <latch>
#include <mutex>

#include "app/start/main_manager.h"
#include "game/game_test.h"
#include "online/measurement/firebase_manager.h"
#include "platform/http/curl_http.h"
#include "screens/play/board/board_manager.h"
#include "server/game_server.h"
#include "server/loopback_host.h"
#include "state/daily/login_timer.h"
#include "state/server/server_key_get.h"

namespace {

using server::Reply;
using server::Request;
using testing::ElementsAre;

// The game and a server, with libcurl and real sockets between them.
class GameOverHttpThreads : public Game {
 protected:
  GameOverHttpThreads() { http = nullptr; }
  // Runs before the members are destroyed: a handler still waiting on the latch would keep host
  // from ending its threads.
  ~GameOverHttpThreads() override { testOver.count_down(); }

  // `overrule` runs on the server's thread; where it gives nothing, the local server answers.
  void Serve(std::function<std::optional<Reply>(const Request&)> overrule = {}) {
    host.emplace([=, this](const Request& request) {
      {
        // Released before overrule runs, because that may block for the whole test while
        // FormsSentTo needs the lock.
        const std::scoped_lock lock(mutex_);
        requests_.push_back(request);
      }
      const std::optional<Reply> reply = overrule ? overrule(request) : std::nullopt;
      return reply ? *reply : server::GameServer::WithAssets(TESSIK_SOURCE_DIR "/assets").Answer(request);
    });
    options.configuration.servers.PointAllAt(host->Address());
  }

  // Until the game has taken every answer and has nothing more to ask.
  void WaitForSilence() {
    // A request counts until the game destroys it, not just until it is answered, so one whose
    // answer is being read keeps the wait going.
    WaitForOutside([&] { return client_->open == 0; });
  }

  void LaunchWatching(const Story& prepare = {}) {
    Launch([&] {
      platform::GetServices().http = client_;
      if (prepare) prepare();
    });
  }

  std::vector<std::string> FormsSentTo(std::string_view pathEnd) {
    const std::scoped_lock lock(mutex_);
    std::vector<std::string> forms;
    for (const Request& request : requests_) {
      // An empty pathEnd matches every request.
      if (request.path.ends_with(pathEnd)) forms.push_back(platform::EncodeForm(request.form));
    }
    return forms;
  }

  // A player who has an identifier already and so skips registration. The values differ from those
  // of a fresh start, 4 against 3 and 6 against 10, so that overwriting them would show.
  static void SeedVeteran() {
    MainManager::SetGenerateIdKey("veteran");
    ServerKeyGet::ServerVideoCoolTimeBoost.Set(4);
    ServerKeyGet::ServerVideoCountLimitLife.Set(10);
    LoginTimer::LifeWatchLimit.Set(6);
  }

  static void ExpectVeteranIntact() {
    EXPECT_EQ(MainManager::GenerateIdKey(), "veteran");
    EXPECT_EQ(ServerKeyGet::ServerVideoCoolTimeBoost(), 4);
    EXPECT_EQ(ServerKeyGet::ServerVideoCountLimitLife(), 10);
    EXPECT_EQ(LoginTimer::LifeWatchLimit(), 6);
  }

 private:
  // libcurl, with a count of the requests that the game still holds.
  struct CountingHttp : platform::Http {
    struct Counted : platform::HttpRequest {
      // In the initialiser open is the parameter, so the client's counter goes up and the member
      // is bound to that same counter for the destructor to lower.
      Counted(std::unique_ptr<HttpRequest> real, int& open) : real(std::move(real)), open(++open) {}
      ~Counted() override { --open; }
      const platform::HttpResponse* Poll() override { return real->Poll(); }

      std::unique_ptr<HttpRequest> real;
      int& open;
    };

    std::unique_ptr<platform::HttpRequest> Get(const std::string& url) override {
      return std::make_unique<Counted>(curl.Get(url), open);
    }
    std::unique_ptr<platform::HttpRequest> Post(const std::string& url, const platform::Form& form) override {
      return std::make_unique<Counted>(curl.Post(url, form), open);
    }

    platform::CurlHttp curl;
    int open = 0;
  };

  const std::shared_ptr<CountingHttp> client_ = std::make_shared<CountingHttp>();
  std::mutex mutex_;
  std::vector<Request> requests_;

 protected:
  std::latch testOver{1};
  // Last, so that its threads end before what they use.
  std::optional<server::LoopbackHost> host;
};

TEST_F(GameOverHttpThreads, WithNoServerConfiguredTheBuiltInOneGivesAnIdentifierAndHints) {
  // Serve is not called, so no address is set and the built-in server answers.
  LaunchWatching();
  WaitForSilence();
  EXPECT_EQ(MainManager::GenerateIdKey().size(), 32);
  EXPECT_EQ(ServerKeyGet::ServerVideoCoolTimeBoost(), 3);
  EXPECT_EQ(LoginTimer::LifeWatchLimit(), 10);
  EXPECT_EQ(ServerKeyGet::ServerCountInterstitialJP(), 5);
  EXPECT_EQ(ServerKeyGet::ServerCountInterstitialNotJP(), 5);
  EXPECT_EQ(ServerKeyGet::ServerAppShow, 0);
  EXPECT_TRUE(platform::GetStore().HasKey("ServerButtonUrlString2Save")) << "the table is copied to its last value";
}

TEST_F(GameOverHttpThreads, TheFirstStartRegistersAndLogsIn) {
  Serve();
  LaunchWatching();
  WaitForSilence();
  const std::string user = "generateId=" + MainManager::GenerateIdKey();
  EXPECT_THAT(FormsSentTo("main/loadMaster"), ElementsAre("id="));
  EXPECT_THAT(FormsSentTo("main/loadMain"), ElementsAre("id="));
  EXPECT_THAT(FormsSentTo("user/register"), ElementsAre(testing::StartsWith("countryCode=&userName=&appVer=1&model=")));
  EXPECT_THAT(FormsSentTo("user/login"), ElementsAre(user + "&appVer=1"));
  EXPECT_THAT(FormsSentTo("updateUserDailyHistory"), ElementsAre(user));
  EXPECT_THAT(FormsSentTo("updateCountryCode"), ElementsAre(user + "&countryCode=" + *Utility::CountryCode()));
  EXPECT_EQ(FormsSentTo("InstallReferrer/Register").size(), 1);
  EXPECT_EQ(FormsSentTo("insert_install_info").size(), 1);
  EXPECT_EQ(FormsSentTo("UserData/Send").size(), 0);
}

TEST_F(GameOverHttpThreads, ALaterStartLogsInAndKeepsTheHintsSpent) {
  EarlierRun([&] {
    // The first run has no server of the test's, so the requests counted below come from the
    // second start alone.
    LaunchWatching();
    WaitForSilence();
    // Two hints left have to be sent as int04=2 and stay 2, not go back to 10.
    LoginTimer::LifeWatchLimit.Set(2);
  });
  Serve();
  LaunchWatching();
  WaitForSilence();
  const std::pair<const char*, std::size_t> counts[] = {
      {"user/register", 0}, {"InstallReferrer/Register", 0}, {"insert_install_info", 0}, {"user/login", 1},
      {"main/loadMain", 1}, {"updateUserDailyHistory", 1},   {"updateCountryCode", 2}};
  for (const auto& [path, count] : counts) EXPECT_EQ(FormsSentTo(path).size(), count) << path;
  EXPECT_THAT(FormsSentTo("UserData/Send"), ElementsAre(testing::HasSubstr("&int04=2&")));
  EXPECT_EQ(LoginTimer::LifeWatchLimit(), 2);
}

TEST_F(GameOverHttpThreads, FiveRefusedLoginsAreFollowedBySilence) {
  Serve([](const Request& request) {
    return request.path.ends_with("login") ? std::optional(Reply{.body = R"({"generateId":""})"}) : std::nullopt;
  });
  LaunchWatching(SeedVeteran);
  WaitForSilence();
  // Leaves a sixth login two minutes to show itself.
  Wait(120);
  WaitForSilence();
  EXPECT_EQ(FormsSentTo("user/login").size(), 5);
  EXPECT_EQ(FormsSentTo("updateUserDailyHistory").size(), 0);
  EXPECT_EQ(FormsSentTo("updateCountryCode").size(), 1);
  EXPECT_FALSE(FirebaseManager::IsInitialized);
}

TEST_F(GameOverHttpThreads, AFinishedGameIsReportedFieldForField) {
  Serve();
  LaunchWatching(SeedVeteran);
  StartGame({.level = 2, .rule = RuleType::Custom, .seconds = 90});
  // 60 of the 90 seconds are used up first, so play_time falls in the pattern's 60 to 99 without
  // losing on the clock.
  Wait(60);
  PlayUntilLost();
  const BoardManager& board = *BoardManager::Instance();
  const std::string report = fmt::format(
      "generate_id=veteran&ai_level=2&rule_type=2&rule_custom=0_0_0_1_1_1&teban=1&wait_time=90&shukei={}&result=0"
      "&move_count={}&play_time=[6-9][0-9]&hint=0&matta=0&app_ver=1",
      board.jukei - 69, board.GetMoveCount());
  Tap("PlayMoreButton");
  WaitForSilence();
  EXPECT_THAT(FormsSentTo("/Tessik/playData/Send"), ElementsAre(testing::MatchesRegex(report)));

  // Against the computer under the custom rule, at the third level, and lost.
  std::string event = "string01=veteran";
  for (int field = 1; field <= 23; ++field) {
    // Level 2 sets field 7 + 2 = 9. A bool printed with :d gives 1 or 0.
    event += fmt::format("&int{:02}={:d}", field, field == 3 || field == 9 || field == 20);
  }
  EXPECT_THAT(FormsSentTo("insertPlayEvent"), ElementsAre(event));
}

TEST_F(GameOverHttpThreads, WithoutAServerNothingIsLostAndTheGameIsPlayable) {
  Serve();
  host.reset();
  LaunchWatching(SeedVeteran);
  StartGame({.level = 2});
  PlayUntilLost();
  WaitForSilence();
  ExpectVeteranIntact();
}

TEST_F(GameOverHttpThreads, AServerThatNeverAnswersHoldsUpNeitherTheTitleNorTheEnd) {
  Serve([this](const Request&) {
    // One count down in the fixture's destructor releases these threads together, so no request is
    // answered while the test runs.
    testOver.wait();
    return std::nullopt;
  });
  LaunchWatching(SeedVeteran);
  EXPECT_LT(engine::Time::FrameCount(), 10);
  // At least one request must have arrived, or the minute that follows would prove nothing.
  WaitForOutside([&] { return !FormsSentTo("").empty(); });
  Wait(60);
  ExpectVeteranIntact();
  // The handlers are still blocked here, so quitting cannot rely on an answer.
  Quit();
}

TEST_F(GameOverHttpThreads, BadAnswersTakeTheirFailurePaths) {
  // Every request of a start gets the same answer. The body of the 503 is readable, so the status
  // alone has to condemn it; 4294967296 is 2 to the power of 32, one more than 32 unsigned bits
  // hold; and the long one carries 5 << 20 = 5242880 characters.
  const struct {
    const char* name;
    Reply reply;
    // Master data that parses and then proves broken ends the loading of tables.
    bool asksForMainTable = true;
  } answers[] = {
      {"an HTTP error", {503, R"({"generateId":"other","data":[]})"}},
      {"empty", {}},
      {"cut short", {.body = R"({"generateId":"other","data":[{"int01":0})"}},
      {"deeply nested",
       {.body = R"({"generateId":"other","x":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}"}},
      {"not UTF-8", {.body = "{\"generateId\":\"\xff\xfe\"}"}},
      {"the wrong type", {.body = R"({"generateId":7,"data":"rows","list":5,"eof":[]})"}},
      {"out of range", {.body = R"({"generateId":"other","count":4294967296,"data":[{"spot":1e99}]})"}},
      {"too long", {.body = R"({"generateId":")" + std::string(5 << 20, 'x') + R"("})"}},
      {"a null row", {.body = R"({"data":[null],"list":[null]})"}, false},
      {"no rows", {.body = "{}"}, false},
  };
  for (const auto& answer : answers) {
    SCOPED_TRACE(answer.name);
    EarlierRun([&] {
      Serve([&](const Request&) { return answer.reply; });
      LaunchWatching(SeedVeteran);
      EXPECT_LT(engine::Time::FrameCount(), 10);
      WaitForSilence();
      ExpectVeteranIntact();
      // A bad answer counts as a refused login, and the game gives up after five.
      EXPECT_EQ(FormsSentTo("user/login").size(), 5);
      EXPECT_EQ(FormsSentTo("main/loadMain").size(), answer.asksForMainTable ? 1 : 0);
    });
  }
}

TEST_F(GameOverHttpThreads, ANullRowEndsTheCopyOfTheMainTableAndAFailedRegistrationTheLogin) {
  Serve([](const Request& request) {
    // The local server answers loadMaster, so loading goes on to the main table, where the null
    // row stops the copy and the cool time keeps its 4.
    return request.path.ends_with("loadMaster") ? std::nullopt : std::optional(Reply{.body = R"({"data":[null]})"});
  });
  LaunchWatching([] {
    SeedVeteran();
    // Without an identifier the game has to register, and as that fails no login follows.
    MainManager::SetGenerateIdKey("");
  });
  WaitForSilence();
  EXPECT_EQ(FormsSentTo("main/loadMain").size(), 1);
  EXPECT_EQ(ServerKeyGet::ServerVideoCoolTimeBoost(), 4);
  EXPECT_EQ(FormsSentTo("user/register").size(), 1);
  EXPECT_EQ(FormsSentTo("user/login").size(), 0);
}

}  // namespace
