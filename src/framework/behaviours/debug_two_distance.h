#pragma once

#include <glm/geometric.hpp>

#include "engine/scene/component.h"
#include "framework/base/debug.h"

// Logs the distance from its object to another in every frame.
class DebugTwoDistance : public engine::Component {
 public:
  engine::Ref<engine::Object> targetObject;

 protected:
  void OnFrame() override {
    if (targetObject) Debug::Log("{}", glm::distance(Owner().Position(), targetObject->Position()));
  }
};
