#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace desktop {

// The local notifications that a phone would have pending. Changes go to the development log; nothing is delivered.
class NotificationSchedule {
 public:
  struct Entry {
    std::string title;
    std::string text;
    std::int64_t unixMilliseconds = 0;
  };

  // Replaces an entry with the same identifier.
  void Add(int id, Entry entry);
  void Cancel(int id);
  void CancelAll();

 private:
  std::map<int, Entry> pending_;
};

}  // namespace desktop
