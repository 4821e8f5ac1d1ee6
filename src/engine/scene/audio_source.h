#pragma once

#include <optional>

#include "engine/runtime/speaker.h"
#include "engine/scene/component.h"

namespace engine {

// Plays one sound at a time.
class AudioSource : public Component {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& original);

  AudioClip clip;
  float pitch = 1;
  bool loop = false;

  // From the clip's start, cutting off what this source was playing.
  void Play();
  void Stop();

  float Volume() const { return volume_; }
  void SetVolume(float volume);

 protected:
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  float volume_ = 1;
  std::optional<int> channel_;
};

}  // namespace engine
