/*
 * Assembles the controls that hold a value: toggles in three guises, a slider, a dropdown, a text
 * field and scroll views. Each builder makes a node, adds the engine's control and then the parts
 * that show its state, handing those parts to the control or to a ToggleFace. The toggles share
 * AddToggle, and differ in what they give the face as its chosen look. A dropdown's list does not
 * exist until it is opened, when BuildList makes it as a screen of its own.
 */
#include "ui/kit/controls.h"

#include "engine/runtime/time.h"
#include "engine/scene/stage.h"
#include "ui/kit/buttons.h"
#include "ui/kit/dialog.h"
#include "ui/kit/page.h"
#include "ui/sound/simple_button.h"

namespace ui {

using namespace engine;

namespace {

constexpr float FieldCorner = 11;
constexpr float FieldPadding = 16;
constexpr float WellPadding = 3;
constexpr Plate::Look FieldLook{.lipHeight = 0, .cornerRadius = FieldCorner};

// Fades a toggle's chosen look in and out, and slides its knob if it has one.
class ToggleFace : public Component, public PointerHandler {
 public:
  // The chosen look lies over the plain one, and its alpha is also the progress of the animation.
  // It must be set before the first late frame, which reads it unchecked.
  Ref<CanvasGroup> chosen;
  Ref<Object> knob;
  float knobTravel = 0;

  void OnClick(const Pointer&) override { Owner().Get<SimpleButton>()->OnPressed(); }

 protected:
  // Each time the object is enabled, the next late frame jumps to the toggle's state instead of
  // fading.
  void OnEnable() override { settled_ = false; }

  void OnLateFrame() override {
    constexpr float FadeSeconds = 0.1f;
    // What a screen sets while it starts is simply there.
    const float step = std::exchange(settled_, true) ? Time::UnscaledDelta() / FadeSeconds : 1;
    // A frame of 0.02 seconds moves the alpha by 0.2, so a fade takes five of them. A step of 1
    // reaches either end at once.
    chosen->alpha = std::clamp(chosen->alpha + (Owner().Get<Toggle>()->IsOn() ? step : -step), 0.f, 1.f);
    // With a travel of 20 the knob goes from -10 to 10 around the middle.
    if (knob) knob->localPosition.x = (chosen->alpha - 0.5f) * knobTravel;
  }

 private:
  bool settled_ = false;
};

// A thumb at the right edge of a scroll view, for as long as there is more to see.
class ScrollThumb : public Component {
 public:
  Ref<ScrollView> view;

 protected:
  void OnPaint(Painter& painter) const override {
    constexpr float Width = 3, Inset = 4;
    const float travel = view->Travel().y;
    // Content that fits needs no thumb.
    if (travel <= 0) return;
    const Rect track = Owner().LocalRect().Grown(-Inset);
    // The thumb is to the track as the visible part is to the whole: a track of 400 with 400 more
    // to scroll gives 200. Very long content would make it tiny, hence the lower bound.
    const float length = std::max(track.height * track.height / (track.height + travel), theme::TouchSize);
    // Position 0 is the bottom and 1 the top. The clamp keeps the thumb on its track when the
    // content is pulled past an end.
    const float bottom = track.y + (track.height - length) * std::clamp(view->NormalizedPosition().y, 0.f, 1.f);
    painter.DrawAt({track.Max().x - Width, bottom, Width, length}, BoxFigure{{Width, length}, Round},
                   theme::FaintInk.WithAlpha(0.6f));
  }
};

ToggleFace& AddToggle(const Area& area, std::string name, float cornerRadius) {
  Object& object = Node(area, std::move(name));
  // The toggle goes on before the plate, which looks for its control when created.
  object.Add<Toggle>();
  // ToggleFace fetches this on a click to play the sound.
  object.Add<SimpleButton>();
  Plate::Look& plate = object.Add<ButtonPlate>().look;
  plate = look::Bare;
  plate.cornerRadius = cornerRadius;
  WidenTarget(object);
  return object.Add<ToggleFace>();
}

Object& BuildList(Dropdown& dropdown) {
  constexpr float Padding = 6, RowHeight = theme::TouchSize;
  Object& list = Screen("DropdownList");
  list.sortingOrder = theme::order::Popup;
  // The list's screen is itself a button, so a press beside the rows closes it.
  list.Add<engine::Button>().onClick.Add(Bind(dropdown, &Dropdown::Close));
  list.Add<BackKey>(Bind(dropdown, &Dropdown::Close));

  // Over its box, with the chosen row under the pointer where the screen allows.
  const Rect box = dropdown.Owner().ToWorld().Bounds(dropdown.Owner().LocalRect());
  const float height = RowHeight * dropdown.options.size() + 2 * Padding;
  // The first part is the distance from the top of the screen to the top of the box. For the
  // chosen row to land there, the list starts higher by the rows before it and the padding.
  const float wanted = list.size.y / 2 - box.Max().y - RowHeight * dropdown.Value() - Padding;
  // The margin at the top wins over the one at the bottom when a list is too tall for both.
  const float top = std::max(theme::Margin, std::min(wanted, Body(list).height - theme::Margin - height));
  // The box is measured from the middle of the screen, the area from its left edge.
  const Area area(list, list.size.x / 2 + box.x, top, box.width, height);
  Panel(area.Moved(0, 5), "Shadow", theme::Shadow, theme::Corner).softness = 12;

  Area rows = Area(Card(area, "Rows")).Inset(Padding);
  for (int i = 0; i < std::ssize(dropdown.options); ++i) {
    const bool chosen = i == dropdown.Value();
    const ButtonView row = Pressable(rows.CutTop(RowHeight), "Option" + std::to_string(i), look::Bare);
    row.plate.look.cornerRadius = FieldCorner;
    row.OnClick(dropdown, &Dropdown::Choose, i);
    // With the list's own padding this makes 6 + 10 = 16, the same as in the closed box, so the
    // words line up with the caption.
    Area line = Area(row.content).Inset(FieldPadding - Padding, 0);
    // The tick takes its slice first, and the label gets what is left.
    if (chosen) Icon(line.CutRight(IconSize), "Check", theme::Accent, 20);
    Label(line, "Text", dropdown.options[i], (chosen ? theme::Strong.In(theme::Accent) : theme::Body).Left());
  }
  return list;
}

}  // namespace

std::vector<Ref<Toggle>> ChoiceRow(const Area& area, std::string name, const std::vector<Choice>& choices) {
  Object& well = ChoiceWell(area, std::move(name));
  well.Add<ToggleGroup>();
  std::vector<Ref<Toggle>> toggles;
  for (const Choice& choice : choices) {
    // The toggles made so far give the index of the next slot.
    ToggleFace& face = AddToggle(ChoiceSlot(well, std::ssize(toggles), std::ssize(choices)), choice.name, FieldCorner);
    Label(Area(face.Owner()).Inset(2, 0), "Text", choice.words, theme::Caption);
    // The pill repeats the words in its own colours over the plain label, so fading it in changes
    // both.
    face.chosen = ChosenPill(face.Owner(), "Chosen", choice.words).Add<CanvasGroup>();
    toggles.emplace_back(face.Owner().Get<Toggle>());
  }
  return toggles;
}

Object& ChoiceWell(const Area& area, std::string name) {
  return Panel(area, std::move(name), theme::Well, FieldCorner + WellPadding / 2).Owner();
}

Area ChoiceSlot(Object& well, int index, int count) { return Area(well).Inset(WellPadding).Column(index, count, 0); }

Object& ChosenPill(const Area& slot, std::string name, const Words& words) {
  Object& pill = Panel(slot, std::move(name), theme::Ink, FieldCorner - 1).Owner();
  Label(Area(pill).Inset(2, 0), "Text", words, theme::Caption.Bold().In(theme::Card));
  return pill;
}

Toggle& CheckBox(const Area& area, std::string name) {
  constexpr float Side = 25, Corner = 7;
  ToggleFace& face = AddToggle(area, std::move(name), FieldCorner);
  const Area box = Area(face.Owner()).Centered(Side, Side);
  Image& empty = Panel(box, "Box", theme::Card, Corner);
  empty.borderWidth = 1.5f;
  empty.borderColor = theme::FaintInk;
  Object& checked = Panel(box, "Chosen", theme::Ink, Corner).Owner();
  // The tick is a child of the box, and so fades with its group.
  Icon(checked, "Check", theme::Card, 19);
  face.chosen = checked.Add<CanvasGroup>();
  return *face.Owner().Get<Toggle>();
}

Toggle& Switch(const Area& area, std::string name) {
  constexpr float Width = 48, Height = 28, Knob = 22;
  ToggleFace& face = AddToggle(area, std::move(name), FieldCorner);
  const Area track = Area(face.Owner()).Centered(Width, Height);
  Panel(track, "Track", theme::Hairline, Round);
  face.chosen = Panel(track, "Chosen", theme::Ink, Round).Owner().Add<CanvasGroup>();
  face.knob = Panel(track.Centered(Knob, Knob), "Knob", theme::Card, Round).Owner();
  // The knob's centre moves 20 in all, which leaves the knob of 22 a rim of 3 at either end of the
  // track.
  face.knobTravel = Width - Height;
  return *face.Owner().Get<Toggle>();
}

Slider& SliderBar(const Area& area, std::string name) {
  constexpr float Thickness = 6, Knob = 26;
  // The handle's centre runs to the very ends of the bar, so half a knob is kept free on each
  // side. The collider gives that strip back to the finger.
  Object& object = Node(area.Inset(Knob / 2, 0), std::move(name));
  object.Add<Collider>(Vec2{Knob / 2, 0});
  const Area track = Area(object).Centered(object.size.x, Thickness);
  Panel(track, "Track", theme::Hairline, Round);

  Slider& slider = object.Add<Slider>();
  slider.fill = Panel(track, "Fill", theme::Accent, Round);
  Image& knob = Panel(track.Centered(Knob, Knob), "Handle", theme::Card, Round);
  knob.borderWidth = 3;
  knob.borderColor = theme::Accent;
  slider.handle = knob.Owner();
  return slider;
}

Dropdown& DropdownBox(const Area& area, std::string name, std::vector<std::string> options) {
  Object& object = Node(area, std::move(name));
  Dropdown& dropdown = object.Add<Dropdown>();
  object.Add<ButtonPlate>().look = FieldLook;
  object.Add<SimpleButton>();
  Area line = Area(object).Inset(FieldPadding, 0);
  Icon(line.CutRight(IconSize), "Down", theme::Ink);
  dropdown.caption = Label(line, "Text", "", theme::Strong.Left());
  dropdown.options = std::move(options);
  // This runs on opening, so the list shows the options and value of that moment.
  dropdown.buildList = [](Dropdown& opened) -> Object& {
    opened.Owner().Get<SimpleButton>()->OnPressed();
    return BuildList(opened);
  };
  return dropdown;
}

InputField& TextField(const Area& area, std::string name, const Words& placeholder, int characterLimit) {
  Object& object = Node(area, std::move(name));
  object.Add<Plate>().look = {theme::Paper, theme::FaintInk, {}, 0, FieldCorner};
  // The mask cuts off text that is longer than the field, as the label does not wrap.
  Object& window = Node(Area(object).Inset(FieldPadding, 0), "Window").Add<Mask>().Owner();

  InputField& field = object.Add<InputField>();
  field.characterLimit = characterLimit;
  field.label = Label(window, "Text", "", theme::Body.Left());
  field.label->style.wrap = false;
  field.label->style.minSize = 0;
  field.caret = Panel(Area(field.label->Owner()).Centered(2, 22), "Caret", theme::Accent).Owner();
  field.placeholder = Label(window, "Placeholder", placeholder, theme::Body.Left().In(theme::FaintInk)).Owner();
  return field;
}

ScrollView& ScrollArea(const Area& area, std::string name, float contentHeight) {
  Object& object = Node(area, std::move(name));
  ScrollView& view = object.Add<ScrollView>();
  view.content = object.AddChild("Content");
  // Fit works out the position from the pivot, so the pivot has to be set first. At the top edge,
  // it keeps the start of the content in place if the height changes.
  view.content->pivot = {0.5f, 1};
  Fit(*view.content, Area(object).CutTop(contentHeight));
  // Added after the content, the thumb is drawn over it.
  Node(object, "Thumb").Add<ScrollThumb>().view = view;
  return view;
}

Area ScrollWithinMargins(const Area& area, std::string name, float contentHeight) {
  // A negative inset widens the view by a margin on each side. The content is then inset by as
  // much, so it lines up with the area given while the thumb sits out in the margin.
  const ScrollView& view = ScrollArea(area.Inset(-theme::Margin, 0), std::move(name), contentHeight);
  return Area(*view.content).Inset(theme::Margin, 0);
}

}  // namespace ui
