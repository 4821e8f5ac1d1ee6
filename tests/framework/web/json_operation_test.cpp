/*
 * Checks the older web client, in which a JsonManager living in the scene hosts the requests. An
 * operation is created, may have its form changed, and is posted by Start, while Send does both
 * steps at once. The tests script the answer, let frames pass and compare the order of callbacks
 * with the operation's status.
 */
#include "framework/web/legacy/json_manager.h"
#include "framework/web/legacy/json_objects.h"
#include "support/scene_test.h"

namespace {

using platform::Form;
using testing::ElementsAre;
using testing::IsEmpty;
using Zolv::JsonManager;
using Zolv::JsonOperation;
using Status = JsonOperation::Status;

const std::string Address = "https://server.test/x";

class LegacyClient : public SceneTest {
 protected:
  LegacyClient() {
    Spawn<JsonManager>();
    // The manager has to be awake before a test sends, since without a host Send returns null.
    engine::WakeNewcomers();
  }

  Zolv::JsonCallback Noting(std::string name) {
    return [=, this](JsonOperation*) { calls.push_back(name); };
  }

  std::vector<std::string> calls;
  const Zolv::JsonCallbacks noting{Noting("success"), Noting("failure"), Noting("finally")};
};

TEST_F(LegacyClient, PostsTheFieldsThatHaveValuesInOrder) {
  // A null value leaves its field out, but an empty string is sent. The form can still change
  // after Create because nothing goes out before Start.
  const auto operation = JsonManager::Create(Address, {"id", "abc", "count", std::nullopt, "level", 3, "gone", ""});
  operation->AddWWWForm({"name", ""});
  operation->RemoveAtWWWForm({"gone"});
  EXPECT_THAT(services.http.Sent(), IsEmpty());
  operation->Start();
  EXPECT_EQ(services.http.Last().form, (Form{{"id", "abc"}, {"level", "3"}, {"name", ""}}));

  // Three entries do not pair up into names and values, so the request goes out without any form.
  JsonManager::Send(Address, {}, {"id", "abc", "odd"});
  EXPECT_EQ(services.http.Last().form, std::nullopt);
}

TEST_F(LegacyClient, EachKindOfAnswerTakesItsPath) {
  // Success here does not mean that the text fits an object: a count given as a string succeeds,
  // and only GetJson then returns null. The status stays Pending unless the request itself failed.
  const struct {
    platform::HttpResponse response;
    const char* outcome;
    Status status;
    bool parses;
  } cases[] = {
      {ScriptedHttp::Ok(R"({"count":4})"), "success", Status::Pending, true},
      {ScriptedHttp::Ok(R"({"count":"4"})"), "success", Status::Pending, false},
      {ScriptedHttp::Ok("{}\n"), "failure", Status::Pending, false},
      {ScriptedHttp::Ok(""), "failure", Status::Pending, false},
      {{500, "HTTP 500", "{}"}, "failure", Status::WWWError, false},
      {ScriptedHttp::Unreachable(), "failure", Status::WWWError, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.response.body + each.response.error);
    calls.clear();
    services.http.Answer("", each.response);
    const auto operation = JsonManager::Send(Address, noting, {});
    // Even an answer that is ready beforehand is not reported from within Send, so the caller has
    // the operation in hand before its callbacks run.
    EXPECT_THAT(calls, IsEmpty());
    Frames(2);
    EXPECT_THAT(calls, ElementsAre(each.outcome, "finally"));
    EXPECT_EQ(operation->CurrentStatus(), each.status);
    EXPECT_EQ(operation->GetJson<Zolv::UtilityJsonObject>() != nullptr, each.parses);
    EXPECT_TRUE(services.http.Last().released);
  }
}

TEST_F(LegacyClient, OnlyATimeLimitOrTheHostsEndStopsTheWait) {
  const auto patient = JsonManager::Send(Address, noting, {});
  const auto limited = JsonManager::Create(Address, 5, noting, {});
  limited->Start();
  Wait(4.8);
  EXPECT_THAT(calls, IsEmpty());
  Wait(60);
  // Only the limited request, the second one sent, reports by now. The first has no limit and
  // still waits after 64.8 seconds.
  EXPECT_THAT(calls, ElementsAre("failure", "finally"));
  EXPECT_EQ(limited->CurrentStatus(), Status::TimeOut);
  EXPECT_TRUE(services.http.Sent()[1]->released);
  EXPECT_FALSE(services.http.Sent()[0]->released);

  // The reload destroys the host. Its waiting request is released without any callback and never
  // becomes complete, hence the count of calls stays at two.
  ReloadScene();
  Frames();
  EXPECT_TRUE(services.http.Sent()[0]->released);
  EXPECT_FALSE(patient->IsComplete());
  EXPECT_EQ(JsonManager::Send(Address, noting, {}), nullptr);
  EXPECT_EQ(calls.size(), 2);
}

TEST_F(LegacyClient, ACallbackThatThrowsStillLetsTheRequestFinish) {
  services.http.Answer("", "{}");
  const auto operation = JsonManager::Send(
      Address, {.success = [](JsonOperation*) { throw std::runtime_error("oops"); }, .finally = noting.finally}, {});
  // The exception is reported as a single fault and does not keep the finally callback from
  // running.
  EXPECT_EQ(FaultsOf([&] { Frames(2); }).size(), 1);
  EXPECT_TRUE(operation->IsComplete());
  EXPECT_THAT(calls, ElementsAre("finally"));
}

}  // namespace
