#pragma once

#include "support/scene_test.h"

// For components that call a Java class.
class BridgeTest : public SceneTest {
 protected:
  // Registers a bridge component, and a class that records its calls.
  template <class Bridge>
  RecordingJavaClass& Connect() {
    RecordingJavaClass& java = services.AddJavaClass(Spawn<Bridge>().ClassName());
    engine::WakeNewcomers();
    return java;
  }
};
