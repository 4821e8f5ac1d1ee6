#pragma once

#include "framework/android/utility.h"
#include "framework/web/legacy/tables.h"
#include "framework/web/legacy/url.h"
#include "online/service/post.h"
#include "online/service/reply.h"

namespace Zolv::WebService {

struct LoadCommonDataRow {
  OptionalInt excellent;
  OptionalInt great;
  OptionalInt good;
  OptionalInt shoot;
  OptionalInt shootAll;

  void Map(JsonFields& field) {
    field("excellent", excellent)("great", great)("good", good)("shoot", shoot)("shootAll", shootAll);
  }
};

struct LoadHistoryCommonRow {
  OptionalInt avgScore;
  OptionalInt failureRate;  // In percent.

  void Map(JsonFields& field) { field("avgScore", avgScore)("failureRate", failureRate); }
};

using LoadCommonData = ListJsonObject<LoadCommonDataRow>;
using LoadHistoryCommon = ListJsonObject<LoadHistoryCommonRow>;

// A request for statistics, called like a function. They are kept for all stages together, as stage 0.
template <class Answer>
struct StatisticsLoad {
  Url::Endpoint url;

  JsonOperationPtr operator()(const Reply<Answer>& reply = {}) const {
    return JsonManager::Send(url, reply.callbacks, {Post::Generate_Id, Utility::GenerateId(), Post::StageNum, 0});
  }
};

// How well shots were placed. One endpoint serves both loads.
struct LoadCommonService {
  static constexpr StatisticsLoad<LoadCommonData> LoadLoadCommonUser{Url::LoadCommonData};
  static constexpr StatisticsLoad<LoadCommonData> LoadLoadCommonAll{Url::LoadCommonData};

  // For a game that keeps its answers; the loads leave these alone.
  static inline std::optional<LoadCommonData> LoadCommon;
  static inline std::optional<Zolv::LoadCommonTable> LoadCommonTable;
  static inline bool IsConnect = false;
  static constexpr bool UpdateLoadCommonTable = false;
};

// The average score and the failure rate, of this player and of everyone.
struct LoadHistoryCommonService {
  using Answer = WebService::LoadHistoryCommon;

  static constexpr StatisticsLoad<Answer> LoadLoadHistoryCommonUser{Url::LoadLoadHistoryCommonUserData};
  static constexpr StatisticsLoad<Answer> LoadLoadHistoryCommonAll{Url::LoadLoadHistoryCommonAllData};

  // For a game that keeps its answers; the loads leave these alone.
  static inline std::optional<Answer> LoadHistoryCommon;
  static inline std::optional<Zolv::LoadHistoryCommonTable> LoadHistoryCommonTable;
  static inline bool IsConnect = false;
  static constexpr bool UpdateLoadHistoryCommonTable = false;
};

}  // namespace Zolv::WebService
