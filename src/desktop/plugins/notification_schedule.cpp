/*
 * Keeps pending notifications by identifier and logs each change; CancelAll empties the map
 * through Cancel, so every removal is logged.
 */
#include "desktop/plugins/notification_schedule.h"

#include <utility>

#include "framework/base/debug.h"

namespace desktop {

void NotificationSchedule::Add(int id, Entry entry) {
  Debug::Log("notification {} is due at {}: {}: {}", id, entry.unixMilliseconds, entry.title, entry.text);
  pending_[id] = std::move(entry);
}

void NotificationSchedule::Cancel(int id) {
  // Extracting keeps the title for the log; an unknown identifier does nothing.
  if (const auto cancelled = pending_.extract(id)) {
    Debug::Log("notification {} is cancelled: {}", id, cancelled.mapped().title);
  }
}

void NotificationSchedule::CancelAll() {
  while (!pending_.empty()) Cancel(pending_.begin()->first);
}

}  // namespace desktop
