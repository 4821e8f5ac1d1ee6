#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

enum class Typeface { Sans, Serif };
enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// The regional forms of the Han characters, which each of these languages writes its own way.
enum class Script { Japanese, SimplifiedChinese, TraditionalChinese, Korean };

struct Font {
  Typeface typeface = Typeface::Sans;
  float size = 16;  // The em, in design pixels.
  bool bold = false;

  bool operator==(const Font&) const = default;
};

// How a text is set into its box.
struct TextStyle {
  Font font;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  float lineSpacing = 1.4f;  // From baseline to baseline, in ems.
  bool wrap = true;
  // Best fit: when above 0, a text that overflows its box shrinks, down to this size at most.
  float minSize = 0;
  // What overflows even then is cut at the last line that fits, and ends in "…".
  bool ellipsis = false;
  // Fixes the script; otherwise the text follows SetScript.
  std::optional<Script> script;

  bool operator==(const TextStyle&) const = default;
};

// A text broken into lines, in design pixels from the top left corner of its box, y downwards.
// It does not depend on the window's scale.
struct TextLayout {
  struct Glyph {
    std::uint32_t id = 0;
    Vec2 offset{};  // From its line's origin.
  };

  struct Line {
    std::string text;
    Vec2 origin;  // The left end of the baseline.
    float width = 0;
    std::vector<Glyph> glyphs;
  };

  Font font;  // After best fit.
  Script script = Script::Japanese;
  std::vector<Line> lines;
  Vec2 size{};             // The widest line, and the height of all lines.
  Rect bounds;             // Holds all of the ink.
  bool overflows = false;  // Something sticks out of the box, or was cut.
};

// The script of every text that names none.
void SetScript(Script script);
Script CurrentScript();

// Lines break at line feeds, between words (Korean too) and between Chinese or Japanese characters, where closing
// marks never begin a line and opening ones never end it. Bytes that are not UTF-8 show as U+FFFD.
std::shared_ptr<const TextLayout> LayOutText(std::string_view text, const TextStyle& style, Vec2 box);

// The width of one unbroken line.
float MeasureText(std::string_view text, const Font& font);

// The pieces of a line that wrapping keeps whole, each with the spaces that follow it.
std::vector<std::string_view> UnbreakablePieces(std::string_view line);

}  // namespace engine
