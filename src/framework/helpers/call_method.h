#pragma once

#include <any>
#include <string>

#include "engine/scene/component.h"

namespace Zolv {

// A message to an object, kept to be sent later. Without a target, or a component that answers, it comes to nothing.
class CallMethod {
 public:
  CallMethod() = default;
  CallMethod(engine::Ref<engine::Object> target, std::string methodName, std::string stringParam = {})
      : target_(std::move(target)), methodName_(std::move(methodName)), stringParam_(std::move(stringParam)) {}

  void Set(engine::Ref<engine::Object> target, std::string methodName, std::string stringParam) {
    *this = CallMethod(std::move(target), std::move(methodName), std::move(stringParam));
  }

  // With the text it was given.
  void Call() const { Call(stringParam_); }
  void Call(const char* text) const { Call(std::string(text)); }
  void Call(const std::any& argument) const {
    if (target_ && !methodName_.empty()) target_->SendMessage(methodName_, argument);
  }

 private:
  engine::Ref<engine::Object> target_;
  std::string methodName_;
  std::string stringParam_;
};

}  // namespace Zolv
