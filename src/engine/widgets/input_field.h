#pragma once

#include <string>

#include "engine/runtime/event.h"
#include "engine/widgets/control.h"
#include "engine/widgets/text.h"

namespace engine {

// One line of text to type into, in any script. A tap gives it the keyboard; a tap elsewhere takes that away.
class InputField : public Control {
 public:
  // The label is left-aligned and does not wrap. It slides within its parent, a Mask, to keep the caret in view.
  Ref<Text> label;
  Ref<Object> caret;  // A child of the label.
  Ref<Object> placeholder;
  int characterLimit = 0;  // 0 for none.
  Signal<> onSubmit;

  // Always valid UTF-8 without control characters.
  const std::string& Value() const { return value_; }
  void SetValue(std::string_view value);

  bool IsFocused() const { return focused_; }
  void Focus();

  void OnPointerDown(const Pointer& pointer) override;

 protected:
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  void Blur();
  void Type(const WindowEvent& event);
  void Insert(std::string_view text);
  size_t Previous(size_t offset) const;
  size_t Next(size_t offset) const;
  float WidthOf(std::string_view text) const;

  std::string value_;
  std::string composition_;
  size_t cursor_ = 0;  // In bytes.
  float scroll_ = 0;
  double lastEdit_ = 0;
  bool focused_ = false;
};

}  // namespace engine
