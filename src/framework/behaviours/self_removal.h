#pragma once

#include <cmath>

#include "engine/scene/component.h"

// Removes its object some seconds after it starts.
class DestroyObject : public engine::Component {
 public:
  explicit DestroyObject(float destroyTime = 0) : destroyTime(destroyTime) {}

  float destroyTime;

 protected:
  void OnStart() override { Owner().Destroy(destroyTime); }
};

// Removes its object once that has strayed far enough from its parent's origin.
class DestroyObjectDistance : public engine::Component {
 public:
  // Just off the screen.
  static constexpr engine::Vec2 DefaultLimit{250, 450};

  // These count only when setFlg is set at the start.
  float limitX = DefaultLimit.x;
  float limitY = DefaultLimit.y;
  bool setFlg = false;

 protected:
  void OnStart() override {
    if (setFlg) limitTemp_ = {limitX, limitY};
  }
  void OnFrame() override {
    const engine::Vec3 position = Owner().localPosition;
    if (std::abs(position.x) >= limitTemp_.x || std::abs(position.y) >= limitTemp_.y) Owner().Destroy();
  }

 private:
  engine::Vec2 limitTemp_ = DefaultLimit;
};
