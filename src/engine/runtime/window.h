#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/draw/draw_list.h"
#include "engine/runtime/event.h"

namespace engine {

// Where frames are shown and events come from.
class Window {
 public:
  struct Options {
    std::string title;
    PixelSize designSize;
    Sprite icon;
  };

  // A resizable window in the design's proportions, no taller than the screen. From here on SIGINT and SIGTERM
  // arrive as Quit events. Throws when there is no display, unless SDL_VIDEODRIVER asks for none.
  static std::unique_ptr<Window> Open(const Options& options);

  virtual ~Window() = default;

  virtual PixelSize Size() const = 0;
  virtual std::optional<WindowEvent> PollEvent() = 0;
  // Sleeps until there is an event to poll, or for `seconds` at most.
  virtual void WaitForEvent(double seconds) = 0;
  // Draws and shows what differs from the frame before. Call it for an unchanged frame too: that costs next to
  // nothing, and is when what has come to rest is sharpened and an uncovered window is repaired.
  virtual void Present(const DrawList& frame) = 0;
  // Text arrives only while there is a caret, given in pixels so that an input method can open beside it.
  virtual void SetCaret(std::optional<Rect> caret) = 0;
};

// Draws a frame without a window and writes it as a PNG file. Throws when it can't be written.
void SavePicture(const DrawList& frame, PixelSize size, const std::string& path);

}  // namespace engine
