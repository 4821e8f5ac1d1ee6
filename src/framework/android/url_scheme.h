#pragma once

#include <string>

#include "framework/android/android_base.h"

namespace Zolv::Android {

// Opens an address in whichever app handles it.
class UrlScheme : public AndroidBase<UrlScheme> {
 public:
  std::string_view ClassName() const override { return "com.zolvane.utility.UrlScheme"; }

  // Opens `url` with `add` escaped and appended; the plugin answers `sceneObject` with the message `methodName`.
  static void Open(const std::string& url, const std::string& add, const engine::Object* sceneObject,
                   const std::string& methodName);
};

}  // namespace Zolv::Android
