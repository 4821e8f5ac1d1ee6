#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "framework/localize/localize_manager.h"
#include "ui/kit/area.h"

namespace ui {

// What a label says: a key, which follows the language, or a fixed text.
struct Words {
  Words() = default;
  Words(LocalizeManager::KEY key) : key(key) {}
  Words(std::string text) : text(std::move(text)) {}
  Words(const char* text) : text(text) {}

  bool IsEmpty() const { return key == LocalizeManager::KEY::None && text.empty(); }
  // In the current language.
  std::string Text() const;

  LocalizeManager::KEY key = LocalizeManager::KEY::None;
  std::string text;
};

// Wraps within its area, and shrinks if it must.
engine::Text& Label(const Area& area, std::string name, const Words& words, const TextLook& look);
// A label that is not drawn, for a component that takes its words from other texts.
engine::Text& Phrase(engine::Object& parent, std::string name, const Words& words);
// Sets the labels that are put into it side by side in its middle, a space apart. Each is given all of the row.
engine::Object& TextRow(const Area& area, std::string name);
// The height that a label of that width needs.
float HeightOf(const Words& words, const TextLook& look, float width);

inline constexpr float Round = 1e4f;
// A plain shape; with a radius of Round, a pill or a disc.
engine::Image& Panel(const Area& area, std::string name, engine::Color color, float cornerRadius = 0);
// A hairline through the middle of the area, along its longer side.
engine::Image& Divider(const Area& area);
// From assets/Pictures.
engine::Image& Picture(const Area& area, std::string name, std::string_view picture);
// From assets/Icons, in the middle of the area.
inline constexpr float IconSize = 24;
engine::Image& Icon(const Area& area, std::string_view icon, engine::Color color, float size = IconSize);
engine::Sprite IconSprite(std::string_view icon);
// An icon that turns for as long as it is shown.
inline constexpr float SpinnerSize = 44;
engine::Image& Spinner(const Area& area, engine::Color color);

// A raised face with a lip below it, which follows its object's size.
class Plate : public engine::Component {
 public:
  struct Look {
    engine::Color face = theme::Card;
    engine::Color border = theme::Hairline;
    engine::Color lip = theme::Hairline;
    float lipHeight = 1;
    float cornerRadius = theme::Corner;
  };

  Look look;

 protected:
  void OnPaint(engine::Painter& painter) const override { Paint(painter, look, 0); }
  // `sink` lowers the face towards the lip.
  void Paint(engine::Painter& painter, const Look& shown, float sink) const;
};

engine::Object& Card(const Area& area, std::string name);

// A word on a coloured pill.
struct BadgeView {
  engine::Image& pill;
  engine::Text& label;
};
BadgeView Badge(const Area& area, std::string name, const Words& words, engine::Color color);

// Takes the taps meant for what lies under it, and veils it in the colour of its background.
engine::Object& Cover(const Area& area, std::string name, engine::Color background = theme::Paper,
                      float cornerRadius = theme::Corner);

}  // namespace ui
