/*
 * Holds the colours, text looks, sizes and sorting orders that the kit builds with, as
 * compile-time constants. The modifiers of a TextLook return changed copies, so they can be
 * chained and leave the shared constant as it was. Sizes are in the units of PageSize, and several
 * are tied together by the layout code that uses them.
 */
#pragma once

#include "engine/draw/color.h"
#include "engine/draw/text_layout.h"

namespace ui {

// How a label looks. Start from one of the theme's and adjust it: theme::Body.Left().In(theme::Accent).
struct TextLook {
  // The modifiers and the constants below fill these fields by position. Changing the order breaks
  // them, and a field added at the end would fall back to its default in every modifier until it
  // is passed on there.
  engine::Font font;
  engine::Color color;
  engine::Align align = engine::Align::Center;
  engine::VerticalAlign verticalAlign = engine::VerticalAlign::Middle;

  constexpr TextLook In(engine::Color other) const { return {font, other, align, verticalAlign}; }
  constexpr TextLook Left() const { return {font, color, engine::Align::Left, verticalAlign}; }
  constexpr TextLook Right() const { return {font, color, engine::Align::Right, verticalAlign}; }
  constexpr TextLook Top() const { return {font, color, align, engine::VerticalAlign::Top}; }
  constexpr TextLook Bold() const { return {{font.typeface, font.size, true}, color, align, verticalAlign}; }
};

// A quiet wooden board on warm paper. No colour or font size appears outside this file.
namespace theme {

using engine::Color;

inline constexpr Color Paper = Color::Hex(0xF4ECDD);
inline constexpr Color Card = Color::Hex(0xFFFBF2);
inline constexpr Color Hairline = Color::Hex(0xE0D2B8);
inline constexpr Color Well = Color::Hex(0xEDE2CC);  // What is sunk into the paper: tracks, locked things.
inline constexpr Color Strip = Color::Hex(0xE9DEC8);
inline constexpr Color Ink = Color::Hex(0x432711);
inline constexpr Color SoftInk = Color::Hex(0x7A634D);
inline constexpr Color FaintInk = Color::Hex(0xB3A086);
inline constexpr Color Accent = Color::Hex(0xC5354E);
inline constexpr Color AccentShadow = Color::Hex(0x8E2236);
inline constexpr Color Hint = Color::Hex(0x2F7D6B);
inline constexpr Color Star = Color::Hex(0xC8962E);
// Made from Accent, so it changes along with it. A base colour must be declared above those made
// from it.
inline constexpr Color ChartFill = Accent.WithAlpha(0.2f);
inline constexpr Color ChartBar = Color::Hex(0xE2B972);
inline constexpr Color Selection = Ink.WithAlpha(0.06f);
inline constexpr Color BoardLine = Color::Hex(0x5B3A17, 0.75f);
inline constexpr Color BoardEdge = Color::Hex(0xAE7C36);
inline constexpr Color BlackStone = Color::Hex(0x261E18);
inline constexpr Color OnBlackStone = Color::White();
inline constexpr Color OnWhiteStone = Color::Black();
inline constexpr Color BoardVeil = Color::Hex(0x5B3A17, 0.2f);
inline constexpr Color WinningLine = Color::Hex(0xE8405E, 0.66f);
inline constexpr Color Bars = Color::Hex(0x2B2119);
// The backdrop of dialogs, which lets 45 percent of the page show through.
inline constexpr Color Dim = Bars.WithAlpha(0.55f);
inline constexpr Color Shadow = Bars.WithAlpha(0.22f);

inline constexpr TextLook Logo{{engine::Typeface::Serif, 64, true}, Ink};
inline constexpr TextLook Display{{engine::Typeface::Serif, 36, true}, Ink};
inline constexpr TextLook Numeral{{engine::Typeface::Serif, 27, true}, Ink};
inline constexpr TextLook LongNumeral{{engine::Typeface::Serif, 30, true}, Ink};
inline constexpr TextLook LockedNumeral{{engine::Typeface::Serif, 21, true}, Color::Hex(0xA08D73)};
inline constexpr TextLook Heading{{engine::Typeface::Serif, 23, true}, Ink};
inline constexpr TextLook Action{{engine::Typeface::Sans, 20, true}, Card};
inline constexpr TextLook Title{{engine::Typeface::Sans, 18, true}, Ink};
inline constexpr TextLook Lead{{engine::Typeface::Sans, 18, false}, SoftInk};
inline constexpr TextLook Strong{{engine::Typeface::Sans, 16, true}, Ink};
inline constexpr TextLook Body{{engine::Typeface::Sans, 16, false}, Ink};
// Dialog messages are both measured and drawn with this look. Using different fonts for the two
// would give a frame that does not fit its text.
inline constexpr TextLook Note{{engine::Typeface::Sans, 16, false}, SoftInk};
inline constexpr TextLook Caption{{engine::Typeface::Sans, 14, false}, SoftInk};
inline constexpr TextLook Small{{engine::Typeface::Sans, 12, false}, SoftInk};
// Label passes this on as the text's minSize. Small starts at the same size, so it has no room to
// shrink.
inline constexpr float SmallestFont = 12;

inline constexpr engine::Vec2 PageSize{450, 800};
inline constexpr float Margin = 16;
inline constexpr float Gap = 12;
inline constexpr float Corner = 14;
inline constexpr float TouchSize = 44;
// With a Gap after each, stacked buttons repeat every 64.
inline constexpr float ButtonHeight = 52;
inline constexpr float PrimaryButtonHeight = 58;
// Header takes 12 off the top and bottom of this for its bar, so a change here also changes the
// height of the back button's area.
inline constexpr float HeaderHeight = 68;
inline constexpr float BannerHeight = 56;

// Sorting orders, for what is drawn over the page.
namespace order {
inline constexpr int GraphPoint = 1;
// Page draws its strip one below this, at 99, so whatever should pass behind the strip needs a
// lower order.
inline constexpr int Banner = 100;
// Above both banner and strip, so a dialog's backdrop dims the foot of the page as well.
inline constexpr int Dialog = 200;
inline constexpr int Popup = 300;
inline constexpr int SystemDialog = 400;
inline constexpr int Loading = 500;
inline constexpr int FullScreenAd = 600;
inline constexpr int Fade = 1000;
}  // namespace order

}  // namespace theme
}  // namespace ui
