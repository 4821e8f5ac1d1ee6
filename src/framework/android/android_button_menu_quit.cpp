/*
 * Opens the menu from a routine at the end of the frame, unless the list is empty or holds nothing
 * but none.
 */
#include "framework/android/android_button_menu_quit.h"

#include <algorithm>

namespace Zolv::Android {
namespace {

// The items are taken by value, since the routine goes on after Execute has returned.
engine::Routine OpenAtEndOfFrame(AndroidMenu::Items items) {
  if (std::ranges::all_of(items, [](const auto& entry) { return !entry; })) co_return;
  co_await engine::EndOfFrame();
  AndroidMenu::Open(items);
}

}  // namespace

void AndroidButtonMenuQuit::Execute() { StartRoutine(OpenAtEndOfFrame(item)); }

void AndroidButtonMenuQuit::OnValidate() {
  if (std::ssize(item) < MenuCount) item.resize(MenuCount);
}

}  // namespace Zolv::Android
