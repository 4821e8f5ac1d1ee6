#pragma once

#include "engine/widgets/toggle.h"

namespace Config {

// The two sound switches, which are heard at once.
class SoundConfigController : public engine::Component {
 public:
  engine::Ref<engine::Toggle> toggleBGM;
  engine::Ref<engine::Toggle> toggleSE;

 protected:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace Config
