#pragma once

#include <string>

#include "platform/sdk/ad_sdk.h"

// Write each event of an ad to the development log, in a line that starts with `subject`.
void LogAdEvents(platform::Ad& ad, const std::string& subject);
void LogAdEvents(platform::FullScreenAd& ad, const std::string& subject);
