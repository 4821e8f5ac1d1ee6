#pragma once

#include "engine/scene/component.h"

namespace engine {

// A component takes input by deriving from one of these beside Component. The pointer goes to the topmost object
// under it that has a Collider, a PointerHandler or a DragHandler, and to nothing behind that.

// In the world's coordinates.
struct Pointer {
  Vec2 position{0, 0};
  Vec2 pressPosition{0, 0};
};

class PointerHandler {
 public:
  virtual void OnPointerEnter(const Pointer&) {}
  virtual void OnPointerExit(const Pointer&) {}
  virtual void OnPointerDown(const Pointer&) {}
  // Ends every press: released anywhere, turned into another object's drag, or taken away.
  virtual void OnPointerUp(const Pointer&) {}
  // Pressed and released on the same object.
  virtual void OnClick(const Pointer&) {}

 protected:
  ~PointerHandler() = default;
};

// Hears of drags and of the wheel on its own object and on all below it. The nearest that wants one gets it.
class DragHandler {
 public:
  virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
  virtual void OnBeginDrag(const Pointer&) {}
  virtual void OnDrag(const Pointer&) {}
  virtual void OnEndDrag(const Pointer&) {}
  // Returns whether it had a use for it.
  virtual bool OnWheel(Vec2 /*notches*/) { return false; }

 protected:
  ~DragHandler() = default;
};

// The topmost one on the screen gets the back key, which Input::KeyDown then does not report.
class BackHandler {
 public:
  virtual void OnBack() = 0;

 protected:
  ~BackHandler() = default;
};

// Makes its object's rectangle stop the pointer. Alone it is a cover; beside a handler it can widen the target.
class Collider : public Component {
 public:
  explicit Collider(Vec2 margin = {0, 0}) : margin(margin) {}

  Vec2 margin;
};

}  // namespace engine
