#pragma once

#include <functional>

#include "engine/scene/component.h"

// A button with two states. A derived class gives them their look.
class SwitchButton : public engine::Component {
 public:
  using ClickEvent = std::function<void(bool status)>;
  // For a change that takes time: the listener calls one of the two when it knows the outcome.
  using AsyncClickEvent = std::function<void(bool status, engine::Action on, engine::Action off)>;

  explicit SwitchButton(bool status = false) : status_(status) {}

  bool Status() const { return status_; }
  void SetOnClickEvent(ClickEvent event) { onClickEvent_ = std::move(event); }
  void SetOnClickEventAsync(AsyncClickEvent event) { onClickEventAsync_ = std::move(event); }

  virtual void OnClick();

 protected:
  virtual void On() {}
  virtual void Off() {}
  virtual void OnAsync() {}
  virtual void OffAsync() {}

 private:
  bool status_;
  ClickEvent onClickEvent_;
  AsyncClickEvent onClickEventAsync_;
};
