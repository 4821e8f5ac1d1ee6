#pragma once

#include <functional>
#include <string_view>

#include "engine/widgets/text.h"

// A purse of coins for a screen that sells items. Choices move the screen's own copy, whose label counts towards it,
// until they are committed. The coins last as long as the process.
class ItemManager : public engine::Component {
 public:
  static constexpr int PriceGold = 600;
  static constexpr int PriceSilver = 300;
  static constexpr int PriceTime = 300;
  static constexpr int PricePenetrate = 150;
  static constexpr int PriceMoves = 300;
  static constexpr int PriceFree = 300;
  static constexpr std::string_view CoinSave = "CoinSave";
  static constexpr int UnknownBalance = -1;

  static inline int DebugCoin = 5000;
  // Coins that reach the purse in the next frame.
  static inline int CoinPlus = 0;

  static int Coin() { return DebugCoin; }
  static void SetCoin(int coins) { DebugCoin = coins; }

  // Asks the game server for its balance, which can't be known yet on return; `result` gets it if it comes.
  static int MoneyCheck(std::function<void(int)> result = {});

  engine::Ref<engine::Text> dummyMoneyText;
  engine::Ref<engine::Object> goldCheck;
  engine::Ref<engine::Object> silverCheck;
  engine::Ref<engine::Object> timeCheck;
  engine::Ref<engine::Object> shopDialog;

  void UseDummyMoney(int value) { money_ -= value; }
  void ReturnDummyMoney(int value) { money_ += value; }
  void UseMoney() const { DebugCoin = money_; }
  void ItemUseStartButton();
  void NoMoney() const { shopDialog->SetActive(true); }

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  int money_ = 0;
  int nowMoney_ = 0;
};

// Shows the committed coins.
class CoinTextSet : public engine::Component {
 public:
  engine::Ref<engine::Text> cointText;

 protected:
  void OnFrame() override;
};
