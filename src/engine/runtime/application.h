#pragma once

#include <string_view>

#include "engine/draw/color.h"
#include "engine/geometry.h"
#include "engine/runtime/signal.h"

namespace engine {

// The running program as a whole.
class Application {
 public:
  // False during OnValidate, which stands in for a scene editor.
  static bool IsPlaying();

  static bool IsDevelopmentBuild();
  static void SetDevelopmentBuild(bool development);

  static PixelSize ScreenSize();

  // Ends the program in good order once this frame is over.
  static void Quit();

  // Stops in the debugger, when one is attached.
  static void Break();
};

// Runs `callback` on the main thread early in the next frame. Any thread may call this.
void Post(Action callback);

// Draws a line between two points of the world, above everything, for this frame and `seconds` more.
void DrawDebugLine(Vec3 from, Vec3 to, Color color, float seconds);

}  // namespace engine
