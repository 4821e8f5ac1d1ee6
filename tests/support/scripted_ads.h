#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/ad_sdk.h"

// An ad network that draws nothing and behaves as the test says. Left alone, it fills every load in the next frame,
// and every ad that is shown is watched to its end and closed in the frame after.
class ScriptedAds final : public platform::AdSdk {
 public:
  enum class Loading { Fills, Fails, Stalls };
  enum class Showing { IsWatched, StaysOpen, FailsToOpen, HasExpired, Throws };

  // The script and the record of one full-screen format.
  class Format {
   public:
    Loading loading = Loading::Fills;
    Showing showing = Showing::IsWatched;
    std::vector<std::string> requestedUnits;
    int shows = 0;

    int Loads() const { return static_cast<int>(requestedUnits.size()); }
    // Each answers the oldest load that has stalled.
    void FillLate();
    void FailLate();

    // These act on the ad that was shown last.
    void Pay(const platform::AdValue& value) const;
    void GrantReward() const;
    void Close() const;

   private:
    friend class ScriptedAds;
    class Ad;

    void AnswerLate(bool fills);

    std::vector<Loaded> stalled_;
    std::shared_ptr<Ad> shown_;
  };

  class Banner final : public platform::BannerView, public std::enable_shared_from_this<Banner> {
   public:
    Loading loading = Loading::Fills;
    platform::BannerSize size;
    bool loaded = false;
    bool hidden = false;

    std::string ResponseInfo() const override { return "scripted"; }
    void Load() override;
    void Show() override { hidden = false; }
    void Hide() override { hidden = true; }
  };

  bool starts = true;
  Format interstitial;
  Format rewarded;
  Format appOpen;
  Loading bannerLoading = Loading::Fills;
  // The latest one made.
  std::weak_ptr<Banner> banner;

  bool IsBannerShown() const;

  void RaiseEventsOnMainThread() override {}
  void Start(Started onStarted) override;
  platform::BannerSize AdaptiveBannerSize(int width) const override { return {width, 50}; }
  std::shared_ptr<platform::BannerView> CreateBanner(const std::string& unitId, platform::BannerSize size,
                                                     platform::BannerPosition position) override;
  void Load(platform::FullScreenFormat format, const std::string& unitId, Loaded onLoaded) override;
};
