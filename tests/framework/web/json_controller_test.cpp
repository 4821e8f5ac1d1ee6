/*
 * Checks the newer web client from the request it posts to the one callback it ends with. Send
 * notes each callback in a shared list, and the tests script the fake HTTP service, let frames or
 * seconds pass, and then compare the list with the controller's status.
 */
#include "framework/web/json_controller.h"

#include "framework/web/service_url.h"
#include "support/scene_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Zolv::Parameter;
using ZV::Json::JsonBase;
using Status = ZV::Json::JsonConnectionStatus;

class NewerClient : public SceneTest {
 protected:
  auto Send(Zolv::Parameters parameters = {}) {
    return ZV::Json::JsonController<JsonBase>(
        "https://server.test/x", [this](const JsonBase&) { calls.push_back("success"); },
        [this] { calls.push_back("failure"); }, std::move(parameters));
  }

  std::vector<std::string> calls;
};

TEST_F(NewerClient, JudgesTheReplyItself) {
  // An answer succeeds only with a true eof and no error text. A JSON object that falls short of
  // this is a Failure, while text that is not JSON, or an HTTP error whatever its body, is
  // JsonLack.
  const std::pair<platform::HttpResponse, Status> cases[] = {
      {ScriptedHttp::Ok(R"({"eof":true,"error":null})"), Status::Success},
      {ScriptedHttp::Ok(R"({"eof":true,"error":"no"})"), Status::Failure},
      {ScriptedHttp::Ok(R"({"eof":false})"), Status::Failure},
      {ScriptedHttp::Ok(R"({"eof":"true"})"), Status::Failure},
      {ScriptedHttp::Ok("eof"), Status::JsonLack},
      {{404, "HTTP 404", R"({"eof":true})"}, Status::JsonLack},
  };
  for (const auto& [response, status] : cases) {
    SCOPED_TRACE(response.body);
    calls.clear();
    const auto controller = Send();
    services.http.Last().response = response;
    Frames(2);
    EXPECT_TRUE(controller.IsComplete());
    EXPECT_EQ(controller.CurrentStatus(), status);
    EXPECT_THAT(calls, ElementsAre(status == Status::Success ? "success" : "failure"));
  }
}

TEST_F(NewerClient, RepeatsAFieldForAnArrayAndSumsTheRequestUp) {
  services.http.Answer("", R"({"eof":true})");
  // Nested arrays are flattened into the same field: a null element is sent as an empty value, an
  // empty array adds nothing, and a field that is itself null is left out.
  const auto controller = Send(
      {"ids", Parameter::Array({1, std::nullopt, Parameter::Array({3}), Parameter::Array({})}), "no", std::nullopt});
  EXPECT_EQ(services.http.Last().form, (platform::Form{{"ids", "1"}, {"ids", ""}, {"ids", "3"}}));
  EXPECT_EQ(controller.Log(),
            "JsonController : Success\nUrl : https://server.test/x\nPost ids : 1\nPost ids : \nPost ids : 3\n"
            "text : {\"eof\":true}");
}

TEST_F(NewerClient, OutlivesItsControllerAndTheSceneButGivesUpAfterThirtySeconds) {
  // The returned controller is dropped at once, so the request must keep itself and its callbacks
  // alive. At 29.7 seconds it still waits, at 30.2 it has failed.
  Send();
  ReloadScene();
  Wait(29.7);
  EXPECT_THAT(calls, IsEmpty());
  Wait(0.5);
  EXPECT_THAT(calls, ElementsAre("failure"));
  EXPECT_TRUE(services.http.Last().released);
}

TEST_F(NewerClient, AddressesFollowTheTestSwitch) {
  // The leading true selects the second address. Only the user data server is switched, so account
  // deletion keeps its own.
  services.configuration.servers.userData = {true, "https://live.test", "http://staging.test:81"};
  EXPECT_EQ(ZV::Url::InstallReferrer("Register"), "http://staging.test:81/InstallReferrer/Register");
  EXPECT_EQ(ZV::Url::AccountDeletion("Go"), "https://server.test/AccountDeletion/Go");
}

}  // namespace
