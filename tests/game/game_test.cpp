#include "game/game_test.h"

#include "app/app.h"
#include "game/child_process.h"

Game::Game() : options{.assetsFolder = TESSIK_SOURCE_DIR "/assets", .dataFolder = dataFolder.Path()} {
  options.configuration.OverlayFile(options.assetsFolder + "/config.json");
}

Game::~Game() = default;

void Game::Launch(const Story& prepare) {
  Boot(prepare);
  WaitForScene("Title");
}

void Game::Boot(const Story& prepare) {
  app_ = std::make_unique<app::App>(options);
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
    if (app_) Quit();
  });
}

void Game::EarlierRunKilledAfter(const Story& story) {
  if (app_) throw std::logic_error("an earlier run must come before the launch");
  const bool succeeded = SucceedsInChildProcess([&] {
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
