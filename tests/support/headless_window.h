#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/runtime/speaker.h"
#include "engine/runtime/window.h"

// A window whose events a test supplies. It keeps the latest frame instead of drawing it.
class HeadlessWindow final : public engine::Window {
 public:
  engine::PixelSize size{450, 800};
  std::deque<engine::WindowEvent> events;
  const engine::DrawList* frame = nullptr;
  std::optional<engine::Rect> caret;

  engine::PixelSize Size() const override { return size; }
  void WaitForEvent(double) override {}
  void Present(const engine::DrawList& list) override { frame = &list; }
  void SetCaret(std::optional<engine::Rect> where) override { caret = where; }

  std::optional<engine::WindowEvent> PollEvent() override {
    if (events.empty()) return std::nullopt;
    engine::WindowEvent event = std::move(events.front());
    events.pop_front();
    return event;
  }
};

// Notes what would have been heard.
class RecordingSpeaker final : public engine::Speaker {
 public:
  struct Channel {
    std::string clip;  // Empty when stopped.
    float volume = 1;
  };

  std::map<int, Channel> channels;
  // The resource paths of the clips that began at a volume above 0, in order.
  std::vector<std::string> heard;

  void Play(int channel, const engine::AudioClip& clip, float, bool) override {
    channels[channel].clip = clip->name;
    if (channels[channel].volume > 0) heard.push_back(clip->name);
  }
  void Stop(int channel) override { channels[channel].clip.clear(); }
  void SetVolume(int channel, float volume) override { channels[channel].volume = volume; }
  void SetPaused(bool) override {}
};
