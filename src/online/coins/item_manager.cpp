#include "online/coins/item_manager.h"

#include <cstdlib>
#include <utility>

#include "online/service/service.h"

int ItemManager::MoneyCheck(std::function<void(int)> result) {
  Zolv::WebService::Service::LoadUserStatus([result = std::move(result)](const Zolv::WebService::User* user) {
    if (!user) return;
    Debug::Log("Coins on the server: {}", user->ints[1]);
    if (result) result(user->ints[1]);
  });
  return UnknownBalance;
}

void ItemManager::ItemUseStartButton() {
  UseMoney();
  Owner().SetActive(false);
}

void ItemManager::OnStart() {
  CoinPlus = 0;
  money_ = nowMoney_ = DebugCoin;
  for (const auto& check : {goldCheck, silverCheck, timeCheck}) check->SetActive(false);
}

void ItemManager::OnFrame() {
  constexpr int LongStep = 100;
  const int gap = money_ - nowMoney_;
  const int step = std::abs(gap) >= LongStep ? LongStep : 1;
  if (gap != 0) nowMoney_ += gap > 0 ? step : -step;
  dummyMoneyText->text = std::to_string(nowMoney_);
  if (CoinPlus > 0) money_ += std::exchange(CoinPlus, 0);
}

void CoinTextSet::OnFrame() { cointText->text = std::to_string(ItemManager::Coin()); }
