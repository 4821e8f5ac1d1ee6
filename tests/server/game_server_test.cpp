/*
 * Puts requests to GameServer, first directly through Answer and then over a real loopback
 * connection. The direct tests parse the JSON replies with the client's own classes, so they check
 * that both sides agree on the format. The loopback tests check that a form arrives unchanged and
 * that a host can be stopped right after it starts.
 */
#include "server/game_server.h"

#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "framework/web/legacy/json_objects.h"
#include "framework/web/legacy/tables.h"
#include "framework/web/user/user_manager.h"
#include "platform/http/curl_http.h"
#include "server/loopback_host.h"
#include "support/temporary_folder.h"

namespace {

using server::GameServer;
using server::Reply;
using testing::HasSubstr;
using Zolv::JsonMapper;

constexpr const char* Assets = TESSIK_SOURCE_DIR "/assets";

// Builds a new server for the request, so nothing kept in a server object carries over to the next
// one.
template <class Answer>
Answer Ask(const std::string& path, const platform::Form& form = {}) {
  return JsonMapper::ToObject<Answer>(GameServer::WithAssets(Assets).Answer({path, form}).body);
}

TEST(GameServer, AnswersEveryEndpointOfTheLegacyClient) {
  std::ifstream header(TESSIK_SOURCE_DIR "/src/framework/web/legacy/url.h");
  int endpoints = 0;
  // Splitting at quotation marks makes each string literal of the header a piece of its own, so an
  // endpoint added there is tested without a change here.
  for (std::string piece; std::getline(header, piece, '"');) {
    if (!piece.starts_with("/Tessik/")) continue;
    ++endpoints;
    // The byte 0xff is not valid UTF-8, so the endpoints must also cope with an identifier that is
    // not proper text.
    EXPECT_TRUE(Ask<Zolv::UtilityJsonObject>(piece, {{"generateId", "\xff"}}).result) << piece;
  }
  // Without this check an unreadable header would pass, as the loop would not run at all.
  EXPECT_GT(endpoints, 50);
  EXPECT_EQ(Ask<Zolv::AdTable>("/Tessik/ad/loadAdTable").adList.at(8)->states[1], 100);
}

TEST(GameServer, AnswersTheOtherServices) {
  for (const char* path : {"/Tessik/UserData/Send", "/Tessik/playData/Send", "/Tessik/playDataStage/Send",
                           "/AccountDeletion/RequestAccountDeletion", "/InstallReferrer/Register",
                           "/ZVReward/rest/user/insert_install_info", "/collect"}) {
    EXPECT_TRUE(Ask<ZV::Json::JsonBase>(path).IsGood()) << path;
  }
  using ZV::User::UserJson;
  const std::string identifier = Ask<UserJson>("/Register").user.GenerateId;
  EXPECT_NE(identifier, Ask<UserJson>("/Register").user.GenerateId);
  EXPECT_EQ(Ask<UserJson>("/Login", {{"generateId", identifier}}).user.GenerateId, identifier);
  EXPECT_FALSE(Ask<UserJson>("/Login").IsGood());
  EXPECT_EQ(GameServer::WithAssets(Assets).Answer({"/Tessik/../config.json"}).status, Reply::NotFound);
}

TEST(GameServer, APreferredFolderReplacesTheTablesItHas) {
  const TemporaryFolder folder;
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before the server reads it.
  std::ofstream(folder.Path() + "/dialog.json") << R"([{"title": "Hello"}])";
  std::ofstream(folder.Path() + "/master.json") << "[{";
  const GameServer game = GameServer::WithAssets(Assets, folder.Path());
  EXPECT_THAT(game.Answer({"/Tessik/dialog/loadDialog"}).body, HasSubstr(R"("list":[{"title":"Hello"}])"));
  // The folder has no table for this one, so it still comes from the assets.
  EXPECT_THAT(game.Answer({"/Tessik/main/loadMain"}).body, HasSubstr(R"("count":21)"));
  // A broken table in the preferred folder is reported as an error and not covered up by the one
  // in the assets.
  EXPECT_EQ(game.Answer({"/Tessik/main/loadMaster"}).status, Reply::InternalError);
}

TEST(LoopbackHostThreads, CarriesAFormWholeAndInOrder) {
  const server::LoopbackHost host([](const server::Request& request) {
    return Reply{Reply::Ok, request.path + " " + platform::EncodeForm(request.form)};
  });
  // Has a repeated key, characters that need escaping, an empty value, a line break, text beyond
  // ASCII and a value of 20,000 bytes.
  const platform::Form form{{"b", "1 + 1 = 2 & 100%"}, {"a", ""}, {"b", "五\n"}, {"long", std::string(20'000, 'x')}};
  platform::CurlHttp http;
  const auto post = http.Post(host.Address() + "/post", form);
  const auto get = http.Get(host.Address() + "/collect?v=1");
  while (!post->Poll() || !get->Poll()) std::this_thread::yield();
  EXPECT_EQ(post->Poll()->body, "/post " + platform::EncodeForm(form));
  // The query is part of neither the path nor the form that the handler sees.
  EXPECT_EQ(get->Poll()->body, "/collect ");
}

TEST(LoopbackHostThreads, StopsHoweverSoonAfterItsStart) {
  // The host is a temporary, so it is destroyed in the same statement that starts it.
  for (int run = 0; run < 20; ++run) server::LoopbackHost([](const server::Request&) { return Reply(); });
}

}  // namespace
