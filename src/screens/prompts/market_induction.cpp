#include "screens/prompts/market_induction.h"

#include "engine/runtime/time.h"
#include "engine/scene/scenes.h"
#include "framework/android/utility.h"
#include "framework/base/debug.h"
#include "online/service/main_table.h"
#include "online/service/service.h"
#include "state/save_data.h"
#include "state/server/server_key_get.h"
#include "ui/kit/dialog.h"

namespace {

bool IsUpdateOffered() {
  const int version = Utility::VersionCode();
  return ServerKeyGet::ServerAppShow == 1 && version >= ServerKeyGet::ServerAppVerLower &&
         version < ServerKeyGet::ServerAppVer();
}

}  // namespace

engine::Routine MarketInduction::Check(float wait) {
  co_await engine::Seconds(wait);
  // The title is up before the table has come, and only the table says whether the update is forced. Without it, an
  // earlier run's table decides.
  const double givingUpAt = engine::Time::Game() + TableWaitSeconds;
  const auto awaited = [givingUpAt] { return MainTable::IsAwaited() && engine::Time::Game() < givingUpAt; };
  co_await engine::While(awaited);
  titleSubText->text = ServerKeyGet::ServerAppMessage;
  Zolv::WebService::Service::LoadServerTime({}, {}, engine::Bind(*this, &MarketInduction::Offer));
  closeButton->SetActive(ServerKeyGet::ServerAppForce == 0);

  // A table that comes later may still make the offer one that cannot be dismissed.
  co_await engine::While([] { return MainTable::IsAwaited(); });
  closeButton->SetActive(ServerKeyGet::ServerAppForce == 0);
}

void MarketInduction::Offer(engine::DateTime serverTime) {
  if (serverTime == engine::DateTime()) return Debug::Log("時間とれないよ：LoginBonus");
  // A screen that is fading out would use up the one showing.
  if (ShowFlg || !IsUpdateOffered() || engine::Scenes::IsLoading()) return;

  titleSubText->text = ServerKeyGet::ServerAppMessage;
  if (LocalizeManager::NowLanguage != LocalizeManager::LANGUAGE::JAPANESE) {
    titleText->text = "Notice";
    titleSubText->text = "You can update the app.";
    yesButtonText->text = "Update";
  }
  dialogObject->SetActive(true);
}

void MarketInduction::DialogShown() {
  // It may come back after another dialog, when it may have been answered already.
  if (!std::exchange(ShowFlg, true)) MarketUpdateFlg = true;
}

void MarketInduction::YesButton() {
  platform::GetLinkOpener().Open(SaveData::MarketURL());
  MarketUpdateFlg = false;
}

void MarketInduction::NoButton() {
  if (auto* opener = dialogObject->Get<DialogOpenClose>()) {
    opener->End();
  } else {
    Owner().SetActive(false);
  }
  MarketUpdateFlg = false;
}
