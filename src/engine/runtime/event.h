#pragma once

#include <string>

#include "engine/geometry.h"

namespace engine {

enum class KeyCode { None, Escape, Enter, Backspace, Delete, Left, Right, Home, End, Paste };

// Something that the player or the desktop did to the window.
struct WindowEvent {
  enum class Type {
    PointerDown,  // The primary button, or the first finger.
    PointerMove,
    PointerUp,
    PointerCancel,  // The pointer left or was taken away: a press in progress comes to nothing.
    Wheel,
    Key,
    Text,         // Typed, or committed by an input method.
    Composition,  // What an input method shows before it commits.
    Pause,
    Resume,
    Quit,
  };

  Type type;
  Vec2 position{};  // Pointer and wheel: pixels from the top left corner.
  Vec2 wheel{};     // Notches, positive to the right and away from the player.
  KeyCode key = KeyCode::None;
  std::string text;  // Text, Composition, and the clipboard for KeyCode::Paste.
};

}  // namespace engine
