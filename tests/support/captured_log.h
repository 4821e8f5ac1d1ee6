#pragma once

#include <string>
#include <vector>

#include "engine/runtime/log.h"

// Collects the log's lines for as long as it lives.
class CapturedLog {
 public:
  CapturedLog() {
    engine::SetLogSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  ~CapturedLog() { engine::SetLogSink({}); }
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  std::vector<std::string> lines;
};
