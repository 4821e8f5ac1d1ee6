#pragma once

#include "online/match/mini_game_data.h"
#include "online/service/reply.h"
#include "online/service/service.h"

namespace Zolv::WebService {

// Keeps a player's match record on the server, finds opponents and loads rankings. Each operation sends one request and
// returns it; null when nothing was sent.
class MiniGameDataService {
 public:
  using Text = Service::Text;
  using Players = Reply<WebService::MiniGameData>;

  struct Record {
    Text userName;
    Text string02;  // The greeting.
    MatchStanding standing;
    Text data;
  };

  static JsonOperationPtr InsertMiniGameData(const Record& record, const Players& reply = {});
  static JsonOperationPtr InsertMiniGameUser(const Record& record, const Players& reply = {});
  // Of the standing, only type, level, grade and other are sent, and none of the ten texts is.
  static JsonOperationPtr InsertDebugMiniGameData(Record record, const Numbered<Text, 10>& data,
                                                  const Players& reply = {});

  static JsonOperationPtr LoadMinigameMatchingData(int type, int level, int grade, const Players& reply = {});
  static JsonOperationPtr LoadMinigameMatchingDataUser(int grade, const Players& reply = {});
  static JsonOperationPtr LoadMinigameMatchingUser(int grade, const Players& reply = {}) {
    return LoadMinigameMatchingDataUser(grade, reply);
  }
  static JsonOperationPtr LoadMinigameMatchingDataUserId2(const Text& oppId, int type, int level, int grade,
                                                          const Players& reply = {});
  // A trial of the connection, whose answer is ignored.
  static void LoadData() { LoadMinigameMatchingData(1, 2, 3); }

  // Only these three refuse to go without the user's identifier; see Service::SendIdentified.
  static JsonOperationPtr UpdateName(const Text& name, const Players& reply = {});
  static JsonOperationPtr UpdateGreeting(const Text& comment, const Players& reply = {});
  static JsonOperationPtr UpdateIcon(OptionalInt icon, const Players& reply = {});

  static JsonOperationPtr LoadRankingHighMiniGame(engine::DateTime updateDate, const Players& reply = {});
  static JsonOperationPtr LoadRankingHighMiniGameGrade(int grade, engine::DateTime updateDate,
                                                       const Players& reply = {});

  // For a game that keeps its answers; the operations leave these alone.
  static inline std::optional<WebService::MiniGameData> MiniGameData;
  static inline bool IsConnect = false;
  static constexpr bool UpdateMiniGameDataTable = false;
};

}  // namespace Zolv::WebService
