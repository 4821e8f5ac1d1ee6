/*
 * Keeps the choice within the options and closes the open list once a choice is made.
 */
#include "engine/widgets/dropdown.h"

namespace engine {

void Dropdown::SetValue(int value) {
  // The upper limit is applied first, so that with no options -1 still becomes 0.
  value = std::max(0, std::min(value, static_cast<int>(options.size()) - 1));
  if (value != std::exchange(value_, value)) onValueChanged(value);
}

void Dropdown::Choose(int value) {
  SetValue(value);
  Close();
}

void Dropdown::Close() {
  if (const Ref<Object> list = std::exchange(list_, nullptr)) list->Destroy();
}

void Dropdown::Activate() {
  if (!IsOpen()) list_ = buildList(*this);
}

void Dropdown::OnLateFrame() {
  if (caption && value_ < std::ssize(options)) caption->text = options[value_];
}

void Dropdown::OnDisable() {
  Control::OnDisable();
  Close();
}

}  // namespace engine
