#pragma once

#include "engine/runtime/date_time.h"

// Local time in ticks: tenths of a microsecond since the start of the year 1.
namespace Zolv::TimeCustom {

inline std::int64_t NowTicks() { return engine::DateTime::Now().Ticks(); }
inline engine::DateTime TicksToDateTime(std::int64_t ticks) { return engine::DateTime::FromTicks(ticks); }

}  // namespace Zolv::TimeCustom
