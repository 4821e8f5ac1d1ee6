#pragma once

#include "engine/input/handlers.h"
#include "engine/widgets/graphic.h"

namespace engine {

// A window, its own object's rectangle, onto a larger child. The child follows a drag and the wheel, glides on
// when it is let go, and springs back when it has been pulled past an end. Along an axis on which the child fits,
// it stays where it is.
class ScrollView : public Mask, public DragHandler {
 public:
  Ref<Object> content;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;

  // From 0 to 1 over the way the content can go: x from its left end, y from its lower end.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  // How far the content can go along each axis.
  Vec2 Travel() const;
  void StopMovement();

  bool WantsDrag(Vec2 direction) const override;
  void OnBeginDrag(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnEndDrag(const Pointer& pointer) override;
  bool OnWheel(Vec2 notches) override;

 protected:
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  // The positions at which the content covers the window.
  Rect Range() const;
  bool Scrolls(int axis) const;
  Vec2 ToLocal(Vec2 world) const;
  void Glide(int axis, float delta);

  Vec2 grip_{0, 0};  // From the pointer to the content.
  Vec2 lastPosition_{0, 0};
  Vec2 velocity_{0, 0};
  Vec2 wheelAhead_{0, 0};
  bool dragging_ = false;
};

}  // namespace engine
