/*
 * Answers each request from a fixed list of routes. GameServer::Answer finds the route by path,
 * calls its function with the request and the table folders, and turns the JSON it returns into
 * text; an exception becomes an error reply. Table, Registered and Recognised make such functions,
 * the first reading rows from disk and the others wrapping a builder of user data. The remaining
 * routes share a few plain functions that need nothing from the request.
 */
#include "server/game_server.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <functional>
#include <random>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "framework/web/legacy/url.h"

namespace server {
namespace {

using Json = nlohmann::json;
namespace Url = Zolv::Url;

// Holds only references, so it must not outlive the Answer call that makes it.
struct Call {
  const Request& request;
  const std::vector<std::string>& tableFolders;
};

// The game's own clock and dice belong to its main thread, so the server has others.
std::string Now() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  // Writes to the caller's own struct, where gmtime would share one between threads.
  gmtime_r(&now, &utc);
  // The sample text sizes the buffer at 20 with its terminator; strftime returns the 19 characters
  // before it.
  char text[sizeof "2000-01-01T00:00:00"];
  return {text, std::strftime(text, sizeof text, "%FT%T", &utc)};
}

std::string NewIdentifier() {
  std::random_device random;
  // Padding each 32-bit draw to eight digits keeps the length at 32 characters.
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

// What the legacy client expects around an answer.
Json Legacy(Json answer, std::size_t count = 0, bool result = true) {
  answer.update({{"status", true}, {"eof", true}, {"count", count}, {"result", result}});
  return answer;
}

// The same for the newer client.
Json Newer(Json answer, std::string_view error = {}) {
  answer.update({{"eof", true}, {"error", error}, {"serverDateTime", Now()}});
  return answer;
}

// Makes the function for a route. The two names are kept as pointers, so they must outlive the
// static routes, as literals do.
auto Table(const char* name, const char* key) {
  return [=](const Call& call) {
    for (const std::string& folder : call.tableFolders) {
      // The first folder that has the file settles it: tables aren't merged, and a file that fails
      // to parse throws without a look at the next folder.
      if (std::ifstream file(fmt::format("{}/{}.json", folder, name)); file) {
        const Json rows = Json::parse(file);
        return Legacy({{key, rows}}, rows.size());
      }
    }
    throw std::runtime_error(fmt::format("there is no table {}.json", name));
  };
}

Json LegacyUser(const Request& request, const std::string& identifier) {
  // An empty identifier gives a count of 0 and a false result, though the fields are still sent.
  const bool known = !identifier.empty();
  return Legacy({{"generateId", identifier},
                 {"countryCode", request.Field("countryCode")},
                 {"userName", request.Field("userName")}},
                known ? 1 : 0, known);
}

Json NewerUser(const Request& request, const std::string& identifier) {
  const Json user{{"GenerateId", identifier},
                  {"Language", request.Field("language")},
                  {"AppVer", request.Field("appVer")},
                  {"Model", request.Field("model")}};
  return Newer({{"user", user}}, identifier.empty() ? "no such user" : "");
}

auto Registered(Json (*user)(const Request&, const std::string&)) {
  return [=](const Call& call) { return user(call.request, NewIdentifier()); };
}

// Gives back the identifier that the request names. Without that field it is empty, which the
// builders report as an unknown user.
auto Recognised(Json (*user)(const Request&, const std::string&)) {
  return [=](const Call& call) { return user(call.request, call.request.Field("generateId")); };
}

Json ServerTime(const Call&) { return Legacy({{"serverTime", Now()}}); }
Json NoRows(const Call&) { return Legacy({{"list", Json::array()}}); }
Json Noted(const Call&) { return Legacy(Json::object()); }
Json Received(const Call&) { return Newer({{"result", 1}}); }

struct Route {
  // One that ends in a slash stands for everything below it.
  std::string_view path;
  std::function<Json(const Call&)> answer;

  // A route for "/UserData/" takes "/UserData/Send" but not "/UserData".
  bool Takes(std::string_view requested) const {
    return path.ends_with('/') ? requested.starts_with(path) : requested == path;
  }
};

// Routes are tried from the top and the first that takes the path wins, so a narrower one must
// stand above a slash route that covers it. The array is built on the first call, which C++ guards
// between threads, and is only read after that.
const Route* FindRoute(std::string_view path) {
  static const Route routes[] = {
      {Url::LoadMain.path, Table("main", "data")},
      {Url::LoadMaster.path, Table("master", "data")},
      {Url::LoadAdTable.path, Table("ad_table", "adList")},
      {Url::DialogLoadDialog.path, Table("dialog", "list")},
      {Url::LoadIncentive.path, Table("incentive", "list")},
      {Url::LoadAchieve.path, Table("achieve", "list")},
      {Url::LoadServerTime.path, ServerTime},

      {Url::UserRegister.path, Registered(LegacyUser)},
      {"/Tessik/user/", Recognised(LegacyUser)},
      {"/Register", Registered(NewerUser)},
      {"/Login", Recognised(NewerUser)},

      // Nobody else plays here, so there are no statistics, opponents or rankings.
      {"/Tessik/loadCommonData/", NoRows},
      {"/Tessik/loadHistoryCommon/", NoRows},
      {"/Tessik/minigamedata/", NoRows},
      {"/Tessik/ranking/", NoRows},

      {"/Tessik/history/", Noted},
      {Url::PlayData.path, Noted},
      {Url::PlayDataSend.path, Noted},
      {"/ZVReward/rest/user/insert_install_info", Noted},
      {"/collect", Noted},

      {"/Tessik/UserData/Send", Received},
      {"/Tessik/playData/Send", Received},
      {"/Tessik/playDataStage/Send", Received},
      {"/UserData/", Received},
      {"/AccountDeletion/RequestAccountDeletion", Received},
      {"/InstallReferrer/Register", Received},
  };
  const Route* route = std::ranges::find_if(routes, [&](const Route& each) { return each.Takes(path); });
  return route == std::end(routes) ? nullptr : route;
}

}  // namespace

GameServer GameServer::WithAssets(const std::string& assetsFolder, const std::string& preferredFolder) {
  std::vector folders{assetsFolder + "/Server"};
  // Goes in front because Table searches from the front.
  if (!preferredFolder.empty()) folders.insert(folders.begin(), preferredFolder);
  return GameServer(std::move(folders));
}

Reply GameServer::Answer(const Request& request) const {
  const Route* route = FindRoute(request.path);
  if (!route) return {Reply::NotFound};
  try {
    // What is echoed from the request need not be UTF-8.
    return {Reply::Ok, route->answer({request, tableFolders_}).dump(-1, ' ', false, Json::error_handler_t::replace)};
  } catch (const std::exception& error) {
    // A missing or malformed table ends up here, with its message as the body.
    return {Reply::InternalError, error.what()};
  }
}

}  // namespace server
