#pragma once

#include <optional>
#include <vector>

#include "framework/web/legacy/url.h"
#include "online/service/service.h"

namespace Zolv::WebService {

// Something to achieve, and the present for it.
struct AchieveRow {
  OptionalInt achieve_type;
  OptionalInt achieve_num;
  OptionalInt present_type;
  OptionalInt present_num;
  Numbered<OptionalInt, 3> ints;

  void Map(JsonFields& field) {
    field("achieve_type", achieve_type)("achieve_num", achieve_num);
    field("present_type", present_type)("present_num", present_num)("int", ints);
  }
};
using AchieveDataObject = ListJsonObject<AchieveRow>;

// The twin of IncentiveService, for the achievement table.
class AchieveService {
 public:
  static constexpr bool UpdateAchieveTable = false;

  static JsonOperationPtr LoadAchieve(JsonResult<WebService::AchieveDataObject> result = {},
                                      const std::vector<int>& id = {}) {
    return LoadAchieve(AnswerTo(std::move(result)), id);
  }
  static JsonOperationPtr LoadAchieve(const JsonCallbacks& callbacks, const std::vector<int>& id = {}) {
    return Service::LoadTable(Url::LoadAchieve, callbacks, id);
  }

  static inline std::optional<WebService::AchieveDataObject> AchieveDataObject;
  static inline bool IsConnect = false;
};

}  // namespace Zolv::WebService
