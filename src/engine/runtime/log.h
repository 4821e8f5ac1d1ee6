#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Writes one line to the log, which is standard error unless a sink has been set.
void Log(LogLevel level, std::string_view line);

// An empty sink brings standard error back.
using LogSink = std::function<void(LogLevel, std::string_view)>;
void SetLogSink(LogSink sink);

}  // namespace engine
