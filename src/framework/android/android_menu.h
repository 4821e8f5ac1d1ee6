#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/android/android_base.h"
#include "framework/android/r.h"

namespace Zolv::Android {

// The device's own option menu.
class AndroidMenu : public AndroidBase<AndroidMenu> {
 public:
  // When it is picked, `target` gets the message `method`. None of the three texts may hold Split.
  struct Item {
    std::string text;
    R::drawable icon = R::drawable::none;
    engine::Ref<engine::Object> target;
    std::string method;
  };
  // Entries that are none are left out of the menu.
  using Items = std::vector<std::optional<Item>>;

  std::string_view ClassName() const override { return "com.zolvane.utility.MenuActivity"; }

  static void Open(const Items& items);
};

}  // namespace Zolv::Android
