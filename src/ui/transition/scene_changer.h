#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/base/stored.h"

// What the buttons that lead to another screen are bound to. It reports some of those taps on the way.
class SceneChanger : public engine::Component {
 public:
  static constexpr const char* tap_kifusave = "tap_kifusave";
  static constexpr const char* tap_recordssave = "tap_records";
  static constexpr const char* tap_resetsave = "tap_resetsave";

  // How often the saved games and the statistics were opened, and the statistics reset.
  static inline const StoredInt tap_kifu{tap_kifusave};
  static inline const StoredInt tap_records{tap_recordssave};
  static inline const StoredInt tap_reset{tap_resetsave};

  // "PlayReMatch" opens "Play".
  void ChangeScene(const std::string& sceneName);
  // Reports the three counters whole, so a report that is lost costs nothing.
  static void SendUpdateTblKifu();
};
