/*
 * Turns the toggle that is on into the stored language, applies it, and then sets the toggles from
 * the language actually in force.
 */
#include "screens/settings/localize_config_controller.h"

#include "framework/localize/localize_manager.h"

namespace Config {

void LocalizeConfigController::ToggleChange() {
  if (!init_) return;
  int chosen = 0;
  for (int i = 0; i < std::ssize(toggleArray); ++i) {
    if (toggleArray[i]->IsOn()) chosen = i;
  }
  LocalizeManager::Language.Set(chosen);
  FlushStore();
  LocalizeManager::SetLanguage();
  ShowLanguageInForce();
}

void LocalizeConfigController::ShowLanguageInForce() {
  // SetOn can call ToggleChange back, which must not store a half-set row.
  init_ = false;
  for (int i = 0; i < std::ssize(toggleArray); ++i) {
    toggleArray[i]->SetOn(LocalizeManager::LANGUAGE{i} == LocalizeManager::NowLanguage);
  }
  init_ = true;
}

}  // namespace Config
