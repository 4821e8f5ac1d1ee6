#include "engine/runtime/speaker.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/runtime/log.h"

namespace engine {
namespace {

AudioClip Clip(const std::string& name) {
  return std::make_shared<Sound>(Sound{name, TESSIK_SOURCE_DIR "/assets/Sounds/" + name + ".wav"});
}

// How many samples the press is heard for at a pitch. SDL's disk driver records what a device would play.
std::ptrdiff_t AudibleLength(float pitch) {
  // The process id keeps test runs at the same time from sharing a recording.
  const std::string path = testing::TempDir() + "sound-" + std::to_string(getpid()) + ".raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
  const auto speaker = Speaker::Open();
  speaker->Play(0, Clip("Press"), pitch, false);
  constexpr std::ptrdiff_t LongSilence = 4000;
  // The recording grows while the sound plays, so it is read again from the start every ten
  // milliseconds.
  for (;; std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
    std::ifstream file(path, std::ios::binary);
    std::ptrdiff_t heard = 0;
    std::ptrdiff_t audible = 0;
    for (std::int16_t sample = 0; file.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
      // Counting begins at the first sample that is not zero, which leaves out the silence before
      // the sound. For 0 0 5 0 7 0, heard ends at 4 and audible at 3.
      if (sample != 0 || heard > 0) ++heard;
      if (sample != 0) audible = heard;
    }
    // A shorter gap may lie within the sound, so only 4000 silent samples after the last audible
    // one count as its end. Before the sound begins both counts are 0 and the loop goes on.
    if (heard < audible + LongSilence) continue;
    std::filesystem::remove(path);
    return audible;
  }
}

TEST(SpeakerThread, AnOctaveUpIsTwiceAsFast) {
  const std::ptrdiff_t plain = AudibleLength(1);
  EXPECT_NEAR(AudibleLength(2), plain / 2.0, plain / 50.0);
}

TEST(SpeakerThread, NamesAMissingSoundOnceAndIsQuietWithoutADevice) {
  std::vector<std::string> log;
  SetLogSink([&](LogLevel, std::string_view line) { log.emplace_back(line); });
  for (const char* driver : {"dummy", "none"}) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    const auto speaker = Speaker::Open();
    // Runs one past the valid channels at either end, and the channel doubles as a pitch, so -1
    // and 0 are tried as pitches too.
    for (int channel = -1; channel <= Speaker::ChannelCount; ++channel) {
      speaker->Play(channel, Clip("Missing"), 1, false);
      speaker->Play(channel, Clip("Chime"), channel, true);
    }
  }
  // The sink refers to the local log, so it has to be removed before the test returns.
  SetLogSink({});
  EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("Missing.wav")));
}

}  // namespace
}  // namespace engine
