#pragma once

#include <string>
#include <string_view>

#include "framework/web/json/numbered.h"

// The names of the form fields that the game server knows.
namespace Zolv::WebService::Post {

inline constexpr std::string_view Id = "id";
inline constexpr std::string_view GenerateId = "generateId";
inline constexpr std::string_view PublicId = "publicId";
inline constexpr std::string_view CountryCode = "countryCode";
inline constexpr std::string_view UserName = "userName";
inline constexpr std::string_view AppVer = "appVer";
inline constexpr std::string_view Model = "model";

inline constexpr std::string_view StageId = "stageId";
inline constexpr std::string_view StageVer = "stageVer";
inline constexpr std::string_view PlayTime = "playTime";
inline constexpr std::string_view ResultType = "resultType";
inline constexpr std::string_view Type = "type";
inline constexpr std::string_view String01 = "string01";
inline constexpr std::string_view String02 = "string02";
inline constexpr std::string_view String03 = "string03";

inline constexpr std::string_view Generate_Id = "generate_id";
inline constexpr std::string_view Country_Code = "country_code";
inline constexpr std::string_view User_Name = "user_name";
inline constexpr std::string_view App_Ver = "app_ver";
inline constexpr std::string_view Generate_Id_Opp = "generate_id_opp";
inline constexpr std::string_view Update_Date = "update_date";
inline constexpr std::string_view Date = "date";
inline constexpr std::string_view LastDay = "lastDay";

inline constexpr std::string_view Score = "score";
inline constexpr std::string_view Daily = "daily";
inline constexpr std::string_view Total = "total";
inline constexpr std::string_view Order = "order";
inline constexpr std::string_view StageNum = "stageNum";
inline constexpr std::string_view Level = "level";
inline constexpr std::string_view Grade = "grade";
inline constexpr std::string_view Other = "other";
inline constexpr std::string_view Data = "data";
inline constexpr std::string_view Rate = "rate";
inline constexpr std::string_view Point = "point";
inline constexpr std::string_view Icon = "icon";
inline constexpr std::string_view Play = "play";
inline constexpr std::string_view Win = "win";
inline constexpr std::string_view Lose = "lose";

// "int01" to "int30".
inline std::string Int(int number) { return NumberedName("int", number); }

}  // namespace Zolv::WebService::Post
