/*
 * Reads the screen size from the plugin's text answer and hands it view modes by number.
 */
#include "framework/android/screen.h"

#include "core/text/fields.h"

namespace Zolv::Android {

Point Screen::Size() {
  if (!ExistAndroidJavaObject()) return Point::Zero();
  const std::string answer = CallStatic<JavaString>("getFullScreenSize").value_or("");
  // An answer of "1080_1920" gives {1080, 1920}. If either part is missing or is no number, the
  // whole size is zero, and parts after the second are ignored.
  const std::vector<std::string_view> parts = SplitFields(answer, Split.front());
  if (parts.size() < 2) return Point::Zero();
  const std::optional<int> width = ParseNumber(parts[0]);
  const std::optional<int> height = ParseNumber(parts[1]);
  return width && height ? Point{*width, *height} : Point::Zero();
}

void Screen::SetSystemUiVisibility(View view) {
  if (ExistAndroidJavaObject()) CallStatic("setSystemUiVisibility", {static_cast<int>(view)});
}

}  // namespace Zolv::Android
