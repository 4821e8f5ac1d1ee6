/*
 * Wires the desktop's services together, fills in for game servers that have no address, and
 * starts the engine on the scene table. The constructor has to come first, because the window and
 * the scenes read the configuration and the resources that it sets up. Start then takes over the
 * window and the speaker, attaches the handlers and lets the engine build its first scene.
 */
#include "app/app.h"

#include "ads/ad_settings.h"
#include "app/scene_table.h"
#include "desktop/ads/house_ads.h"
#include "desktop/ads/legacy_ads.h"
#include "desktop/device/browser.h"
#include "desktop/device/desktop_device.h"
#include "desktop/measurement/logging_analytics.h"
#include "desktop/measurement/logging_attribution.h"
#include "desktop/plugins/plugins.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "engine/runtime/resources.h"
#include "framework/base/stored.h"
#include "platform/http/curl_http.h"
#include "screens/prompts/account_deletion_manager.h"
#include "server/game_server.h"
#include "ui/theme.h"

namespace app {

App::App(const Options& options) {
  engine::Resources::SetFolder(options.assetsFolder);
  engine::Application::SetDevelopmentBuild(options.configuration.app.development);

  services_.configuration = options.configuration;
  services_.store = std::make_shared<platform::Store>(options.dataFolder);
  services_.http = std::make_shared<platform::CurlHttp>();
  services_.device = std::make_shared<desktop::DesktopDevice>(options.dataFolder, options.locale);
  services_.linkOpener = std::make_shared<desktop::Browser>(options.configuration.app.storePage);
  services_.ads = std::make_shared<desktop::HouseAds>();
  services_.analytics = std::make_shared<desktop::LoggingAnalytics>();
  services_.attribution = std::make_shared<desktop::LoggingAttribution>();
  RegisterAdSettings();
  desktop::RegisterPlugins(services_.java, options.locale);
  desktop::RegisterLegacyAds(services_.java);
  // One missing address is enough to start the server, and the addresses that are set stay as they
  // are.
  if (options.configuration.servers.AnyUnset()) StartLocalServer(options);
}

void App::StartLocalServer(const Options& options) {
  const auto game = server::GameServer::WithAssets(options.assetsFolder, options.configuration.localServerTables);
  try {
    // The handler holds its own copy of the game server, so it doesn't depend on this function's
    // locals once the function has returned.
    localServer_.emplace([game](const server::Request& request) { return game.Answer(request); });
    // Runs only when the host has started, since its address isn't known before. If starting it
    // throws, the addresses stay unset.
    services_.configuration.servers.PointUnsetAt(localServer_->Address());
  } catch (const std::runtime_error& error) {
    // The game is playable without it.
    engine::Log(engine::LogLevel::Warning, error.what());
  }
}

engine::Engine& App::Start(std::unique_ptr<engine::Window> window, std::unique_ptr<engine::Speaker> speaker) {
  engine_.emplace(engine::Engine::Setup{std::move(window), std::move(speaker), SceneTable()});
  // The handlers are attached before the engine starts, because Start already builds the boot
  // scene and a later handler would miss the moment before it.
  engine_->onBeforeFirstScene.Add(AccountDeletionManager::WipeBeforeFirstScene);
  engine_->onPaused.Add(FlushStore);
  engine::Scenes::OnLoaded().Add(FlushStore);
  engine_->Start();
  return *engine_;
}

// Needs an App to exist, whose constructor sets the folder that the icon is loaded from. The
// design size is the theme's page size, cut to whole numbers.
std::unique_ptr<engine::Window> OpenWindow() {
  const engine::Vec2 size = ui::theme::PageSize;
  return engine::Window::Open({.title = platform::GetConfiguration().app.productName,
                               .designSize = {static_cast<int>(size.x), static_cast<int>(size.y)},
                               .icon = engine::Resources::LoadSprite("Pictures/AppIcon")});
}

}  // namespace app
