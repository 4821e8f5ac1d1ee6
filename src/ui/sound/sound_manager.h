#pragma once

#include <span>

#include "engine/scene/audio_source.h"
#include "framework/base/singleton_manager.h"

// The one player of sound effects and music. Its two volumes follow the stored switches.
class SoundManager : public SingletonManager<SoundManager> {
 public:
  engine::Ref<engine::AudioSource> efxSource;
  engine::Ref<engine::AudioSource> musicSource;
  float lowPitchRange = 0.95f;
  float highPitchRange = 1.05f;

  // Cuts off the effect that is playing.
  void PlaySingle(const engine::AudioClip& clip);
  void ChangeBGM(const engine::AudioClip& clip);
  // One of `clips`, which must not be empty, at a random pitch that later effects keep.
  void RandomizeSfx(std::span<const engine::AudioClip> clips);

  void VolumeChangeBGM(int volume);
  void VolumeChangeSE(int volume);

 protected:
  void OnCreate() override;
};

// Adds the manager to the scene, with the game's music.
SoundManager& AddSoundManager();
