/*
 * Opens the SDL window, shows frames in it and turns SDL's events into the engine's. Frames are
 * drawn into the window's surface, or into a staging surface that is then copied there, and
 * normally only the rectangles that the compositor reports are sent to the screen. Sizes are kept
 * in pixels while SDL places windows and input in its own units, so Measure takes both again when
 * the size or display changes. PollEvent notes resizes and exposures, which the next Present acts
 * on.
 */
#include <cmath>
#include <csignal>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "engine/draw/compositor.h"
#include "engine/draw/rasterize.h"
#include "engine/runtime/window.h"
#include "engine/sdl/event_translator.h"
#include "engine/sdl/handles.h"

namespace engine {
namespace {

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

// Needs SDL's video running: before that SDL returns null, which a string_view cannot be made
// from.
std::string_view Driver() { return SDL_GetCurrentVideoDriver(); }

bool IsHeadless() { return Driver() == "dummy" || Driver() == "offscreen" || Driver() == "evdev"; }

void Configure() {
  // SDL turns these into its quit event, but only where it finds them neither handled nor ignored.
  if (!SDL_WasInit(SDL_INIT_EVENTS)) {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
  }
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

// The design's size, grown by quarters on a tall screen and shrunk to fit a short one.
PixelSize OpeningSize(PixelSize design) {
  constexpr float OrdinaryHeight = 1000;
  constexpr float TitleBar = 48;
  SDL_Rect screen{};
  if (IsHeadless() || SDL_GetDisplayUsableBounds(0, &screen) != 0) return design;
  // On a wide enough screen 1440 high this gives floor(5.76) / 4 = 1.25, and a design of 400 by
  // 800 opens at 500 by 1000. A height of 700 gives 1 here, and the title bar then limits the
  // scale to 652 / 800, so the window opens at 326 by 652.
  const float grown = std::max(1.f, std::floor(4 * screen.h / OrdinaryHeight) / 4);
  const float scale =
      std::min({grown, (screen.h - TitleBar) / design.height, static_cast<float>(screen.w) / design.width});
  return {static_cast<int>(std::lround(design.width * scale)), static_cast<int>(std::lround(design.height * scale))};
}

void SetIcon(SDL_Window* window, const Texture& icon) {
  constexpr PixelSize Size{128, 128};
  Bitmap bitmap = Rasterize(icon, Size);
  const auto surface = SdlSurfaceOver(bitmap.Row(0), Size, bitmap.Stride(), SDL_PIXELFORMAT_ARGB8888);
  // SDL takes the rows of an icon to follow each other without a gap, as those of a copy do.
  const SdlPtr<SDL_Surface> copy(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  SDL_SetWindowIcon(window, copy.get());
}

class SdlWindow final : public Window {
 public:
  explicit SdlWindow(const Options& options) {
    if (!video_.IsRunning()) Fail("there is no display");
    // SDL reads this hint from the environment too. A headless driver is accepted when asked for,
    // not when SDL fell back on it.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (IsHeadless() && !(asked && *asked)) {
      throw std::runtime_error("there is no display (SDL_VIDEODRIVER=dummy runs without one)");
    }
    // Left alone, SDL would load OpenGL only to copy our pixels. Other drivers have no other way to show them.
    if (IsHeadless() || Driver() == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    const PixelSize size = OpeningSize(options.designSize);
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) Fail("can't open a window");
    SDL_SetWindowMinimumSize(window_.get(), size.width / 4, size.height / 4);
    if (options.icon && !IsHeadless()) SetIcon(window_.get(), *options.icon);
    SDL_StopTextInput();
    Measure();
  }

  PixelSize Size() const override { return size_; }

  std::optional<WindowEvent> PollEvent() override {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      // Comes before the translation, so that the translator and Size already know the new size.
      if (event.type == SDL_WINDOWEVENT) Notice(event.window);
      if (std::optional<WindowEvent> translated = translator_.Translate(event)) return translated;
    }
    return std::nullopt;
  }

  void WaitForEvent(double seconds) override {
    if (!(seconds > 0)) return;
    constexpr double LongestWait = 3600;
    // Rounded up, so that 0.0004 s waits 1 ms instead of none. The limit keeps the number within
    // an int.
    const auto milliseconds = static_cast<int>(std::ceil(std::min(seconds, LongestWait) * 1000));
    if (!IsHeadless()) {
      // Given no event to fill, SDL leaves the one that came in the queue for PollEvent.
      SDL_WaitEventTimeout(nullptr, milliseconds);
      return;
    }
    // Without a display to wait on, SDL would wake every millisecond, though only a signal can come.
    constexpr int Nap = 20;
    // SDL_QuitRequested pumps the events, so a signal ends the wait within a nap; 50 ms pass as
    // 20, 20 and 10.
    for (int left = milliseconds; left > 0 && !SDL_QuitRequested(); left -= Nap) SDL_Delay(std::min(left, Nap));
  }

  void Present(const DrawList& frame) override {
    // Asked for on each frame, because a resize makes SDL's earlier surface invalid.
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (!surface) Fail("can't draw in the window");
    SDL_Surface& target = TargetFor(*surface);
    // Other pixel memory does not hold the last frame, so painting only what changed would leave
    // the rest wrong.
    if (std::exchange(paintedPixels_, target.pixels) != target.pixels) compositor_.Invalidate();
    const Surface canvas = Surface::Over(static_cast<Pixel*>(target.pixels), {target.w, target.h},
                                         target.pitch / static_cast<int>(sizeof(Pixel)));
    std::vector<SDL_Rect> rects;
    for (const PixelRect& painted : compositor_.Draw(frame, canvas)) {
      SDL_Rect& rect = rects.emplace_back(SDL_Rect{painted.left, painted.top, painted.Width(), painted.Height()});
      if (&target != surface) SDL_BlitSurface(&target, &rect, surface, &rect);
    }
    // What the screen showed may be lost, so the whole surface is sent again even where nothing
    // was painted.
    if (std::exchange(exposed_, false)) rects = {{0, 0, surface->w, surface->h}};
    if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size()));
  }

  void SetCaret(std::optional<Rect> caret) override {
    if (caret == caret_) return;
    if (caret) {
      // SDL wants window units: with 800 units over 1600 pixels the factor is 0.5, and a caret at
      // pixel 200 is at 100.
      const PixelRect units =
          PixelRect::Around(Rect::Between(caret->Min() * unitsPerPixel_, caret->Max() * unitsPerPixel_));
      const SDL_Rect rect{units.left, units.top, units.Width(), units.Height()};
      SDL_SetTextInputRect(&rect);
      if (!caret_) SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
      translator_.EndComposition();
    }
    caret_ = caret;
  }

 private:
  void Measure() {
    PixelSize units;
    SDL_GetWindowSize(window_.get(), &units.width, &units.height);
    SDL_GetWindowSizeInPixels(window_.get(), &size_.width, &size_.height);
    unitsPerPixel_ = static_cast<float>(units.width) / size_.width;
    translator_.SetWindowSize(Vec2(size_.width, size_.height), Vec2(units.width, units.height));
  }

  void Notice(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_EXPOSED) exposed_ = true;
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
      Measure();
      compositor_.Invalidate();
    }
  }

  // The window's own surface, unless that keeps its pixels in another way than we do.
  SDL_Surface& TargetFor(SDL_Surface& surface) {
    const Uint32 format = surface.format->format;
    // SDL's RGB888 also takes 32 bits a pixel, with the colours placed as in ARGB8888 and the top
    // byte unused.
    if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) return surface;
    if (!staging_ || staging_->w != surface.w || staging_->h != surface.h) {
      staging_.reset(
          SDL_CreateRGBSurfaceWithFormat(0, surface.w, surface.h, 8 * sizeof(Pixel), SDL_PIXELFORMAT_RGB888));
      if (!staging_) Fail("can't draw in the window");
    }
    return *staging_;
  }

  // Declared first, so that it is started before the window is made and destroyed after it.
  Subsystem video_{SDL_INIT_VIDEO};
  SdlPtr<SDL_Window> window_;
  SdlPtr<SDL_Surface> staging_;
  Compositor compositor_;
  EventTranslator translator_;
  PixelSize size_;
  float unitsPerPixel_ = 1;
  void* paintedPixels_ = nullptr;
  bool exposed_ = false;
  std::optional<Rect> caret_;
};

}  // namespace

// Configure comes first, because SDL looks at the signal handlers when the constructor starts it.
std::unique_ptr<Window> Window::Open(const Options& options) {
  Configure();
  return std::make_unique<SdlWindow>(options);
}

}  // namespace engine
