#pragma once

#include <memory>
#include <mutex>

#include <SDL2/SDL.h>

#include "engine/draw/pixels.h"

namespace engine {

struct SdlDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(char* text) const { SDL_free(text); }
};

template <typename Handle>
using SdlPtr = std::unique_ptr<Handle, SdlDeleter>;

// A surface over pixels that stay somebody else's.
inline SdlPtr<SDL_Surface> SdlSurfaceOver(Pixel* pixels, PixelSize size, std::ptrdiff_t stride, Uint32 format) {
  return SdlPtr<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(pixels, size.width, size.height, 8 * sizeof(Pixel),
                                                                static_cast<int>(stride * sizeof(Pixel)), format));
}

// Keeps one of SDL's subsystems running. Video and audio start on different threads, which SDL does not allow at once.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : flag_(flag) {
    const std::lock_guard lock(mutex_);
    running_ = SDL_InitSubSystem(flag) == 0;
  }
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() {
    const std::lock_guard lock(mutex_);
    if (running_) SDL_QuitSubSystem(flag_);
    if (!SDL_WasInit(SDL_INIT_EVERYTHING)) SDL_Quit();
  }

  bool IsRunning() const { return running_; }

 private:
  static inline std::mutex mutex_;
  Uint32 flag_;
  bool running_ = false;
};

}  // namespace engine
