/*
 * Checks what the game reports about its installation: the referrer that a Java plugin hands over,
 * and a separate report for rewards. The fixture defines a plugin that answers by a posted
 * message, so the result is there only after some frames.
 */
#include "framework/web/legacy/json_manager.h"
#include "online/install/install_referrer.h"
#include "online/install/reward_first_throw.h"
#include "platform/java/java_message.h"
#include "platform/java/plugin_class.h"
#include "support/scene_test.h"

namespace {

using testing::IsEmpty;
using ZV::InstallReferrer;

class Install : public SceneTest {
 protected:
  void PluginAnswers(const std::string& message) {
    // Must be defined before Initialize asks for it. The message goes to the object and method
    // that the caller named.
    platform::PluginClass::Define(platform::GetJava(), InstallReferrer::ClassName)
        .Static("getReferrer", [message](const std::string& object, const std::string& method) {
          platform::PostJavaMessage({object, method, message});
        });
  }
  void LogIn(const std::string& id = "user-1") {
    InstallReferrer::Initialize(id);
    Frames(3);
  }
};

TEST_F(Install, TheTimesAreTheLastTwoPiecesOfThePluginsMessage) {
  // Splitting from the end lets a referrer keep its own commas: "a=1,2,3,4" gives "a=1,2", 3 and
  // 4. A time that is no number or too large for 64 bits becomes 0.
  const struct {
    std::string message, referrer, click, begin;
    std::optional<NameValueCollection> query;
  } cases[] = {
      {"a=store&b=%26,17,5000000000", "a=store&b=%26", "17", "5000000000", {{{"a", "store"}, {"b", "&"}}}},
      {"a=1,2,3,4", "a=1,2", "3", "4", {{{"a", "1"}, {"a", "2"}}}},
      {"abc,soon,4x", "abc", "0", "0"},
      {",0,99999999999999999999", "", "0", "0"},
      {"=abc", "=abc", "0", "0"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.message);
    // The plugin gets one attempt, so each case needs an empty store.
    services.store.DeleteAll();
    PluginAnswers(each.message);
    LogIn();
    EXPECT_EQ(
        services.http.Last("/InstallReferrer/Register").form,
        (platform::Form{
            {"generate_id", "user-1"}, {"referrer", each.referrer}, {"click", each.click}, {"begin", each.begin}}));
    EXPECT_EQ(InstallReferrer::Query(), each.query);
  }
}

TEST_F(Install, TheReferrerGetsOneAttemptOnceThereIsANetwork) {
  PluginAnswers("abc,1,2");
  services.device.networkReachable = false;
  // Being offline must not use up the attempt, or the referrer could not be read later.
  LogIn();
  EXPECT_FALSE(InstallReferrer::Referrer());

  services.device.networkReachable = true;
  LogIn("");
  LogIn();
  EXPECT_EQ(InstallReferrer::Referrer(), "abc");
  EXPECT_THAT(services.http.Sent(), IsEmpty());
}

TEST_F(Install, AMissingPluginEndsTheAttempt) {
  LogIn();
  EXPECT_TRUE(InstallReferrer::IsRegistered());
  EXPECT_THAT(services.http.Sent(), IsEmpty());
}

TEST(QueryString, IsDecodedAsFormText) {
  // Broken escapes such as %zz stay as they are, a piece without = has no name, and a second =
  // ends the value.
  EXPECT_EQ(HttpUtility::ParseQueryString("a%2Bb=c+d&plain&e=f=g&h=%zz%4&i=%41"),
            (NameValueCollection{{"a+b", "c d"}, {std::nullopt, "plain"}, {"e", "f"}, {"h", "%zz%4"}, {"i", "A"}}));
}

TEST_F(Install, TheInstallationIsReportedAtEachStartUntilAnAnswerParses) {
  Spawn<Zolv::JsonManager>();
  // Two failures are tried again, the first {} parses, and the fourth start sends nothing.
  for (const auto& answer :
       {ScriptedHttp::Unreachable(), ScriptedHttp::Ok("{broken}"), ScriptedHttp::Ok("{}"), ScriptedHttp::Ok("{}")}) {
    services.http.Answer("/ZVReward/rest/user/insert_install_info", answer);
    Spawn<RewardFirstThrow>();
    Frames(4);
  }
  EXPECT_EQ(services.http.Sent().size(), 3);
  EXPECT_EQ(services.http.Last().form,
            (platform::Form{
                {"device_id", "test-device"}, {"package_name", "com.zolvane.tessik"}, {"referrer_string", "-1"}}));
}

}  // namespace
