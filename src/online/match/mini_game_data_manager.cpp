#include "online/match/mini_game_data_manager.h"

#include "online/service/service.h"

void MiniGameDataManager::SendUserData() {
  int rocks = 0;
  for (int stage = 0; stage < GameMax; ++stage) rocks += RockLoad(stage) != 0;

  int index = 2;
  for (const int value : {TotalSendCoin(), TotalSendRepair(), TotalSendRetry(), TotalSendRelease(), rocks, Grade()}) {
    Zolv::WebService::Service::UpdateInt(index++, value);
  }
}
