#pragma once

#include "online/service/answers.h"

// Copies the game server's main table into ServerKeyGet, the dialogs' settings and the day's hint allowance. Rows
// count by position. The copy ends at the first row or number that is missing, and what it has written by then stays.
// A built-in table stands in for an answer that is missing or has no rows. Nothing is flushed.
class MainTable {
 public:
  // Logs where the copy ended.
  static void SetMaseter(const Zolv::WebService::Main* answer);
  // Requests the table itself, and runs ServerKeyGet's two actions along the way.
  static void GetKey();

  // Whether SetMaseter has run in this process. Until then, the settings are those of an earlier run.
  static bool HasArrived() { return arrived_; }

 private:
  static inline bool arrived_ = false;
};
