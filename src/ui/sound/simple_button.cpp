/*
 * Loads the press sound with the component and plays it through the SoundManager, if there is one.
 */
#include "ui/sound/simple_button.h"

#include "engine/runtime/resources.h"
#include "ui/sound/sound_manager.h"

SimpleButton::SimpleButton() : pressSE(engine::Resources::LoadClip("Sounds/Press")) {}

void SimpleButton::OnPressed() {
  if (const auto sounds = SoundManager::Instance()) sounds->PlaySingle(pressSE);
}
