#pragma once

#include <string>

#include "engine/runtime/date_time.h"

// A moment for the player to read: the date as the device's country writes it, then the time as HH:mm:ss.
// What has to be read back is stored with DateTime::ToString instead.
std::string LocalDateText(engine::DateTime moment);
