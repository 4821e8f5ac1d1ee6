/*
 * Turns window events into state that components can poll and into calls on the handlers under the
 * pointer. Pointer events first pass through MoveTo, which updates position and hover and returns
 * the target for a press, release or wheel. A press may still become a click or a drag: pressed_
 * and dragOrigin_ name the same object until the pointer has travelled far enough for a drag
 * handler to take over in dragged_.
 */
#include "engine/input/input.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/runtime/application.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// A finger that moves less than this is tapping.
constexpr float DragThreshold = 8;
// Where a cancelled press ends: far off the screen, so that its release is not a click on the
// pressed object.
constexpr Vec2 Nowhere{-1e6f, -1e6f};

// Casts across from Component to the handler base beside it. Null also for a component that is
// missing or no longer live, so callers test only the result.
template <class Handler>
Handler* As(Component* component) {
  return component && component->IsLive() ? dynamic_cast<Handler*>(component) : nullptr;
}

// The clip is tested in screen pixels, but the rectangle in the object's own plane, so a turned
// object is hit in its true shape. A margin of 5 makes a width of 20 count as 30.
bool Stops(const Placement& placement, Vec2 pixel) {
  if (!placement.clip.Contains(pixel)) return false;
  bool solid = false;
  Vec2 margin{0, 0};
  for (const auto& component : placement.object->Components()) {
    const Collider* collider = As<Collider>(component.get());
    if (collider) margin = collider->margin;
    solid = solid || collider || As<PointerHandler>(component.get()) || As<DragHandler>(component.get());
  }
  const Rect rect = placement.object->LocalRect();
  return solid &&
         Rect::Between(rect.Min() - margin, rect.Max() + margin).Contains(placement.toScreen.Inverse().Point(pixel));
}

// The nearest drag handler at or above `object` that accepts.
template <class Accepts>
Component* Offer(Object* object, Accepts accepts) {
  for (; object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      auto* handler = As<DragHandler>(component.get());
      if (handler && accepts(*handler)) return component.get();
    }
  }
  return nullptr;
}

}  // namespace

bool Input::KeyDown(KeyCode key) {
  return key != KeyCode::None && std::ranges::find(Typing(), key, &WindowEvent::key) != Typing().end();
}

Object* Input::ObjectAt(Vec2 pixel) {
  Stage& stage = Get().stage_;
  stage.Arrange(Application::ScreenSize());
  const auto& placements = stage.Placements();
  // Searches from the back, because the topmost placement comes last.
  const auto top =
      std::find_if(placements.rbegin(), placements.rend(), [&](const Placement& each) { return Stops(each, pixel); });
  return top != placements.rend() ? top->object : nullptr;
}

void Input::Handle(const WindowEvent& event) {
  using Type = WindowEvent::Type;
  switch (event.type) {
    case Type::PointerDown: return Press(MoveTo(event.position));
    case Type::PointerMove: MoveTo(event.position); return Drag();
    case Type::PointerUp: return Release(MoveTo(event.position));
    case Type::Pause:
    case Type::PointerCancel: return Release(MoveTo(Nowhere));
    case Type::Wheel: return Wheel(MoveTo(event.position), event.wheel);
    case Type::Key:
    case Type::Text:
    case Type::Composition: return Key(event);
    case Type::Resume:
    case Type::Quit: return;
  }
}

Object* Input::MoveTo(Vec2 pixel) {
  Object* under = ObjectAt(pixel);
  const Ref<Object> target = blocked_ ? nullptr : under;
  pointer_.position = stage_.WorldToScreen().Inverse().Point(pixel);
  if (target != hovered_) {
    Send(std::exchange(hovered_, target), &PointerHandler::OnPointerExit);
    if (!dragged_) Send(target, &PointerHandler::OnPointerEnter);
  }
  return target;
}

void Input::Press(Object* target) {
  // A second press while one is held is ignored, so a press has one target until its release.
  if (blocked_ || held_) return;
  frame_.pointerDown = held_ = true;
  pointer_.pressPosition = pointer_.position;
  dragOrigin_ = pressed_ = target;
  Send(target, &PointerHandler::OnPointerDown);
}

void Input::Drag() {
  const Vec2 travel = pointer_.position - pointer_.pressPosition;
  // The distance is measured straight: a travel of (5, 6) is about 7.8 and still a tap, (6, 6) is
  // about 8.5 and may drag.
  if (dragOrigin_ && glm::length(travel) >= DragThreshold) {
    dragged_ = Offer(dragOrigin_, [&](const DragHandler& handler) { return handler.WantsDrag(travel); });
    // dragOrigin_ stays set, so the next move asks again, perhaps in a direction that a handler
    // wants.
    if (!dragged_) return;
    dragOrigin_ = nullptr;
    // When the drag belongs to another object, the pressed one gets its up now and can no longer
    // be clicked. Otherwise it stays pressed until the release.
    if (pressed_ != &dragged_->Owner()) Send(std::exchange(pressed_, nullptr), &PointerHandler::OnPointerUp);
    Send(&DragHandler::OnBeginDrag);
  }
  Send(&DragHandler::OnDrag);
}

void Input::Release(Object* target) {
  // Ignores the release of a press that was never accepted, such as one made while blocked.
  if (!held_) return;
  held_ = false;
  frame_.pointerUp = true;
  dragOrigin_ = nullptr;
  const Ref<Object> pressed = std::exchange(pressed_, nullptr);
  Send(pressed, &PointerHandler::OnPointerUp);
  // dragged_ must still be set here, both to rule out a click after a drag and to receive
  // OnEndDrag below.
  if (pressed == target && !dragged_) Send(pressed, &PointerHandler::OnClick);
  Send(&DragHandler::OnEndDrag);
  dragged_ = nullptr;
}

void Input::Wheel(Object* target, Vec2 notches) {
  // Asking is also delivering: OnWheel acts on the notches, and its answer decides whether the
  // search climbs further.
  Offer(target, [&](DragHandler& handler) { return handler.OnWheel(notches); });
}

void Input::Key(const WindowEvent& event) {
  if (blocked_) return;
  if (event.key == KeyCode::Escape) {
    stage_.Arrange(Application::ScreenSize());
    for (auto placement = stage_.Placements().rbegin(); placement != stage_.Placements().rend(); ++placement) {
      for (const auto& component : placement->object->Components()) {
        if (auto* handler = As<BackHandler>(component.get())) return handler->OnBack();
      }
    }
  }
  // An Escape that no BackHandler took ends up here too, where KeyDown finds it.
  frame_.typing.push_back(event);
}

void Input::Send(Object* target, void (PointerHandler::*handler)(const Pointer&)) {
  // Goes by index and asks for the components afresh each round, since a handler may add or remove
  // some.
  for (size_t i = 0; target && i < target->Components().size(); ++i) {
    if (auto* receiver = As<PointerHandler>(target->Components()[i].get())) {
      World::Get().Step(typeid(*receiver), [&] { (receiver->*handler)(pointer_); });
    }
  }
}

void Input::Send(void (DragHandler::*handler)(const Pointer&)) {
  if (auto* receiver = As<DragHandler>(dragged_)) {
    World::Get().Step(typeid(*receiver), [&] { (receiver->*handler)(pointer_); });
  }
}

}  // namespace engine
