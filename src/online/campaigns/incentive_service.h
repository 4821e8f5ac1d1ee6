#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/web/legacy/url.h"
#include "online/service/service.h"

namespace Zolv::WebService {

// A campaign: an invitation to open a link, and the reward for doing so. See IncentiveManager for the rules.
struct IncentiveRow {
  OptionalInt id;
  OptionalInt active_flg;
  engine::DateTime start_datetime;
  engine::DateTime end_datetime;
  // 0 gives way to any campaign already shown.
  OptionalInt disp_type;
  // Declining ends a campaign of type 0; any other is offered again after `interval_volume` loads.
  OptionalInt interval_type;
  OptionalInt interval_volume;
  // The lowest version code that sees it.
  OptionalInt state_code;
  OptionalInt text_code;
  OptionalInt is_one_time_only;
  OptionalInt incentive_type;
  OptionalInt incentive_volume;
  std::string title, title_en;
  std::string message, message_en;
  std::string text_ok, text_ok_en;
  std::string text_ng, text_ng_en;
  std::string image_name;
  std::string system_note;
  std::optional<std::string> url;

  void Map(JsonFields& field) {
    field("id", id)("active_flg", active_flg)("start_datetime", start_datetime)("end_datetime", end_datetime);
    field("disp_type", disp_type)("interval_type", interval_type)("interval_volume", interval_volume);
    field("state_code", state_code)("text_code", text_code)("is_one_time_only", is_one_time_only);
    field("incentive_type", incentive_type)("incentive_volume", incentive_volume);
    field("title", title)("title_en", title_en)("message", message)("message_en", message_en);
    field("text_ok", text_ok)("text_ok_en", text_ok_en)("text_ng", text_ng)("text_ng_en", text_ng_en);
    field("image_name", image_name)("system_note", system_note)("url", url);
  }
};
using IncentiveDataObject = ListJsonObject<IncentiveRow>;

// Requests the campaign table, or the rows of it that `id` names.
class IncentiveService {
 public:
  static constexpr bool UpdateIncentiveTable = false;

  static JsonOperationPtr LoadIncentive(JsonResult<WebService::IncentiveDataObject> result = {},
                                        const std::vector<int>& id = {}) {
    return LoadIncentive(AnswerTo(std::move(result)), id);
  }
  static JsonOperationPtr LoadIncentive(const JsonCallbacks& callbacks, const std::vector<int>& id = {}) {
    return Service::LoadTable(Url::LoadIncentive, callbacks, id);
  }

  // For a caller that wants to keep the table; the service leaves them alone.
  static inline std::optional<WebService::IncentiveDataObject> IncentiveDataObject;
  static inline bool IsConnect = false;
};

}  // namespace Zolv::WebService
