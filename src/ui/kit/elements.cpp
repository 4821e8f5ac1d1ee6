/*
 * Makes the basic pieces that the rest of the kit is put together from: labels, shapes, pictures,
 * icons and plates. The builders place a node in the given area, add a component to it and return
 * it for further changes. Two small components do the work that recurs every frame, spacing the
 * texts of a row and turning a spinner. HeightOf serves callers that must size something before
 * its label exists.
 */
#include "ui/kit/elements.h"

#include <cmath>

#include "engine/input/handlers.h"
#include "engine/runtime/resources.h"
#include "engine/runtime/time.h"
#include "engine/scene/stage.h"
#include "framework/localize/text_localize.h"

namespace ui {

using namespace engine;

namespace {

// Lines the shown texts up from 0, then moves them all back by half the total. Widths of 40 and 20
// give centres at 20 and 56 and a total of 66, so they end at -13 and 23. Every shown child needs
// a Text.
class RowOfTexts : public Component {
 protected:
  void OnLateFrame() override {
    constexpr float Space = 6;
    // Cancels the space that the loop puts before the first text.
    float width = -Space;
    for (const auto& child : Owner().Children()) {
      if (!child->IsActiveSelf()) continue;
      const float childWidth = child->Get<Text>()->Layout().size.x;
      child->localPosition.x = width + Space + childWidth / 2;
      width += Space + childWidth;
    }
    for (const auto& child : Owner().Children()) {
      if (child->IsActiveSelf()) child->localPosition.x -= width / 2;
    }
  }
};

class Turning : public Component {
 protected:
  void OnFrame() override {
    constexpr float DegreesPerSecond = 360;
    // Unscaled time keeps the spinner turning while the game's time is slowed or stopped.
    Owner().localEulerAngles.z -= DegreesPerSecond * Time::UnscaledDelta();
  }
};

}  // namespace

std::string Words::Text() const { return key == LocalizeManager::KEY::None ? text : LocalizeManager::Get(key); }

Text& Label(const Area& area, std::string name, const Words& words, const TextLook& look) {
  Object& object = Node(area, std::move(name));
  Text& label = object.Add<Text>();
  label.text = words.Text();
  label.color = look.color;
  label.style = {
      .font = look.font, .align = look.align, .verticalAlign = look.verticalAlign, .minSize = theme::SmallestFont};
  // Only a key follows the language. A fixed text gets no TextLocalize, so callers can set it
  // later themselves.
  if (words.key != LocalizeManager::KEY::None) object.Add<TextLocalize>(words.key);
  return label;
}

Text& Phrase(Object& parent, std::string name, const Words& words) {
  Text& phrase = Label(parent, std::move(name), words, theme::Body);
  phrase.SetEnabled(false);
  return phrase;
}

Object& TextRow(const Area& area, std::string name) { return Node(area, std::move(name)).Add<RowOfTexts>().Owner(); }

float HeightOf(const Words& words, const TextLook& look, float width) {
  constexpr float Endless = 1e6f;
  // With endless height the text wraps at the width but is not squeezed. Rounding up, say 37.2 to
  // 38, keeps the label from being a fraction too low. Empty words give 0, by which dialogs drop
  // the gap as well.
  return words.IsEmpty() ? 0 : std::ceil(LayOutText(words.Text(), {.font = look.font}, {width, Endless})->size.y);
}

Image& Panel(const Area& area, std::string name, Color color, float cornerRadius) {
  Image& panel = Node(area, std::move(name)).Add<Image>();
  panel.color = color;
  panel.cornerRadius = cornerRadius;
  return panel;
}

Image& Divider(const Area& area) {
  // A square area gets an upright line, since only a greater width makes a level one.
  const Area line = area.width > area.height ? area.Centered(area.width, 1) : area.Centered(1, area.height);
  return Panel(line, "Divider", theme::Hairline);
}

Image& Picture(const Area& area, std::string name, std::string_view picture) {
  Image& image = Node(area, std::move(name)).Add<Image>();
  image.sprite = Resources::LoadSprite("Pictures/" + std::string(picture));
  // Without a sprite the image would show as a plain coloured box.
  if (!image.sprite) image.color = Color::Clear();
  return image;
}

Image& Icon(const Area& area, std::string_view icon, Color color, float size) {
  Image& image = Panel(area.Centered(size, size), "Icon", color);
  image.sprite = IconSprite(icon);
  return image;
}

Sprite IconSprite(std::string_view icon) { return Resources::LoadSprite("Icons/" + std::string(icon)); }

Image& Spinner(const Area& area, Color color) {
  Image& icon = Icon(area, "Spinner", color, SpinnerSize);
  icon.Owner().Add<Turning>();
  return icon;
}

// Lip and face are the same size, each lower than the object by lipHeight. With an object 52 high
// and a lip of 4, both are 48 high and the face sits 4 above the lip; a sink of 3 leaves 1. At a
// sink of 4 the face hides the lip, which is then not drawn.
void Plate::Paint(Painter& painter, const Look& shown, float sink) const {
  const Rect whole = Owner().LocalRect();
  const Rect lip{whole.x, whole.y, whole.width, whole.height - shown.lipHeight};
  const Rect face{lip.x, lip.y + shown.lipHeight - sink, lip.width, lip.height};
  const Vec2 size{face.width, face.height};
  if (sink < shown.lipHeight) painter.DrawAt(lip, BoxFigure{size, shown.cornerRadius}, shown.lip);
  painter.DrawAt(face, BoxFigure{size, shown.cornerRadius, shown.border.a > 0 ? 1.f : 0, shown.border}, shown.face);
}

Object& Card(const Area& area, std::string name) { return Node(area, std::move(name)).Add<Plate>().Owner(); }

BadgeView Badge(const Area& area, std::string name, const Words& words, Color color) {
  Image& pill = Panel(area, std::move(name), color, Round);
  return {pill, Label(Area(pill.Owner()).Inset(4, 0), "Text", words, theme::Caption.Bold().In(theme::Card))};
}

Object& Cover(const Area& area, std::string name, Color background, float cornerRadius) {
  constexpr float Veil = 0.6f;
  // Scales the background's own alpha: an opaque one becomes 0.6, one of 0.5 becomes 0.3.
  Object& cover = Panel(area, std::move(name), background.WithAlpha(background.a * Veil), cornerRadius).Owner();
  cover.Add<Collider>();
  return cover;
}

}  // namespace ui
