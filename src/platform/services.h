#pragma once

#include <memory>

#include "platform/configuration.h"
#include "platform/device.h"
#include "platform/http/http.h"
#include "platform/java/java_bridge.h"
#include "platform/link_opener.h"
#include "platform/sdk/ad_sdk.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/attribution_sdk.h"
#include "platform/store/store.h"

namespace platform {

// Everything the device provides. The app makes one and fills it in; for as long as it lives, it is the one that the
// functions below reach. A test may replace any piece at any time.
class Services {
 public:
  Services();
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  Configuration configuration;
  std::shared_ptr<Store> store;
  std::shared_ptr<Http> http;
  std::shared_ptr<Device> device;
  std::shared_ptr<LinkOpener> linkOpener;
  std::shared_ptr<AdSdk> ads;
  std::shared_ptr<AnalyticsSdk> analytics;
  std::shared_ptr<AttributionSdk> attribution;
  JavaBridge java;

 private:
  Services* previous_;
};

bool HasServices();

// Each throws std::logic_error when what it names has not been installed.
Services& GetServices();
const Configuration& GetConfiguration();
Store& GetStore();
Http& GetHttp();
Device& GetDevice();
LinkOpener& GetLinkOpener();
AdSdk& GetAds();
AnalyticsSdk& GetAnalytics();
AttributionSdk& GetAttribution();
JavaBridge& GetJava();

}  // namespace platform
