/*
 * Edits one line of UTF-8 text and keeps its label, caret and placeholder in step with it. OnFrame
 * passes typed events to Type, which edits value_ at cursor_, and OnLateFrame lays out the result,
 * with an open composition shown at the caret but not yet part of the value. New text enters
 * through Insert, which filters it, while Previous and Next keep the cursor on character
 * boundaries.
 */
#include "engine/widgets/input_field.h"

#include <cmath>

#include <utf8cpp/utf8.h>

#include "engine/input/input.h"
#include "engine/runtime/time.h"

namespace engine {
namespace {

constexpr double BlinkPeriod = 1.06;

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }
bool IsControl(char32_t character) { return character < 0x20 || (character >= 0x7F && character < 0xA0); }

}  // namespace

void InputField::SetValue(std::string_view value) {
  value_.clear();
  cursor_ = 0;
  Insert(value);
}

void InputField::Focus() {
  focused_ = true;
  lastEdit_ = Time::Real();
}

void InputField::OnPointerDown(const Pointer& pointer) {
  Control::OnPointerDown(pointer);
  if (!interactable) return;
  Focus();
  const Object& line = label->Owner();
  // The label itself is shifted by the scroll, so its own coordinates need no correction for it.
  const float x = line.ToWorld().Inverse().Point(pointer.position).x - line.LocalRect().x;
  const auto xOf = [&](size_t offset) { return WidthOf(std::string_view(value_).substr(0, offset)); };
  // The cursor passes a character when the tap is right of its middle: for one from 10 to 20, a
  // tap at 14 lands before it and one at 16 after it.
  cursor_ = 0;
  while (cursor_ < value_.size() && (xOf(cursor_) + xOf(Next(cursor_))) / 2 < x) cursor_ = Next(cursor_);
}

void InputField::OnFrame() {
  if (Input::PointerDown() && !IsHovered()) Blur();
  for (const WindowEvent& event : Input::Typing()) {
    if (focused_) Type(event);
  }
}

void InputField::OnLateFrame() {
  const std::string beforeCaret = value_.substr(0, cursor_) + composition_;
  label->text = beforeCaret + value_.substr(cursor_);
  if (placeholder) placeholder->SetActive(label->text.empty());

  Object& line = label->Owner();
  const float room = line.size.x - caret->size.x, caretX = WidthOf(beforeCaret);
  // With 100 of room and the caret at 150, a scroll of 0 becomes 50. The outer limit takes back
  // scroll that would leave blank space after a shortened text.
  scroll_ = std::min(std::clamp(scroll_, caretX - room, caretX), std::max(0.f, WidthOf(label->text) - room));
  line.localPosition.x = -scroll_;
  caret->localPosition.x = line.LocalRect().x + caretX + caret->size.x / 2;
  caret->SetActive(focused_ && std::fmod(Time::Real() - lastEdit_, BlinkPeriod) < BlinkPeriod / 2);
  if (focused_) Input::WantText(caret->ToWorld().Bounds(caret->LocalRect()));
}

void InputField::OnDisable() {
  Control::OnDisable();
  Blur();
}

void InputField::Blur() {
  focused_ = false;
  // A composition still open becomes text instead of being lost.
  Insert(std::exchange(composition_, {}));
}

void InputField::Type(const WindowEvent& event) {
  lastEdit_ = Time::Real();
  if (event.type == WindowEvent::Type::Composition) {
    composition_ = utf8::replace_invalid(event.text);
  } else if (event.type == WindowEvent::Type::Text) {
    composition_.clear();
    Insert(event.text);
  }
  // While an input method is composing, the keys are its own.
  if (!composition_.empty()) return;

  switch (event.key) {
    case KeyCode::Paste: Insert(event.text); break;
    case KeyCode::Left: cursor_ = Previous(cursor_); break;
    case KeyCode::Right: cursor_ = Next(cursor_); break;
    case KeyCode::Home: cursor_ = 0; break;
    case KeyCode::End: cursor_ = value_.size(); break;
    case KeyCode::Delete: value_.erase(cursor_, Next(cursor_) - cursor_); break;
    case KeyCode::Backspace: {
      const size_t end = std::exchange(cursor_, Previous(cursor_));
      value_.erase(cursor_, end - cursor_);
      break;
    }
    case KeyCode::Enter: onSubmit(); break;
    case KeyCode::Escape:
    case KeyCode::None: break;
  }
}

void InputField::Insert(std::string_view text) {
  auto length = utf8::distance(value_.begin(), value_.end());
  std::string accepted;
  for (const char32_t character : utf8::utf8to32(utf8::replace_invalid(text))) {
    if (IsControl(character)) continue;
    // The limit counts characters, not bytes. With a limit of 5 and 3 present, inserting abcd adds
    // ab.
    if (characterLimit > 0 && length++ >= characterLimit) break;
    utf8::append(character, accepted);
  }
  value_.insert(cursor_, accepted);
  cursor_ += accepted.size();
}

size_t InputField::Previous(size_t offset) const {
  while (offset > 0 && IsContinuation(value_[--offset])) {
  }
  return offset;
}

// At the end it returns the offset unchanged, so Delete erases nothing there.
size_t InputField::Next(size_t offset) const {
  while (offset < value_.size() && IsContinuation(value_[++offset])) {
  }
  return offset;
}

float InputField::WidthOf(std::string_view text) const { return MeasureText(text, label->style.font); }

}  // namespace engine
