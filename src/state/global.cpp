/*
 * Keeps the theme as a stored number and hands the checked value to the registered callbacks.
 */
#include "state/global.h"

Theme Global::Theme() {
  const auto stored = static_cast<::Theme>(ThemeKey());
  // A stored 7 or -1 reads as Blue.
  return stored >= Theme::Blue && stored <= Theme::Red ? stored : Theme::Blue;
}

void Global::SetTheme(::Theme theme) {
  ThemeKey.Set(static_cast<int>(theme));
  FlushStore();
  // Callbacks get the theme read back from the store, so it must be set first.
  UpdateTheme();
}

void Global::UpdateTheme() {
  // A callback may register another.
  for (const ThemeCallback& callback : std::vector(registerTheme_)) (*callback)(Theme());
}

void Global::RegisterTheme(ThemeCallback callback) {
  std::erase(registerTheme_, callback);
  if (callback) registerTheme_.push_back(std::move(callback));
}
