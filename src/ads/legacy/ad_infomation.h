/*
 * Groups the app's identifiers by ad network and then mostly by type of ad, as AdManager holds
 * them and ExtrasFor passes them to the function that picks what a load sends.
 */
#pragma once

#include <string>

namespace Zolv::Android::Ad {

// What each ad network knows this app by.
struct AdInfomation {
  struct Unit {
    std::string adUnitId;
  };

  struct Mediation {
    Unit banner;
    Unit interstitial;
  } mediation;

  struct AdMob {
    enum class Size { Banner, MediumRectangle, FullBanner, Leaderboad, SmartBanner };

    Unit interstitial;
    // Not a Unit, because a dialog also has a size, which is MediumRectangle unless set.
    struct {
      std::string adUnitId;
      Size size = Size::MediumRectangle;
    } dialog;
  } adMob;

  struct Nend {
    // Key and number go together, so each type of ad has its own pair.
    struct Spot {
      std::string apiKey;
      int spotID = 0;
    };

    Spot banner;
    Spot interstitial;
    Spot icon;
    Spot dialog;
  } nend;

  struct Aster {
    struct {
      std::string mediaCode;
    } icon;
  } aster;

  struct GameFeat {
    std::string androidManifest;  // The name of a text resource.
    std::string siteId;
    struct {
      int span = 30;
    } icon;
  } gameFeat;

  struct DirectTap {
    struct {
      std::string appCode;
    } icon;
  } directTap;

  struct AppliPromotion {
    struct {
      std::string androidAppKey;
    } interstitial;
  } appliPromotion;

  struct InMobi {
    struct {
      std::string appId;
    } banner;
  } inMobi;
};

}  // namespace Zolv::Android::Ad
