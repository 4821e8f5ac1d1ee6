#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/base/stored.h"

enum class Theme { Blue, Green, Red };

// The stored colour theme, and those who want to hear of a change.
class Global {
 public:
  // Shared, because a callback is told from the others by its address.
  using ThemeCallback = std::shared_ptr<const std::function<void(::Theme)>>;

  static inline const StoredInt ThemeKey{"Global.ThemeKey"};

  static ::Theme Theme();
  // Stores, flushes and tells everyone.
  static void SetTheme(::Theme theme);
  static void UpdateTheme();
  // A callback that is registered already moves to the end.
  static void RegisterTheme(ThemeCallback callback);

 private:
  static inline std::vector<ThemeCallback> registerTheme_;
};
