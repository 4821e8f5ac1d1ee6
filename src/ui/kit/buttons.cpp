/*
 * Builds the buttons of the kit, nearly all of the work being in Pressable. It puts a control, a
 * ButtonPlate and a content object on a node, and the other builders add words or an icon to that
 * content. From then on the plate reads the control's state for each frame and paint, so nobody
 * has to tell it about a press. Builders return a ButtonView by value, whose references point at
 * the same live objects.
 */
#include "ui/kit/buttons.h"

#include "engine/scene/stage.h"
#include "ui/sound/simple_button.h"

namespace ui {

using namespace engine;

namespace {

constexpr float LabelPadding = 8;

ButtonView Labelled(ButtonView button, const Words& words, const TextLook& look) {
  button.label = &Label(Area(button.content).Inset(LabelPadding, 2), "Text", words, look);
  return button;
}

// Lays a little ink over a face, which may be clear.
Color Shaded(Color face, float amount) {
  // Blending into a clear face would leave its alpha low, so the ink itself is shown, faintly.
  return face.a > 0 ? Lerp(face, theme::Ink, amount) : theme::Ink.WithAlpha(amount);
}

}  // namespace

void ButtonPlate::OnLateFrame() {
  if (!content) return;
  // With a lip of 3 the content rests at 1.5 and sinks to -1.5 under a press, together with the
  // face.
  content->localPosition.y = look.lipHeight / 2 - Sink();
  const Vec2 growth = Owner().size - content->size;
  if (growth == Vec2(0)) return;
  content->size = Owner().size;
  for (const auto& child : content->Children()) {
    // Labels grow by the same amount as the button, which keeps their padding. Other children,
    // such as icons, keep their size.
    if (child->Get<Text>()) child->size += growth;
  }
}

void ButtonPlate::OnPlace(Placement& placement) const {
  constexpr float LockedAlpha = 0.4f;
  if (control_ && !control_->interactable) placement.alpha *= LockedAlpha;
}

void ButtonPlate::OnPaint(Painter& painter) const {
  constexpr float PressShade = 0.13f, HoverShade = 0.04f;
  // The shading goes into a copy, so look stays as the builder set it.
  Look shown = look;
  if (control_ && control_->IsHovered())
    shown.face = Shaded(look.face, control_->IsPressed() ? PressShade : HoverShade);
  // A lip would show through a pale face.
  if (control_ && !control_->interactable) shown.lip = Color::Clear();
  Paint(painter, shown, Sink());
}

float ButtonPlate::Sink() const { return control_ && control_->IsPressed() ? look.lipHeight : 0; }

ButtonView ButtonView::OnClick(Action action) const {
  control.onClick.Add(std::move(action));
  return *this;
}

ButtonView Pressable(const Area& area, std::string name, const Plate::Look& look) {
  Object& object = Node(area, std::move(name));
  // Braces evaluate from left to right, so the control is there before the plate, whose OnCreate
  // looks it up.
  const ButtonView button{object, object.Add<engine::Button>(), object.Add<ButtonPlate>(), Node(object, "Content")};
  button.plate.look = look;
  button.plate.content = button.content;
  WidenTarget(object);
  // The sound is added first and so runs before the actions that callers add.
  return button.OnClick(object.Add<SimpleButton>(), &SimpleButton::OnPressed);
}

ButtonView PrimaryButton(const Area& area, std::string name, const Words& words) {
  const TextLook& text = area.height > theme::ButtonHeight ? theme::Action : theme::Title.In(theme::Card);
  return Labelled(Pressable(area, std::move(name), look::Primary), words, text);
}

ButtonView Button(const Area& area, std::string name, const Words& words) {
  return Labelled(Pressable(area, std::move(name), look::Secondary), words, theme::Strong);
}

ButtonView LinkButton(const Area& area, std::string name, const Words& words, const TextLook& look) {
  return Labelled(Pressable(area, std::move(name), look::Bare), words, look);
}

ButtonView IconButton(const Area& area, std::string name, std::string_view icon, Color color) {
  ButtonView button = Pressable(area, std::move(name), look::Bare);
  button.plate.look.cornerRadius = Round;
  button.icon = &Icon(button.content, icon, color);
  return button;
}

ButtonView RoundButton(const Area& area, std::string name, std::string_view icon, const Words& caption) {
  constexpr float CaptionHeight = 20, CaptionOverhang = 5;
  // CutTop shortens the area it is called on, so it works on a copy.
  ButtonView button = Pressable(Area(area).CutTop(area.width), std::move(name), look::Secondary);
  button.plate.look.cornerRadius = Round;
  button.icon = &Icon(button.content, icon, theme::Ink);
  if (!caption.IsEmpty()) {
    // Under a disc 60 wide the caption starts at 64 and spans from -5 to 65. Being a child of the
    // button, it is placed from the button's corner.
    const Area below(button.object, -CaptionOverhang, area.width + 4, area.width + 2 * CaptionOverhang, CaptionHeight);
    button.label = &Label(below, "Text", caption, theme::Caption);
  }
  return button;
}

void WidenTarget(Object& object) {
  const Vec2 shortfall = Vec2(theme::TouchSize) - object.size;
  if (shortfall.x > 0 || shortfall.y > 0) {
    // Half of what is missing goes to each side: a control 10 too narrow gets 5 left and right.
    // What is drawn keeps its size.
    object.Add<Collider>(Vec2{std::max(shortfall.x, 0.f), std::max(shortfall.y, 0.f)} / 2.f);
  }
}

}  // namespace ui
