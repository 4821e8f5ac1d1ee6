/*
 * Loads the two saved switches into the toggles once, then writes the toggles back to the save
 * data each frame and sets both volumes from the stored values.
 */
#include "screens/settings/sound_config_controller.h"

#include "state/save_data.h"
#include "ui/sound/sound_manager.h"

namespace Config {

void SoundConfigController::OnStart() {
  toggleBGM->SetOn(SaveData::BGMSwitch() == 1);
  toggleSE->SetOn(SaveData::SESwitch() == 1);
}

void SoundConfigController::OnFrame() {
  SaveData::BGMSwitch.Set(toggleBGM->IsOn());
  SaveData::SESwitch.Set(toggleSE->IsOn());
  SoundManager::Instance()->VolumeChangeBGM(SaveData::BGMSwitch());
  SoundManager::Instance()->VolumeChangeSE(SaveData::SESwitch());
}

}  // namespace Config
