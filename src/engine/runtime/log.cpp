/*
 * Passes each line to the sink, or to standard error when none is set. One mutex covers both
 * writing and changing the sink, so threads' lines do not mix.
 */
#include "engine/runtime/log.h"

#include <cstdio>
#include <mutex>

#include <fmt/core.h>

namespace engine {
namespace {

std::mutex logMutex;
LogSink logSink;

std::string_view Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
  }
  return "";
}

}  // namespace

void Log(LogLevel level, std::string_view line) {
  const std::lock_guard lock(logMutex);
  // The sink gets the line without a prefix. It runs under the lock, so it must not call Log or
  // SetLogSink.
  if (logSink) return logSink(level, line);
  const std::string text = fmt::format("tessik: {}{}\n", Prefix(level), line);
  std::fwrite(text.data(), 1, text.size(), stderr);
}

void SetLogSink(LogSink sink) {
  const std::lock_guard lock(logMutex);
  logSink = std::move(sink);
}

}  // namespace engine
