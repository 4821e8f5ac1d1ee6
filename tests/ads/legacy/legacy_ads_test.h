#pragma once

#include "ads/legacy/ad_controller.h"
#include "support/scene_test.h"

// A scene with a web host, and no ad table yet.
class LegacyAdsTest : public SceneTest {
 protected:
  using AdManager = Zolv::Android::Ad::AdManager;

  LegacyAdsTest() {
    AdManager::AdTable = AdManager::oldAdTable = std::nullopt;
    AdManager::IsConnect = false;
    Spawn<Zolv::JsonManager>();
    engine::WakeNewcomers();
  }

  // Starts a manager named "Ads", which gets this answer to its request for the table.
  AdManager& StartManager(const platform::HttpResponse& answer) {
    services.http.Answer("/Tessik/ad/loadAdTable", answer);
    AdManager& manager = engine::Object::Create("Ads").Add<AdManager>();
    Frames(3);
    return manager;
  }
  AdManager& StartManager(const std::string& rows) { return StartManager(Table(rows)); }

  static platform::HttpResponse Table(const std::string& rows) {
    return ScriptedHttp::Ok("{\"adList\":[" + rows + "]}");
  }
};
