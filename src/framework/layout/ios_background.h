#pragma once

#include "engine/scene/camera.h"

// From the title screen on, shows an object only while a camera leaves no bars above and below.
class iOSBackground : public engine::Component {
 public:
  engine::Ref<engine::Camera> activeCheckCamera;
  engine::Ref<engine::Object> activeCheckObject;

 protected:
  void OnFrame() override;

 private:
  bool titleOkFlag_ = false;  // The title has been seen.
};
