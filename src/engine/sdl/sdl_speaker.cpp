/*
 * Plays sounds through SDL_mixer on a thread of its own, so that a caller does not wait while a
 * file loads or the device opens. Calls become closures in a queue guarded by a mutex; the thread
 * opens the device, then takes the closures in order and runs them on its mixer. Loaded files stay
 * in memory until the mixer closes, and each channel has its own buffer for a sound played at
 * another pitch.
 */
#include <array>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <span>
#include <thread>

#include <SDL2/SDL_mixer.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include "engine/runtime/log.h"
#include "engine/runtime/speaker.h"
#include "engine/sdl/handles.h"

namespace engine {
namespace {

// The format of our sound files, so that the music takes no more memory than its file. SDL converts as it plays.
constexpr int SampleRate = 22050;
constexpr int BufferSamples = 512;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

// ALSA writes a dozen lines to standard error when it finds no card.
void HushAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  struct Silence {
    static void Handle(const char*, int, const char*, int, const char*, ...) {}
  };
  if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
    reinterpret_cast<int (*)(Handler)>(setHandler)(Silence::Handle);
  }
}

// Interpolates linearly between neighbouring samples. At pitch 2, 1000 samples become 500 and
// number 3 is sample 6; at 0.5 they become 2000 and number 3 lies halfway between samples 1 and 2.
std::vector<Sint16> Resampled(const Mix_Chunk& chunk, double pitch) {
  const std::span samples(reinterpret_cast<const Sint16*>(chunk.abuf), chunk.alen / sizeof(Sint16));
  std::vector<Sint16> result(static_cast<std::size_t>(samples.size() / pitch));
  for (std::size_t i = 0; i < result.size(); ++i) {
    const double position = i * pitch;
    const auto before = static_cast<std::size_t>(position);
    // A position past the last sample has no successor, so the last one serves as both.
    const std::size_t after = std::min(before + 1, samples.size() - 1);
    result[i] = static_cast<Sint16>(std::lerp(samples[before], samples[after], position - before));
  }
  return result;
}

// The open device. Any of its calls may wait for the disk or the sound server.
class Mixer {
 public:
  // The final 0 allows no change of format, so loaded chunks are 16-bit mono, as Resampled reads
  // them.
  Mixer()
      : open_(audio_.IsRunning() && Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 1, BufferSamples, nullptr, 0) == 0) {
    if (open_) Mix_AllocateChannels(Speaker::ChannelCount);
  }
  // Channels must stop before the samples they read are freed, and the chunks go before the device
  // closes, for which the members' own destruction would come too late.
  ~Mixer() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    pitched_ = {};
    loaded_.clear();
    Mix_CloseAudio();
  }

  bool IsOpen() const { return open_; }

  void Play(int channel, const Sound& sound, float pitch, bool loop) {
    constexpr float LowestPitch = 0.25f;
    // The channel may still be reading the pitched samples that are replaced below.
    Mix_HaltChannel(channel);
    Mix_Chunk* chunk = Load(sound);
    if (!chunk || !(pitch > 0)) return;
    if (pitch != 1) {
      Pitched& pitched = pitched_[channel];
      pitched.samples = Resampled(*chunk, std::max(pitch, LowestPitch));
      pitched.chunk = {0, reinterpret_cast<Uint8*>(pitched.samples.data()),
                       static_cast<Uint32>(pitched.samples.size() * sizeof(Sint16)), MIX_MAX_VOLUME};
      chunk = &pitched.chunk;
    }
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    // Pausing all channels does not reach a sound started afterwards.
    if (paused_) Mix_Pause(channel);
  }

  void SetPaused(bool paused) {
    paused_ = paused;
    (paused ? Mix_Pause : Mix_Resume)(-1);
  }

 private:
  struct Pitched {
    std::vector<Sint16> samples;
    Mix_Chunk chunk{};
  };

  // A failed load stays in the map as null, so a bad file is tried and logged once.
  Mix_Chunk* Load(const Sound& sound) {
    const auto [entry, isNew] = loaded_.try_emplace(sound.file, nullptr, Mix_FreeChunk);
    if (isNew) {
      entry->second.reset(Mix_LoadWAV(sound.file.c_str()));
      if (!entry->second) Log(LogLevel::Warning, fmt::format("can't play {}: {}", sound.file, Mix_GetError()));
    }
    return entry->second.get();
  }

  Subsystem audio_{SDL_INIT_AUDIO};
  bool open_;
  bool paused_ = false;
  std::map<std::string, Chunk> loaded_;
  std::array<Pitched, Speaker::ChannelCount> pitched_;
};

// Passes every call to a thread that owns the mixer.
class SdlSpeaker final : public Speaker {
 public:
  void Play(int channel, const AudioClip& clip, float pitch, bool loop) override {
    if (!clip) return Stop(channel);
    if (IsChannel(channel)) Post([=](Mixer& mixer) { mixer.Play(channel, *clip, pitch, loop); });
  }

  void Stop(int channel) override {
    if (IsChannel(channel)) Post([=](Mixer&) { Mix_HaltChannel(channel); });
  }

  void SetVolume(int channel, float volume) override {
    const int level = volume > 0 ? static_cast<int>(std::lround(std::min(volume, 1.f) * MIX_MAX_VOLUME)) : 0;
    if (IsChannel(channel)) Post([=](Mixer&) { Mix_Volume(channel, level); });
  }

  void SetPaused(bool paused) override {
    Post([=](Mixer& mixer) { mixer.SetPaused(paused); });
  }

 private:
  using Command = std::function<void(Mixer&)>;

  // SDL_mixer takes -1 for all channels, and pitched_ is indexed unchecked, so other numbers must
  // not pass.
  static bool IsChannel(int channel) { return channel >= 0 && channel < ChannelCount; }

  void Post(Command command) {
    const std::lock_guard lock(mutex_);
    commands_.push_back(std::move(command));
    posted_.notify_one();
  }

  // Empty once the speaker is closing.
  Command Next(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // After a stop request this still yields true while commands remain, so those already posted
    // are run first.
    if (!posted_.wait(lock, stop, [this] { return !commands_.empty(); })) return {};
    Command command = std::move(commands_.front());
    commands_.pop_front();
    return command;
  }

  void Serve(const std::stop_token& stop) {
    HushAlsa();
    {
      Mixer mixer;
      while (const Command command = Next(stop)) {
        if (mixer.IsOpen()) command(mixer);
      }
    }
    SDL_TLSCleanup();
  }

  std::mutex mutex_;
  std::condition_variable_any posted_;
  std::deque<Command> commands_;
  // Declared last, so that it starts when the queue is ready and is stopped and joined before the
  // queue goes.
  std::jthread thread_{[this](const std::stop_token& stop) { Serve(stop); }};
};

}  // namespace

std::unique_ptr<Speaker> Speaker::Open() { return std::make_unique<SdlSpeaker>(); }

}  // namespace engine
