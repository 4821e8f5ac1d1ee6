#pragma once

namespace Zolv::Android {

// The platform's resource identifiers, under its own names.
struct R {
  enum class drawable {
    none = 0,
    alert_dark_frame = 0x01080000,
    ic_dialog_alert = 0x01080027,
  };
};

}  // namespace Zolv::Android
