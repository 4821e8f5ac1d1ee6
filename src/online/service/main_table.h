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

  // Until SetMaseter has run in this process, the settings are those of an earlier run. The table is still awaited
  // until then, unless start-up has called WillNotCome: it will not ask for the table, or could not send the request.
  static bool IsAwaited() { return !arrived_ && !givenUp_; }
  static void WillNotCome() { givenUp_ = true; }

 private:
  static inline bool arrived_ = false;
  static inline bool givenUp_ = false;
};
