#pragma once

#include "engine/input/handlers.h"

namespace engine {

// Something to press. A control knows its state and leaves how that looks to other components.
class Control : public Component, public PointerHandler {
 public:
  // When false it still stops the pointer, and does nothing with it.
  bool interactable = true;

  bool IsHovered() const { return interactable && hovered_; }
  bool IsPressed() const { return IsHovered() && held_; }

  void OnPointerEnter(const Pointer&) override { hovered_ = true; }
  void OnPointerExit(const Pointer&) override { hovered_ = false; }
  void OnPointerDown(const Pointer&) override { hovered_ = held_ = true; }
  void OnPointerUp(const Pointer&) override { held_ = false; }
  void OnClick(const Pointer&) final {
    if (interactable) Activate();
  }

 protected:
  void OnDisable() override { hovered_ = held_ = false; }
  virtual void Activate() {}

 private:
  bool hovered_ = false;
  bool held_ = false;
};

class Button : public Control {
 public:
  Signal<> onClick;

 protected:
  void Activate() override { onClick(); }
};

}  // namespace engine
