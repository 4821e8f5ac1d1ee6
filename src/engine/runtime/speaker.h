#pragma once

#include <memory>
#include <string>

namespace engine {

// A sound file.
struct Sound {
  std::string name;
  std::string file;
};
using AudioClip = std::shared_ptr<const Sound>;

// Plays sounds on numbered channels, one sound a channel.
class Speaker {
 public:
  static constexpr int ChannelCount = 8;

  // Never holds up a frame, and plays nothing where there is no audio device.
  static std::unique_ptr<Speaker> Open();

  virtual ~Speaker() = default;

  // Cuts off what the channel was playing. A pitch of 2 is an octave up, and twice as fast.
  virtual void Play(int channel, const AudioClip& clip, float pitch, bool loop) = 0;
  virtual void Stop(int channel) = 0;
  virtual void SetVolume(int channel, float volume) = 0;
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace engine
