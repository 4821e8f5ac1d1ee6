/*
 * Starts, steers and ends the whole app inside a test. Boot builds the app, puts the test's
 * services in place of its own, runs the story's `prepare` and only then starts it, so the first
 * scene already meets the replacements. Requests to the server's address are answered in this
 * process, and other addresses are unreachable.
 */
#include "game/game_test.h"

#include "app/app.h"
#include "game/child_process.h"
#include "server/game_server.h"

namespace {

constexpr std::string_view ServerAddress = FakeServices::ServerAddress;

platform::HttpResponse AskLocalServer(const app::Options& options, const ScriptedHttp::Exchange& exchange) {
  if (!exchange.url.starts_with(ServerAddress)) return ScriptedHttp::Unreachable();
  // The query is cut off before the address, so "/ad?x=1" behind the address becomes "/ad". Of the
  // request, the server gets this path and the form.
  const std::string path = exchange.url.substr(0, exchange.url.find('?')).substr(ServerAddress.size());
  const server::Reply reply =
      server::GameServer::WithAssets(options.assetsFolder, options.configuration.localServerTables)
          .Answer({path, exchange.form.value_or(platform::Form())});
  return reply.status == server::Reply::Ok ? ScriptedHttp::Ok(reply.body) : ScriptedHttp::ErrorStatus(reply.status);
}

}  // namespace

// `dataFolder` is declared before `options`, so its path exists when it is read here.
Game::Game() : options{.assetsFolder = TESSIK_SOURCE_DIR "/assets", .dataFolder = dataFolder.Path()} {
  options.configuration.OverlayFile(options.assetsFolder + "/config.json");
  http->otherwise = [this](const ScriptedHttp::Exchange& exchange) { return AskLocalServer(options, exchange); };
}

Game::~Game() = default;

void Game::Launch(const Story& prepare) {
  Boot(prepare);
  WaitForScene("Title");
  if (http) WaitUntil([&] { return http->IsIdle(); });
}

void Game::Boot(const Story& prepare) {
  if (http) options.configuration.servers.PointUnsetAt(ServerAddress);
  app_ = std::make_unique<app::App>(options);
  if (http) platform::GetServices().http = http;
  platform::GetServices().linkOpener = links;
  if (prepare) prepare();
  app_->Start(NewWindow(), NewSpeaker());
}

void Game::Quit() {
  Send({engine::WindowEvent::Type::Quit});
  engine::Engine::Get().Finish();
  app_.reset();
}

void Game::EarlierRun(const Story& story) {
  EarlierRunKilledAfter([&] {
    story();
    // A story may have quit by itself already.
    if (app_) Quit();
  });
}

void Game::EarlierRunKilledAfter(const Story& story) {
  if (app_) throw std::logic_error("an earlier run must come before the launch");
  const bool succeeded = SucceedsInChildProcess([&] {
    // An exception becomes a test failure here, which HasFailure then reports through the child's
    // exit code.
    EXPECT_NO_THROW(story());
    return !HasFailure();
  });
  if (!succeeded) throw std::runtime_error("the earlier run failed");
}

void Game::Open(std::string_view scene) {
  engine::Scenes::Load(scene);
  WaitForScene(scene);
}

void Game::InEveryLanguage(const Story& story) {
  for (int language = 0; language < static_cast<int>(LocalizeManager::LANGUAGE::RUSSIAN); ++language) {
    SCOPED_TRACE("language " + std::to_string(language));
    LocalizeManager::Language.Set(language);
    LocalizeManager::SetLanguage();
    story();
  }
}
