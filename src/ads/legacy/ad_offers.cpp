/*
 * Keeps one constant table of offers and answers lookups from it. A row ties a type of ad and a
 * company to a lottery number, a plugin class and the function that picks the app's identifiers
 * out of AdInfomation. Both FindOffer overloads run the same linear search and return a pointer
 * into the table, which has static storage, so the pointer stays valid and the caller doesn't own
 * it.
 */
#include "ads/legacy/ad_offers.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace Zolv::Android::Ad {
namespace {

using Info = const AdInfomation&;
using Icon = Lotteries::Icon;
using Banner = Lotteries::Banner;
using Interstitial = Lotteries::Interstitial;
using Dialog = Lotteries::Dialog;

constexpr AdType TypeOf(Icon) { return AdType::Icon; }
constexpr AdType TypeOf(Banner) { return AdType::Banner; }
constexpr AdType TypeOf(Interstitial) { return AdType::Interstitial; }
constexpr AdType TypeOf(Dialog) { return AdType::Dialog; }

// The type follows from the lottery enum that the value belongs to, so the two can't disagree. The
// number is the value plus one: Banner::InMobi is 2 and becomes 3, Interstitial::Mediation is 5
// and becomes 6. Reordering a Lotteries enum therefore changes what the numbers in the ad table
// mean.
constexpr Offer Drawn(auto lot, Company company, std::string_view className, Offer::Extras (*extras)(Info) = nullptr) {
  return {TypeOf(lot), static_cast<int>(lot) + 1, company, className, extras};
}

Offer::Extras Texts(const auto&... values) { return {fmt::to_string(values)...}; }

// The spot is a template argument because Offer::extras is a plain function pointer, which a
// lambda with a capture can't become.
template <AdInfomation::Nend::Spot AdInfomation::Nend::*Spot>
Offer::Extras NendSpot(Info info) {
  return Texts((info.nend.*Spot).spotID, (info.nend.*Spot).apiKey);
}

using Nend = AdInfomation::Nend;
// Zolvane's dialog is written out without Drawn, which needs a lottery value that Dialog doesn't
// have for it. Rectangle has no rows, so a lookup for that type gives null.
constexpr std::array Table{
    Drawn(Icon::Nend, Company::Nend, "NendIcon", NendSpot<&Nend::icon>),
    Drawn(Icon::Aster, Company::Aster, "AsterIcon", [](Info info) { return Texts(info.aster.icon.mediaCode); }),
    Drawn(Icon::GameFeat, Company::GameFeat, "GameFeatIcon", [](Info info) { return Texts(info.gameFeat.icon.span); }),
    Drawn(Icon::DirectTap, Company::DirectTap, "DirectTapIcon",
          [](Info info) { return Texts(info.directTap.icon.appCode); }),

    Drawn(Banner::Mediation, Company::Mediation, "MediationBunnerManager",
          [](Info info) { return Texts(info.mediation.banner.adUnitId); }),
    Drawn(Banner::Nend, Company::Nend, "NendBanner", NendSpot<&Nend::banner>),
    Drawn(Banner::InMobi, Company::InMobi, "InMobiBanner", [](Info info) { return Texts(info.inMobi.banner.appId); }),

    Drawn(Interstitial::AdMob, Company::AdMob, "AdMobInterstitial",
          [](Info info) { return Texts(info.adMob.interstitial.adUnitId); }),
    Drawn(Interstitial::GameFeat, Company::GameFeat, "GameFeatInterstitial", [](Info) { return Texts(); }),
    Drawn(Interstitial::Nend, Company::Nend, "NendInterstitial", NendSpot<&Nend::interstitial>),
    Drawn(Interstitial::Zolvane, Company::Zolvane, "ZolvaneInterstitial"),
    Drawn(Interstitial::AppliPromotion, Company::AppliPromotion, ""),
    Drawn(Interstitial::Mediation, Company::Mediation, "MediationInterstitialManager",
          [](Info info) { return Texts(info.mediation.interstitial.adUnitId); }),

    Drawn(Dialog::AdMob, Company::AdMob, "AdMobDialog",
          [](Info info) { return Texts(info.adMob.dialog.adUnitId, static_cast<int>(info.adMob.dialog.size)); }),
    Drawn(Dialog::Nend, Company::Nend, "NendDialog", NendSpot<&Nend::dialog>),
    Offer{AdType::Dialog, std::nullopt, Company::Zolvane, "AdDialogNormal"},
};

// Both parameters must deduce the same Value, which is why the lookup by number wraps its int in
// an optional. The first match wins.
template <class Value>
const Offer* Find(AdType type, Value Offer::*field, const Value& wanted) {
  const auto found =
      std::ranges::find_if(Table, [&](const Offer& offer) { return offer.type == type && offer.*field == wanted; });
  return found == Table.end() ? nullptr : &*found;
}

}  // namespace

std::string_view ToString(AdType type) {
  // Indexed by the enum's value, so it must keep the enum's order. A value past the end makes at()
  // throw std::out_of_range.
  constexpr std::array Names{"Icon", "Banner", "Rectangle", "Interstitial", "Dialog"};
  return Names.at(static_cast<std::size_t>(type));
}

std::string_view ToString(Company company) {
  constexpr std::array Names{"None",     "Mediation", "AdMob",   "Nend",           "Aster",
                             "GameFeat", "DirectTap", "Zolvane", "AppliPromotion", "InMobi"};
  return Names.at(static_cast<std::size_t>(company));
}

std::span<const Offer> Offers() { return Table; }

const Offer* FindOffer(AdType type, Company company) { return Find(type, &Offer::company, company); }

// A row without a number holds nullopt, which never equals a wrapped int, so such a row is found
// by company only.
const Offer* FindOffer(AdType type, int network) { return Find(type, &Offer::network, std::optional(network)); }

}  // namespace Zolv::Android::Ad
