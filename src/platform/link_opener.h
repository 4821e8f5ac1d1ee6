#pragma once

#include <string>

namespace platform {

// Hands links to the device's browser or store.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;

  // Returns at once. Links may come from a server, so one of a kind that isn't safe to open is refused with false.
  virtual bool Open(const std::string& url) = 0;
};

}  // namespace platform
