#pragma once

#include <vector>

#include "engine/widgets/toggle.h"

namespace Config {

// The choice of language, which is flushed and put in force as soon as it is made.
class LocalizeConfigController : public engine::Component {
 public:
  // In the order of LocalizeManager::LANGUAGE.
  std::vector<engine::Ref<engine::Toggle>> toggleArray;

  // For every toggle's change.
  void ToggleChange();

 protected:
  void OnStart() override { ShowLanguageInForce(); }

 private:
  void ShowLanguageInForce();

  // False while the toggles are being set from here, which is no choice of the player's.
  bool init_ = false;
};

}  // namespace Config
