#pragma once

#include <optional>

#include "engine/widgets/text.h"
#include "online/campaigns/incentive_service.h"

// Offers one of the game server's campaigns, which trades a visit to a link for a hint. Once one has been shown, the
// table is not asked for again in this process. A number that a row lacks counts as 0.
class IncentiveManager : public engine::Component {
 public:
  using Campaign = Zolv::WebService::IncentiveDataObject::Status;

  // A coin, or any kind beyond these, is a hint here. The items are worth nothing.
  enum class ElementType {
    None,
    Coin,
    ItemHasteGrowth,
    ItemSuperGrowth,
    ItemFeverGrowth,
    ItemDogsBone,
    ItemRareFeverGrowth
  };
  // The player's answer to a campaign.
  enum Reply { Unanswered, Asleep, Done };

  // The campaign shown last.
  static inline std::optional<Campaign> Data;
  // A reward is being granted.
  static inline bool ItemGetFlg = false;
  static inline bool IncentiveShownFlg = false;

  // For each campaign, its Reply and the loads that it has slept through. Neither is flushed.
  static int IncentiveGetLoad(int id);
  static void IncentiveGetRecord(int id, int value);
  static int IncentiveNextLoad(int id);
  static void IncentiveNextRecord(int id, int value);

  engine::Ref<engine::Object> incentiveDialog;
  engine::Ref<engine::Text> titleText, titleSubText, yesButtonText, noButtonText;

  void YesButton();
  void NoButton();
  void DebugOpenButton() { Load(); }
  // The dialog has come onto the screen: no campaign is loaded again in this process.
  void DialogShown() { IncentiveShownFlg = true; }

 protected:
  void OnStart() override;

 private:
  // `chosen`: one has been chosen in this load already, and will be shown.
  static bool IsEligible(const Campaign& campaign, bool chosen);
  // Counts this load for a campaign that sleeps.
  static bool SleepsOn(const Campaign& campaign);
  static void ItemGet();

  engine::Routine LoadSoon();
  void Load();
  void Choose(const Zolv::WebService::IncentiveDataObject* table);
  void Show();

  int usedId_ = -1;
};
