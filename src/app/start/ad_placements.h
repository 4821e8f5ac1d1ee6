#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ads/ad_manager.h"
#include "online/service/answers.h"

namespace app {

// The rows of the master data that hold for this app: for each spot and publisher, the one for the latest version up to
// `appVersion` among those whose language condition passes. None when the answer lacks its list, a row or a number, or
// when a version is not two to four numbers between dots.
std::optional<ZolvFramework::Ad::AdInfoesMpo> ChooseAdPlacements(
    const Zolv::WebService::Master& master, std::string_view appVersion,
    const std::function<bool(const std::string& condition)>& languagePasses);

}  // namespace app
