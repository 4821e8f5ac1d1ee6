#pragma once

#include <string>
#include <utility>

#include "platform/link_opener.h"

namespace desktop {

// Opens web links in the user's browser, and a "market://" link as the store page when there is one. Refuses the rest.
class Browser final : public platform::LinkOpener {
 public:
  // `launcher` is started with the link as its one argument; no shell reads it.
  explicit Browser(std::string storePage, std::string launcher = "xdg-open")
      : storePage_(std::move(storePage)), launcher_(std::move(launcher)) {}

  bool Open(const std::string& url) override;

 private:
  std::string storePage_;
  std::string launcher_;
};

}  // namespace desktop
