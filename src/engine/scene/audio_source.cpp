/*
 * Plays a clip on one of the speaker's channels. Play takes the lowest free channel and later
 * calls reuse it; Stop gives it back to the set that all sources share.
 */
#include "engine/scene/audio_source.h"

#include <bitset>

#include "engine/engine.h"

namespace engine {
namespace {

std::bitset<Speaker::ChannelCount> channelsTaken;

std::optional<int> TakeChannel() {
  for (int channel = 0; channel < Speaker::ChannelCount; ++channel) {
    if (channelsTaken[channel]) continue;
    channelsTaken.set(channel);
    return channel;
  }
  return std::nullopt;
}

Speaker& Output() { return Engine::Get().GetSpeaker(); }

}  // namespace

// The channel is not copied, since two sources holding one would cut each other off and release it
// twice.
AudioSource::AudioSource(const AudioSource& original)
    : Component(original), clip(original.clip), pitch(original.pitch), loop(original.loop), volume_(original.volume_) {}

void AudioSource::Play() {
  if (!clip) return Stop();
  if (!channel_) channel_ = TakeChannel();
  // With all channels taken the sound is dropped, and a later Play tries again.
  if (!channel_) return;
  Output().SetVolume(*channel_, volume_);
  Output().Play(*channel_, clip, pitch, loop);
}

void AudioSource::Stop() {
  if (!channel_) return;
  Output().Stop(*channel_);
  channelsTaken.reset(*channel_);
  channel_.reset();
}

void AudioSource::SetVolume(float volume) {
  volume = std::clamp(volume, 0.f, 1.f);
  // The new volume is stored even without a channel, and Play applies it later.
  if (volume != std::exchange(volume_, volume) && channel_) Output().SetVolume(*channel_, volume);
}

}  // namespace engine
