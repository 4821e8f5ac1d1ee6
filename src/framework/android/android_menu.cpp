/*
 * Turns the entries into four joined texts, in which the same position belongs to the same item.
 */
#include "framework/android/android_menu.h"

#include <fmt/format.h>

namespace Zolv::Android {

void AndroidMenu::Open(const Items& items) {
  const auto list = [&](auto textOf) {
    std::vector<std::string> texts;
    // Each list leaves out the same entries, which keeps the positions aligned.
    for (const std::optional<Item>& item : items) {
      if (item) texts.push_back(textOf(*item));
    }
    return fmt::to_string(fmt::join(texts, Split));
  };
  const auto label = [](const Item& item) { return item.text; };
  const auto icon = [](const Item& item) {
    // An item without an icon gives an empty field and still holds its place: if only the second
    // of two items has ic_dialog_alert, the text is "_17301543".
    return item.icon == R::drawable::none ? "" : std::to_string(static_cast<int>(item.icon));
  };
  const auto target = [](const Item& item) { return NameOf(item.target); };
  const auto method = [](const Item& item) { return item.method; };

  CallStatic("Show", {list(label), list(icon), list(target), list(method), std::string(Split)});
}

}  // namespace Zolv::Android
