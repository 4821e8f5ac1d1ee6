/*
 * Takes payment for a hint and starts it once HintManager allows. VideoShow spends one from the
 * stock or asks for a video, and either way leads to GetItem, which sets VideoShownFlg. OnFrame
 * polls that flag, so payment and start may lie many frames apart, and nothing more is on sale in
 * between.
 */
#include "screens/play/hints/hint_shop.h"

#include "ads/ad_show_manager.h"
#include "framework/base/debug.h"
#include "screens/play/board/board_manager.h"
#include "screens/play/board/openings.h"
#include "screens/play/flow/game_manager.h"
#include "screens/play/hints/hint_manager.h"
#include "state/daily/login_timer.h"
#include "state/server/server_key_get.h"

// The allowance is static and outlives the scene, so it is set anew here.
void HintShop::OnCreate() { OneGameHint = ServerKeyGet::ServerVideoCoolTimeBoost(); }

void HintShop::OnFrame() {
  VideoActionCheck();
  HintHaveCheck();
  hintCover->SetActive(!IsOnSale());
}

bool HintShop::IsOnSale() {
  return GameManager::Instance()->running && BoardManager::Instance()->GetMoveCount() >= Openings::StoneCount &&
         OneGameHint > 0 && LoginTimer::LifeWatchLimit() > 0 && !VideoShownFlg && !HintManager::Instance()->IsHint();
}

void HintShop::HintHaveCheck() {
  const int stock = SaveData::HintHave();
  if (stock > 0) hintHaveText->text = "x" + std::to_string(stock);
  hintHaveText->Owner().SetActive(stock > 0);
  videoHintHaveText->SetActive(stock > 0);
  videoHintNotHaveText->SetActive(stock <= 0);
}

void HintShop::VideoShow() {
  if (SaveData::HintHave() > 0) {
    SaveData::HintHave.Add(-1);
    hintAdMobDialog->SetActive(false);
    GetItem();
  } else {
    SetVideoRiwardEndAction(Bind(*this, &HintShop::GetItem));
    ShowVideoRiward();
  }
}

void HintShop::GetItem() {
  VideoShownFlg = true;
  ++hintCount_;
}

void HintShop::ShowVideoRiward() {
  Debug::Log("Asking for a video to pay for a hint.");
  AdShowManager::ShowReward(Bind(*this, &HintShop::Reward));
}

void HintShop::SetVideoRiwardEndAction(engine::Action action) { admobVideoManager->SetAction(std::move(action)); }

void HintShop::Reward() {
  hintAdMobDialog->SetActive(false);
  GetItem();
  // TimeManager does not count while loading is set, so clearing it lets the clock go on.
  SceneFlags::loading = false;
}

void HintShop::VideoActionCheck() {
  if (!VideoShownFlg || !HintManager::Instance()->CanStart()) return;
  // Left set, the flag would start another hint for the same payment as soon as the markers were
  // hidden and CanStart agreed again.
  VideoShownFlg = false;
  HintManager::Instance()->ClickHint();
  --OneGameHint;
  if (LoginTimer::LifeWatchLimit() > 0) LoginTimer::LifeWatchLimit.Add(-1);
}
