/*
 * Waits for a colour to appear on the screen or to leave it, by polling the X display. Each look
 * copies a column one pixel wide from the middle of the root window and compares its pixels with
 * the colour. The connection is opened once, in the constructor, and serves all the looks.
 */
#include "game/screen_watcher.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/draw/pixels.h"

// Last, because it takes many common words for macros.
#include <X11/Xutil.h>

using namespace std::chrono_literals;

struct ScreenWatcher::Connection {
  bool Shows(engine::Color color) const {
    constexpr engine::Pixel Rgb = 0xFFFFFF;
    // Only red, green and blue are compared, so the top byte of either pixel doesn't matter.
    const engine::Pixel wanted = engine::Premultiplied(color) & Rgb;
    Screen* screen = XDefaultScreenOfDisplay(display.get());
    XImage* line = XGetImage(display.get(), screen->root, screen->width / 2, 0, 1, screen->height, AllPlanes, ZPixmap);
    bool found = false;
    for (int y = 0; y < line->height; ++y) found |= (XGetPixel(line, 0, y) & Rgb) == wanted;
    XDestroyImage(line);
    return found;
  }

  // When the display can't be opened this holds null, for which the deleter isn't called; the
  // watcher's constructor then throws.
  std::unique_ptr<Display, decltype(&XCloseDisplay)> display{XOpenDisplay(nullptr), XCloseDisplay};
};

ScreenWatcher::ScreenWatcher() : connection_(std::make_unique<Connection>()) {
  if (!connection_->display) throw std::runtime_error("there is no X display");
}

ScreenWatcher::~ScreenWatcher() = default;

void ScreenWatcher::WaitUntilShown(engine::Color color, bool shown) const {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  // Looks before it checks the time, so a change found by a late look still counts.
  while (connection_->Shows(color) != shown) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the screen never changed");
    std::this_thread::sleep_for(500us);
  }
}
