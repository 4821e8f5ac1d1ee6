#pragma once

#include <optional>

#include <SDL2/SDL.h>

#include "engine/runtime/event.h"

namespace engine {

// Reduces SDL's events to the engine's: one pointer, whether mouse or finger, and each pause and resumption once.
class EventTranslator {
 public:
  // The window's size in pixels and in the desktop's own units, which differ on a dense display.
  void SetWindowSize(Vec2 pixels, Vec2 units);

  std::optional<WindowEvent> Translate(const SDL_Event& event);

  // An input method that is switched off does not always say that its composition is over.
  void EndComposition() { composing_ = false; }

 private:
  std::optional<WindowEvent> FromMouse(WindowEvent::Type type, Uint32 device, int x, int y);
  std::optional<WindowEvent> FromWheel(const SDL_MouseWheelEvent& wheel) const;
  std::optional<WindowEvent> FromFinger(const SDL_TouchFingerEvent& finger);
  std::optional<WindowEvent> FromKey(const SDL_KeyboardEvent& key) const;
  std::optional<WindowEvent> FromWindow(const SDL_WindowEvent& window);
  std::optional<WindowEvent> SetPaused(bool paused);

  Vec2 pixels_{1, 1};
  Vec2 pixelsPerUnit_{1, 1};
  Vec2 mouse_{};
  bool mouseDown_ = false;
  std::optional<SDL_FingerID> finger_;
  bool composing_ = false;
  bool paused_ = false;
};

}  // namespace engine
