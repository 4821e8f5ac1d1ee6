#pragma once

#include <vector>

#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "ui/kit/elements.h"

namespace ui {

struct Choice {
  std::string name;
  Words words;
};

// A choice of one, side by side in a well. The toggles come back in the order given, all off.
std::vector<engine::Ref<engine::Toggle>> ChoiceRow(const Area& area, std::string name,
                                                   const std::vector<Choice>& choices);

// The look of a chosen and of an unchosen entry of such a row, for rows that are not made of toggles.
engine::Object& ChoiceWell(const Area& area, std::string name);
Area ChoiceSlot(engine::Object& well, int index, int count);
engine::Object& ChosenPill(const Area& slot, std::string name, const Words& words);

// These two are drawn in the middle of the area, all of which takes the tap.
engine::Toggle& CheckBox(const Area& area, std::string name);
engine::Toggle& Switch(const Area& area, std::string name);

engine::Slider& SliderBar(const Area& area, std::string name);

engine::Dropdown& DropdownBox(const Area& area, std::string name, std::vector<std::string> options);

engine::InputField& TextField(const Area& area, std::string name, const Words& placeholder, int characterLimit);

// A window onto `content`, which is as wide as the area and hangs from its top. Its size may change later.
engine::ScrollView& ScrollArea(const Area& area, std::string name, float contentHeight);
// The same for an area with room at its sides, where the bar then runs. Gives the place for the content.
Area ScrollWithinMargins(const Area& area, std::string name, float contentHeight);

}  // namespace ui
