#pragma once

#include "ads/invokers/ad_invoker_base.h"

// Asks for the banner once; the network keeps it fresh from then on.
class AdBanner final : public AdInvokerBase {
 public:
  void Show() {
    if (CanLoad()) InvokeAd({});
  }

  void Hide() {
    if (Client()) Client()->Hide();
  }
};
