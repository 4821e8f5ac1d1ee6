#pragma once

#include <memory>

#include "engine/draw/color.h"

// Looks at the X display from outside, as a player does. Throws when there is none.
class ScreenWatcher {
 public:
  ScreenWatcher();
  ~ScreenWatcher();

  // Until the colour is, or is no longer, on the line down the middle of the screen. Throws after ten seconds.
  void WaitFor(engine::Color color) const { WaitUntilShown(color, true); }
  void WaitForEndOf(engine::Color color) const { WaitUntilShown(color, false); }

 private:
  struct Connection;

  void WaitUntilShown(engine::Color color, bool shown) const;

  std::unique_ptr<Connection> connection_;
};
