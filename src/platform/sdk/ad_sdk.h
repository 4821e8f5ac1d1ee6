#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/signal.h"

namespace platform {

// What one impression paid.
struct AdValue {
  std::int64_t micros = 0;
  std::string currencyCode;
};

struct Reward {
  std::string type;
  double amount = 0;
};

// Letting go of an ad destroys it, which is safe even from within one of its events.
class Ad {
 public:
  virtual ~Ad() = default;

  // Who filled the request, for the log.
  virtual std::string ResponseInfo() const = 0;

  engine::Signal<const AdValue&> onPaid;
  engine::Signal<> onImpression;
  engine::Signal<> onClicked;
  // Of content that fills the screen: the ad itself, or what a tap on a banner leads to.
  engine::Signal<> onOpened;
  engine::Signal<> onClosed;
};

// In density-independent units.
struct BannerSize {
  int width = 0;
  int height = 0;

  bool operator==(const BannerSize&) const = default;
};
inline constexpr BannerSize StandardBannerSize{320, 50};

enum class BannerPosition { Top, Bottom };

// Appears as soon as it has loaded, unless it is hidden, and then refreshes itself.
class BannerView : public Ad {
 public:
  virtual void Load() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;

  // Also after each refresh.
  engine::Signal<> onLoaded;
  engine::Signal<const std::string&> onLoadFailed;
};

enum class FullScreenFormat { Interstitial, Rewarded, AppOpen };

// Good for one showing, which ends in onClosed or in onFailedToOpen. It runs to its end even if the ad is let go of.
class FullScreenAd : public Ad {
 public:
  using Rewarded = std::function<void(const Reward&)>;

  // False once it has been shown or has expired.
  virtual bool CanShow() const = 0;
  // A reward is announced before onClosed or just after it.
  virtual void Show(Rewarded onRewarded = {}) = 0;

  engine::Signal<const std::string&> onFailedToOpen;
};

// The ad network. Loads are answered in a later frame, or never.
class AdSdk {
 public:
  struct Adapter {
    std::string name;
    bool ready = false;
  };
  using Started = std::function<void(const std::vector<Adapter>&)>;
  // Either an ad or the reason why there is none.
  using Loaded = std::function<void(std::shared_ptr<FullScreenAd> ad, const std::string& error)>;

  virtual ~AdSdk() = default;

  // The game takes every answer and event there, so it asks for this before anything is shown.
  virtual void RaiseEventsOnMainThread() = 0;
  virtual void Start(Started onStarted) = 0;

  // The size of a banner that spans `width` at an edge of the screen as it is now turned.
  virtual BannerSize AdaptiveBannerSize(int width) const = 0;
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, BannerSize size,
                                                   BannerPosition position) = 0;
  virtual void Load(FullScreenFormat format, const std::string& unitId, Loaded onLoaded) = 0;
};

}  // namespace platform
