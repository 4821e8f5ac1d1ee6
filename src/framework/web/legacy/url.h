#pragma once

#include <string>
#include <string_view>

// The endpoints of the game server. Each turns into its full address wherever a string is wanted.
namespace Zolv::Url {

struct Endpoint {
  std::string_view path;

  // Empty while no game server is configured.
  operator std::string() const;
};

inline constexpr std::string_view Application = "Tessik";
inline constexpr Endpoint Main{"/Tessik"};

// The address that sets the user's "int01" to "int10".
std::string UpdateInt(int number);

inline constexpr Endpoint LoadAdTable{"/Tessik/ad/loadAdTable"};

inline constexpr Endpoint LoadMain{"/Tessik/main/loadMain"};
inline constexpr Endpoint LoadMaster{"/Tessik/main/loadMaster"};
inline constexpr Endpoint LoadServerTime{"/Tessik/main/loadServerTime"};

inline constexpr Endpoint UserRegister{"/Tessik/user/register"};
inline constexpr Endpoint UserLogin{"/Tessik/user/login"};
inline constexpr Endpoint UpdateUserName{"/Tessik/user/updateUserName"};
inline constexpr Endpoint UserLoadStatus{"/Tessik/user/loadStatus"};
inline constexpr Endpoint UpdateCountryCode{"/Tessik/user/updateCountryCode"};

inline constexpr Endpoint InsertCommonHistory{"/Tessik/history/insertCommonHistory"};
inline constexpr Endpoint UpdateTblKifu{"/Tessik/history/updateTblKifu"};
inline constexpr Endpoint InsertPlayEvent{"/Tessik/history/insertPlayEvent"};
inline constexpr Endpoint AddStageHistoryPlay{"/Tessik/history/addStageHistoryPlay"};
inline constexpr Endpoint UpdateStageHistoryContinue{"/Tessik/history/updateStageHistoryContinue"};
inline constexpr Endpoint UpdateUserDailyHistory{"/Tessik/history/updateUserDailyHistory"};
inline constexpr Endpoint InsertNormalHistory{"/Tessik/history/insertNormalHistory"};
inline constexpr Endpoint InsertStageHistory{"/Tessik/history/insertStageHistory"};
inline constexpr Endpoint InsertStageHistory2{"/Tessik/history/insertStageHistory2"};

inline constexpr Endpoint PlayData{"/Tessik/playData/send"};
inline constexpr Endpoint PlayDataSend{"/Tessik/playDataSend/send"};

inline constexpr Endpoint DialogLoadDialog{"/Tessik/dialog/loadDialog"};
inline constexpr Endpoint LoadAchieve{"/Tessik/achieve/loadAchieve"};
inline constexpr Endpoint LoadIncentive{"/Tessik/incentive/loadIncentive"};

inline constexpr Endpoint LoadCommonData{"/Tessik/loadCommonData/loadHistoryCommonData"};
inline constexpr Endpoint ReplaceLoadHistoryCommon{"/Tessik/loadHistoryCommon/replaceLoadHistoryCommon"};
inline constexpr Endpoint UpdateLoadHistoryCommonName{"/Tessik/loadHistoryCommon/updateLoadHistoryCommonName"};
inline constexpr Endpoint LoadLoadHistoryCommonHigh{"/Tessik/loadHistoryCommon/loadLoadHistoryCommonHigh"};
inline constexpr Endpoint LoadLoadHistoryCommonTotal{"/Tessik/loadHistoryCommon/loadLoadHistoryCommonTotal"};
inline constexpr Endpoint LoadLoadHistoryCommonInt01{"/Tessik/loadHistoryCommon/loadLoadHistoryCommonInt01"};
inline constexpr Endpoint LoadLoadHistoryCommonUserData{"/Tessik/loadHistoryCommon/loadHistoryCommonUserData"};
inline constexpr Endpoint LoadLoadHistoryCommonAllData{"/Tessik/loadHistoryCommon/loadHistoryCommonAllData"};

inline constexpr Endpoint ReplaceMiniGameData{"/Tessik/minigamedata/replaceMiniGameData"};
inline constexpr Endpoint ReplaceMiniGameDataUserId{"/Tessik/minigamedata/replaceMiniGameDataUserId"};
inline constexpr Endpoint ReplaceDebugMiniGame{"/Tessik/minigamedata/replaceDebugMiniGame"};
inline constexpr Endpoint ReplaceDebugMiniGameUserId{"/Tessik/minigamedata/replaceDebugMiniGameUserId"};
inline constexpr Endpoint LoadMinigameMatchingData{"/Tessik/minigamedata/loadMinigameMatchingData"};
inline constexpr Endpoint LoadMinigameMatchingDataUserId{"/Tessik/minigamedata/loadMinigameMatchingDataUserId"};
inline constexpr Endpoint LoadMinigameMatchingDataUserId2{"/Tessik/minigamedata/loadMinigameMatchingDataUserId2"};
inline constexpr Endpoint LoadRankingHighMiniGame{"/Tessik/minigamedata/loadRankingHighMiniGame"};
inline constexpr Endpoint LoadRankingHighMiniGameGrade{"/Tessik/minigamedata/loadRankingHighMiniGameGrade"};
inline constexpr Endpoint UpdateName{"/Tessik/minigamedata/updateName"};
inline constexpr Endpoint UpdateGreeting{"/Tessik/minigamedata/updateGreeting"};
inline constexpr Endpoint UpdateIcon{"/Tessik/minigamedata/updateIcon"};

inline constexpr Endpoint ReplaceRanking{"/Tessik/ranking/replaceRanking_"};
inline constexpr Endpoint UpdateScore{"/Tessik/ranking/updateScore"};
inline constexpr Endpoint UpdateTotal{"/Tessik/ranking/updateTotal"};
inline constexpr Endpoint UpdateRankingName{"/Tessik/ranking/updateRankingName_"};
inline constexpr Endpoint LoadRankingHigh{"/Tessik/ranking/loadRankingHigh_"};
inline constexpr Endpoint LoadRankingTotal{"/Tessik/ranking/loadRankingTotal_"};
inline constexpr Endpoint LoadRankingUserStatus{"/Tessik/ranking/loadRankingUserStatus_"};
inline constexpr Endpoint LoadRankingAllData{"/Tessik/ranking/loadRankingAllData_"};
inline constexpr Endpoint LoadRankingDaily{"/Tessik/ranking/loadRankingDaily_"};
inline constexpr Endpoint LoadRankingInt01{"/Tessik/ranking/loadRankingInt01_"};
inline constexpr Endpoint LoadRankingInt02{"/Tessik/ranking/loadRankingInt02_"};
inline constexpr Endpoint LoadRankingInt03{"/Tessik/ranking/loadRankingInt03_"};

}  // namespace Zolv::Url
