#pragma once

#include "engine/widgets/control.h"
#include "ui/kit/elements.h"

namespace ui {

// A plate that answers the control on its object: it darkens and sinks under a press, and pales when the control
// is not interactable.
class ButtonPlate : public Plate {
 public:
  // Sinks with the face. It and the labels in it follow the object's size.
  engine::Ref<engine::Object> content;

 protected:
  void OnCreate() override { control_ = Owner().Get<engine::Control>(); }
  void OnLateFrame() override;
  void OnPlace(engine::Placement& placement) const override;
  void OnPaint(engine::Painter& painter) const override;

 private:
  float Sink() const;

  engine::Ref<engine::Control> control_;
};

// A button as a builder gets it back.
struct ButtonView {
  engine::Object& object;
  engine::Button& control;
  ButtonPlate& plate;
  engine::Object& content;  // Put more of the face here.
  engine::Text* label = nullptr;
  engine::Image* icon = nullptr;

  // Actions run in the order they were added. The first form calls `method` for as long as `target` lives.
  template <class T, class Method, class... Arguments>
  ButtonView OnClick(T& target, Method method, Arguments... arguments) const {
    return OnClick(engine::Bind(target, method, arguments...));
  }
  ButtonView OnClick(engine::Action action) const;
};

namespace look {
inline constexpr Plate::Look Primary{theme::Accent, engine::Color::Clear(), theme::AccentShadow, 3};
inline constexpr Plate::Look Secondary{};
inline constexpr Plate::Look Bare{engine::Color::Clear(), engine::Color::Clear(), engine::Color::Clear(), 0};
}  // namespace look

// An empty face with the press sound, at least TouchSize to the finger. The others are made from it.
ButtonView Pressable(const Area& area, std::string name, const Plate::Look& look);

// A screen's one main action.
ButtonView PrimaryButton(const Area& area, std::string name, const Words& words);
ButtonView Button(const Area& area, std::string name, const Words& words);
// Words alone.
ButtonView LinkButton(const Area& area, std::string name, const Words& words, const TextLook& look = theme::Note);
// An icon alone.
ButtonView IconButton(const Area& area, std::string name, std::string_view icon, engine::Color color = theme::Ink);
// An icon on a disc as wide as the area, at its top. A caption goes below the disc, and belongs to the button.
ButtonView RoundButton(const Area& area, std::string name, std::string_view icon, const Words& caption = {});

// Makes a small control TouchSize to the finger.
void WidenTarget(engine::Object& object);

}  // namespace ui
