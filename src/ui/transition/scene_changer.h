#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/base/stored.h"

// What the buttons that lead to another screen are bound to. It reports some of those taps on the way.
class SceneChanger : public engine::Component {
 public:
  // How often the saved games and the statistics were opened, and the statistics reset.
  static inline const StoredInt tap_kifu{"tap_kifusave"};
  static inline const StoredInt tap_records{"tap_records"};
  static inline const StoredInt tap_reset{"tap_resetsave"};

  // "PlayReMatch" opens "Play".
  void ChangeScene(const std::string& sceneName);
  // Reports the three counters whole, so a report that is lost costs nothing.
  static void SendUpdateTblKifu();
};
