#pragma once

#include <optional>
#include <vector>

#include "engine/input/handlers.h"
#include "engine/runtime/current.h"
#include "engine/runtime/event.h"
#include "engine/scene/stage.h"

namespace engine {

// What the player did in this frame, for components that poll; and the routing of it to those that are handlers.
class Input : public Current<Input> {
 public:
  static bool PointerDown() { return Get().frame_.pointerDown; }
  static bool PointerUp() { return Get().frame_.pointerUp; }
  static bool PointerHeld() { return Get().held_; }
  // In the world's coordinates. A press that is taken away ends far outside the screen.
  static Vec2 PointerPosition() { return Get().pointer_.position; }
  static bool KeyDown(KeyCode key);
  // Keys, text and compositions in the order they came.
  static const std::vector<WindowEvent>& Typing() { return Get().frame_.typing; }

  // While blocked, presses and keys are dropped.
  static void SetBlocked(bool blocked) { Get().blocked_ = blocked; }
  static bool IsBlocked() { return Get().blocked_; }

  // Asks for text, for this frame, with a caret at that place in the world.
  static void WantText(Rect caret) { Get().frame_.caret = caret; }

  // The object that a press at that pixel would go to.
  static Object* ObjectAt(Vec2 pixel);

 private:
  friend class Engine;

  struct Frame {
    bool pointerDown = false;
    bool pointerUp = false;
    std::vector<WindowEvent> typing;
    std::optional<Rect> caret;
  };

  void BeginFrame() { frame_ = {}; }
  void Handle(const WindowEvent& event);

  Object* MoveTo(Vec2 pixel);
  void Press(Object* target);
  void Drag();
  void Release(Object* target);
  void Wheel(Object* target, Vec2 notches);
  void Key(const WindowEvent& event);
  void Send(Object* target, void (PointerHandler::*handler)(const Pointer&));
  void Send(void (DragHandler::*handler)(const Pointer&));

  Stage stage_;
  Frame frame_;
  Pointer pointer_;
  Ref<Object> hovered_;
  Ref<Object> pressed_;
  Ref<Object> dragOrigin_;  // Until the press has moved far enough to be a drag.
  Ref<Component> dragged_;
  bool held_ = false;
  bool blocked_ = false;
};

}  // namespace engine
