/*
 * Plays effects and music through two audio sources, one sound each at a time. AddSoundManager
 * wires up the sources, and OnCreate then applies the saved switches and starts the music.
 */
#include "ui/sound/sound_manager.h"

#include "engine/runtime/random.h"
#include "engine/runtime/resources.h"
#include "state/save_data.h"

using namespace engine;

void SoundManager::PlaySingle(const AudioClip& clip) {
  efxSource->clip = clip;
  efxSource->Play();
}

void SoundManager::ChangeBGM(const AudioClip& clip) {
  // The source keeps its loop setting, so the new music repeats too.
  musicSource->clip = clip;
  musicSource->Play();
}

void SoundManager::RandomizeSfx(std::span<const AudioClip> clips) {
  const AudioClip& clip = clips[Random::Range(0, static_cast<int>(clips.size()))];
  efxSource->pitch = Random::Range(lowPitchRange, highPitchRange);
  PlaySingle(clip);
}

void SoundManager::VolumeChangeBGM(int volume) { musicSource->SetVolume(static_cast<float>(volume)); }
void SoundManager::VolumeChangeSE(int volume) { efxSource->SetVolume(static_cast<float>(volume)); }

void SoundManager::OnCreate() {
  // A surplus manager stops here, before it could start the music a second time.
  if (!KeepInstanceOrRemoveComponent()) return;
  // The volumes come first, or music that is switched off would be heard for an instant.
  VolumeChangeBGM(SaveData::BGMSwitch());
  VolumeChangeSE(SaveData::SESwitch());
  musicSource->Play();
}

SoundManager& AddSoundManager() {
  Object& object = Object::Create("SoundManager");
  auto& manager = object.Add<SoundManager>();
  // OnCreate uses both sources and plays the music clip, so all of this must be in place before it
  // runs.
  manager.efxSource = object.Add<AudioSource>();
  manager.musicSource = object.Add<AudioSource>();
  manager.musicSource->clip = Resources::LoadClip("Sounds/Music");
  manager.musicSource->loop = true;
  return manager;
}
