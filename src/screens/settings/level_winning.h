#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/localize/localize_manager.h"

// Keeps the level list on its object in the display language, each level with the player's winning rate against it.
class Level_Winning : public engine::Component {
 public:
  static std::vector<std::string> Options();

 protected:
  void OnStart() override { Fill(); }
  void OnFrame() override;

 private:
  void Fill();

  LocalizeManager::LANGUAGE language_{};
};
