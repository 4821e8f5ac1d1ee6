#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/time.h"
#include "engine/scene/component.h"
#include "support/headless_window.h"

// Plays whichever engine is running, headless and on a manual clock, with no more power than a finger has.
// What cannot be done throws, which ends the test.
//
// Objects are named by a path of one or more names, such as "ExitDialog/Cancel", each anywhere below the last.
class Player {
 public:
  // Noon on 14 March 2026, UTC.
  static constexpr std::int64_t StartOfTime = 1'773'489'600'000;

  Player();
  virtual ~Player();

  engine::ManualClock clock{StartOfTime};
  HeadlessWindow* window = nullptr;
  RecordingSpeaker* speaker = nullptr;

  // For the engine about to be made, which will own them.
  std::unique_ptr<engine::Window> NewWindow();
  std::unique_ptr<engine::Speaker> NewSpeaker();

  void Frames(int count = 1);
  // Long waits pass in long frames, a tenth of a second each.
  void Wait(double seconds);
  // Runs frames until `condition` holds, for `seconds` on the manual clock at most.
  void WaitUntil(const std::function<bool()>& condition, double seconds = 30);
  // For what a thread or a socket delivers: frames take a millisecond each, on both clocks.
  void WaitForOutside(const std::function<bool()>& condition);
  // Until that scene stands and takes taps.
  void WaitForScene(std::string_view name);
  void WaitFor(std::string_view path);

  // Null when it is missing or hidden.
  engine::Object* Shown(std::string_view path) const;
  bool IsShown(std::string_view path) const { return Shown(path) != nullptr; }
  engine::Object& Get(std::string_view path) const;
  // The first text shown on or below the object.
  std::string Label(std::string_view path) const;
  // Whether a tap on the object's middle would reach it or something inside it.
  bool CanTap(std::string_view path) const;
  bool CanTap(const engine::Object& object) const;
  // The texts on the screen that do not fit their boxes.
  std::vector<std::string> OverflowingTexts() const;

  // Waits a moment for the object to slide in or be uncovered, and scrolls it into view.
  void Tap(std::string_view path);
  void Tap(engine::Object& object);
  // Points are in the world: design pixels from the middle of the screen, y upwards.
  void TapAt(engine::Vec2 point);
  void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
  void Wheel(engine::Vec2 point, float notches);
  void Press(engine::KeyCode key);
  void Type(const std::string& text);
  void Pause();
  void Resume();
  // Delivers the event in one frame.
  void Send(engine::WindowEvent event);

  static engine::Vec2 MiddleOf(const engine::Object& object);
  engine::Vec2 ToPixel(engine::Vec2 point) const;

  // Writes the latest frame as a PNG file.
  void Screenshot(const std::string& file);

 protected:
  // Every frame that is played goes through here.
  virtual void Step(double seconds);
};
