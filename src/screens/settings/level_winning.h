#pragma once

#include <array>

#include "framework/localize/localize_manager.h"
#include "screens/play/records/game_record_holder.h"

// Keeps the level list on its object in the display language, each level with the player's winning rate against it.
class Level_Winning : public engine::Component {
 protected:
  // Before any start step, so that the stored level has an option to select.
  void OnCreate() override;
  void OnFrame() override;

 private:
  void Fill();

  std::array<GameRecordHolder::RecordData, AIConfigHolder::numComputeLevel> recordDatas_;
  LocalizeManager::LANGUAGE language_{};
};
