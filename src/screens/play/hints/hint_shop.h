#pragma once

#include "ads/older/admob_video_mediation_manager.h"
#include "engine/widgets/text.h"

// Sells a hint for one from the stock or for a watched video, and starts it at the first moment that it can. Either
// kind counts against the allowances of the game and of the day.
class HintShop : public engine::Component {
 public:
  // Hints still allowed in this game.
  static inline int OneGameHint = 1;
  // A hint has been paid for and has not started yet. It waits for the next game if it must.
  static inline bool VideoShownFlg = false;

  engine::Ref<AdmobVideoMediationManager> admobVideoManager;
  engine::Ref<engine::Object> hintCover;  // Over the hint button.
  engine::Ref<engine::Object> hintAdMobDialog;
  engine::Ref<engine::Text> hintHaveText;
  // What the dialog offers with a stock, and without one.
  engine::Ref<engine::Object> videoHintHaveText;
  engine::Ref<engine::Object> videoHintNotHaveText;

  // The dialog's button. The dialog stays open when the video gives no reward.
  void VideoShow();
  void GetItem();
  void ShowVideoRiward();
  void SetVideoRiwardEndAction(engine::Action action);

  // Hints earned in this game.
  int HintCount() const { return hintCount_; }

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  static bool IsOnSale();
  static void VideoActionCheck();
  void HintHaveCheck();
  void Reward();

  int hintCount_ = 0;
};
