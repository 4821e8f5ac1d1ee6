#pragma once

#include "engine/scene/component.h"

// Reports this installation to the install-information server at each start of its scene, until one report arrives.
class RewardFirstThrow : public engine::Component {
 public:
  static constexpr const char* UserInsertInstallInfoKey = "RewardFirstThrow.UserInsertInstallInfoKey";

 protected:
  void OnStart() override;
};
