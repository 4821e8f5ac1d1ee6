#pragma once

#include "engine/scene/component.h"

namespace Zolv {

// Remembers whether a reward came while a video was playing.
class VideoAdsButton : public engine::Component {
 public:
  static inline bool VideoPlaying = false;
  bool chartReward = false;

  void VideoPlay(bool playing) { VideoPlaying = playing; }
  void ChartboostReward() { chartReward = VideoPlaying; }
  void GetChartboostReward() { chartReward = false; }
  void ChartboostClose() { VideoPlaying = chartReward = false; }

  // Videos are shown by the ad layer. These remain for buttons that are still bound to them.
  void GetItem() {}
  void ChartBoostShow() {}
  void VideoAdsPlay() {}
  void AdcolonyShow() {}
  void OnVideoFinished(bool /*completed*/) {}
};

}  // namespace Zolv
