#pragma once

#include <span>
#include <string_view>

#include "ads/legacy/ad_infomation.h"
#include "framework/android/alert_dialog.h"

// Which network serves which type of ad, under which lottery number, through which plugin class.
namespace Zolv::Android::Ad {

enum class AdType { Icon, Banner, Rectangle, Interstitial, Dialog };

enum class Company { None, Mediation, AdMob, Nend, Aster, GameFeat, DirectTap, Zolvane, AppliPromotion, InMobi };

std::string_view ToString(AdType type);
std::string_view ToString(Company company);

// The networks that are drawn for each type. A network's number in the ad table is its value plus one.
struct Lotteries {
  enum class Icon { Nend, Aster, GameFeat, DirectTap };
  enum class Banner { Mediation, Nend, InMobi };
  enum class Rectangle {};
  enum class Interstitial { AdMob, GameFeat, Nend, Zolvane, AppliPromotion, Mediation };
  enum class Dialog { AdMob, Nend };
};

// One type of ad from one network.
struct Offer {
  using Extras = AlertDialog::Extras;

  AdType type;
  // Its number in the ad table; none when it is never drawn.
  std::optional<int> network;
  Company company;
  // Within the plugin's package; empty when the plugin has no class for it.
  std::string_view className;
  // The identifiers that its load carries; null when it needs none of the app's.
  Extras (*extras)(const AdInfomation&) = nullptr;
};

std::span<const Offer> Offers();
// Null when there is no such offer.
const Offer* FindOffer(AdType type, Company company);
const Offer* FindOffer(AdType type, int network);

}  // namespace Zolv::Android::Ad
