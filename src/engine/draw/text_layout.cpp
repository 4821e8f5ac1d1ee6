/*
 * Breaks text into lines, sizes it to a box and places its glyphs. Text is first cleaned and
 * measured once in ems, so trying another size only changes how many ems the box holds. Typesetter
 * wraps, shrinks while the style allows it, evens out centred lines, shortens what doesn't fit,
 * and finally shapes and places the lines. A script shared by the whole program stands in where a
 * style names none.
 */
#include "engine/draw/text_layout.h"

#include <cmath>
#include <limits>

#include <utf8cpp/utf8.h>

#include "engine/draw/font_face.h"

namespace engine {
namespace {

// In ems.
constexpr float LineHeight = 1.2f;
constexpr float OpticalMiddle = 0.37f;  // Above the baseline: the middle of capitals, digits and Han characters alike.
constexpr float InkAbove = 1.15f;
constexpr float InkBelow = 0.35f;
constexpr float InkBeside = 0.25f;
constexpr float BalanceStep = 0.25f;

// In design pixels.
constexpr float Slack = 0.01f;  // A box made to a text's measure must hold it in spite of rounding.
// The smallest step by which a text shrinks; large sizes take bigger ones.
constexpr float ShrinkStep = 0.5f;

constexpr std::string_view Ellipsis = "…";

// Read when a text is laid out or measured, so a change leaves finished layouts as they are.
Script currentScript = Script::Japanese;

std::string_view WithoutTrailingSpaces(std::string_view text) {
  constexpr std::string_view WideSpace = "\u3000";
  while (text.ends_with(' ') || text.ends_with(WideSpace))
    text.remove_suffix(text.ends_with(' ') ? 1 : WideSpace.size());
  return text;
}

// Valid UTF-8 with no control characters but line feeds.
std::string Printable(std::string_view text) {
  // Built as chars and checked bytewise at the end, which is sound because all bytes of a longer
  // UTF-8 character are 0x80 or more.
  std::string printable;
  // The line feed ends a character that is cut short, which would otherwise count as running out of input.
  const std::string ended = std::string(text) + "\n\n\n";
  utf8::replace_invalid(ended.begin(), ended.end(), std::back_inserter(printable));
  // Three line feeds, since a character's first byte may call for three more bytes. They are valid
  // themselves, so they come through unchanged and can be cut off by count.
  printable.resize(printable.size() - 3);
  // Before the next step, which would drop tabs and join the words around them.
  std::ranges::replace(printable, '\t', ' ');
  // Taken as unsigned, or the bytes of longer characters could be negative and be erased. A
  // carriage return goes too, so "\r\n" leaves one line feed.
  std::erase_if(printable, [](unsigned char c) { return c < ' ' && c != '\n'; });
  return printable;
}

float WidthInEms(const FontFace& face, std::string_view text) {
  float width = 0;
  for (const FontFace::ShapedGlyph& glyph : face.Shape(text)) width += glyph.advance;
  return width;
}

// The lines are views into the measured text and last no longer than it does.
struct Wrapping {
  std::vector<std::string_view> lines;
  float width = 0;  // In ems.
  bool splitsWord = false;
};

// A text measured once, in ems, so that it can be wrapped cheaply at one size after another.
class MeasuredText {
 public:
  MeasuredText(std::string_view text, const FontFace& face)
      : text_(text), pen_(text.size() + 1), startsGlyph_(text.size() + 1) {
    // Runs up to and including the end, so an empty text, or one that ends in a line feed, still
    // gets an empty last paragraph. Place relies on there being a line.
    for (std::size_t start = 0; start <= text.size();) {
      const std::string_view paragraph = text.substr(start, text.find('\n', start) - start);
      paragraphs_.push_back({paragraph, UnbreakablePieces(paragraph)});
      for (const FontFace::ShapedGlyph& glyph : face.Shape(paragraph)) {
        // An advance is noted one byte after its glyph's start, and the sum below turns these into
        // positions. Two letters of 0.5 and 0.6 ems give 0, 0.5 and 1.1.
        pen_[start + glyph.byte + 1] += glyph.advance;
        startsGlyph_[start + glyph.byte] = true;
      }
      // A paragraph's end is a place to cut as well, though no glyph starts there.
      startsGlyph_[start + paragraph.size()] = true;
      start += paragraph.size() + 1;
    }
    for (std::size_t byte = 1; byte < pen_.size(); ++byte) pen_[byte] += pen_[byte - 1];
  }

  // Of a part of the text, without the spaces at its end.
  float Width(std::string_view part) const {
    // `part` must be a view into this very text, since its place is found from its address.
    return static_cast<float>(pen_[Offset(part) + WithoutTrailingSpaces(part).size()] - pen_[Offset(part)]);
  }

  // The longest start of `part` that fits, but no less than a character.
  std::string_view Head(std::string_view part, float width) const {
    std::size_t fitting = 0;
    for (std::size_t length = 1; length <= part.size(); ++length) {
      // Never cuts inside a character or a group of characters drawn as one glyph.
      if (!startsGlyph_[Offset(part) + length] && length < part.size()) continue;
      // The first candidate is taken even if too wide, so that Wrap gets ahead with every cut.
      if (fitting > 0 && Width(part.substr(0, length)) > width) break;
      fitting = length;
    }
    return part.substr(0, fitting);
  }

  // Fills each line with as many pieces as fit. With a width of 5 and letters of one em, "aaa "
  // and "bbb" would take 7, so "bbb" starts a new line. Spaces at a line's end don't count.
  Wrapping Wrap(float width) const {
    Wrapping wrapping;
    const auto add = [&](std::string_view line) {
      wrapping.lines.push_back(WithoutTrailingSpaces(line));
      wrapping.width = std::max(wrapping.width, Width(line));
    };
    for (const Paragraph& paragraph : paragraphs_) {
      // Empty, yet pointing at the paragraph's start, so that the line can grow by moving its end.
      std::string_view line = paragraph.text.substr(0, 0);
      for (const std::string_view piece : paragraph.pieces) {
        if (!line.empty() && Width({line.begin(), piece.end()}) > width) {
          add(line);
          line = piece;
        }
        line = {line.begin(), piece.end()};
        // Only a piece too wide for a line of its own gets here, and is cut wherever glyphs allow.
        while (Width(line) > width) {
          const std::string_view head = Head(line, width);
          // Nothing but spaces would be left over, so a lone character that is too wide stays, and
          // the loop ends.
          if (head.size() >= WithoutTrailingSpaces(line).size()) break;
          add(head);
          line.remove_prefix(head.size());
          wrapping.splitsWord = true;
        }
      }
      // Also gives an empty paragraph its blank line.
      add(line);
    }
    return wrapping;
  }

 private:
  struct Paragraph {
    std::string_view text;
    std::vector<std::string_view> pieces;
  };

  std::size_t Offset(std::string_view part) const { return part.data() - text_.data(); }

  std::string_view text_;
  std::vector<Paragraph> paragraphs_;
  std::vector<double> pen_;  // Where the pen stands before each byte.
  std::vector<bool> startsGlyph_;
};

// Sets one text into one box.
class Typesetter {
 public:
  Typesetter(std::string_view text, const TextStyle& style, Vec2 box)
      : style_(style),
        box_(box),
        layout_{.font = style.font, .script = style.script.value_or(currentScript)},
        face_(FontFace::For(style.font, layout_.script)),
        text_(Printable(text)),
        measured_(text_, face_) {}

  // Can be called only on a temporary, as it moves the finished layout out.
  TextLayout Set() && {
    Wrapping wrapping = Wrap();
    // A smaller size reads better than a word split in two.
    while (style_.minSize > 0 && Em() > style_.minSize && (!Fits(wrapping) || wrapping.splitsWord)) {
      // At 100 pixels the step is 3, at 40 it is 1 and below 32 it is half a pixel. The last step
      // stops exactly at the smallest size.
      layout_.font.size = std::max(style_.minSize, Em() - std::max(ShrinkStep, std::floor(Em() / 32)));
      wrapping = Wrap();
    }
    // Judged before any line is dropped or shortened, so a text cut with an ellipsis still counts
    // as overflowing.
    layout_.overflows = !Fits(wrapping);
    if (style_.wrap && style_.align == Align::Center && !layout_.overflows) wrapping = Balanced(std::move(wrapping));

    // Lines that the box is too low for are dropped, but one always stays.
    std::size_t count = wrapping.lines.size();
    while (style_.ellipsis && count > 1 && Height(count) > box_.y + Slack) --count;
    for (std::size_t i = 0; i < count; ++i) {
      const std::string_view line = wrapping.lines[i];
      // The last line kept gets an ellipsis even if it fits, because text after it is gone.
      const bool cut = measured_.Width(line) > Room() || (i + 1 == count && count < wrapping.lines.size());
      AddLine(style_.ellipsis && cut ? Shortened(line) : std::string(line));
    }
    Place();
    return std::move(layout_);
  }

 private:
  float Em() const { return layout_.font.size; }
  // In ems, to compare with measured widths; it grows as the size shrinks.
  float Room() const { return (box_.x + Slack) / Em(); }
  // Needs at least one line. Three lines at size 20 with a spacing of 1.5 take (2 * 1.5 + 1.2) *
  // 20, which is 84.
  float Height(std::size_t lines) const { return ((lines - 1) * style_.lineSpacing + LineHeight) * Em(); }

  Wrapping Wrap() const { return measured_.Wrap(style_.wrap ? Room() : std::numeric_limits<float>::infinity()); }

  // The narrowest wrapping with no more lines, which leaves no word alone on the last.
  Wrapping Balanced(Wrapping wrapping) const {
    if (wrapping.lines.size() < 2 || wrapping.splitsWord) return wrapping;
    // Halves the gap between a width known to fail and the best so far. From 8 ems it tries 4; if
    // that takes more lines, it tries 6. An accepted wrapping is no wider than the width tried, so
    // the gap always shrinks and the loop ends.
    for (float tooNarrow = 0; wrapping.width - tooNarrow > BalanceStep;) {
      const float width = (tooNarrow + wrapping.width) / 2;
      Wrapping narrower = measured_.Wrap(width);
      if (narrower.lines.size() > wrapping.lines.size() || narrower.splitsWord || narrower.width > width) {
        tooNarrow = width;
      } else {
        wrapping = std::move(narrower);
      }
    }
    return wrapping;
  }

  bool Fits(const Wrapping& wrapping) const {
    return wrapping.width <= Room() && Height(wrapping.lines.size()) <= box_.y + Slack;
  }

  std::string Shortened(std::string_view line) const {
    const float room = Room() - WidthInEms(face_, Ellipsis);
    const std::string_view head = measured_.Head(line, room);
    // Head gives a character even where none fits, so its width is checked again; if it is too
    // wide, the ellipsis stands alone.
    return std::string(measured_.Width(head) <= room ? WithoutTrailingSpaces(head) : "").append(Ellipsis);
  }

  void AddLine(std::string text) {
    TextLayout::Line& line = layout_.lines.emplace_back(TextLayout::Line{std::move(text), {}});
    // Shaped again from the final text, which may now end in an ellipsis. The line's width so far
    // doubles as the pen's position.
    for (const FontFace::ShapedGlyph& glyph : face_.Shape(line.text)) {
      line.glyphs.push_back({glyph.id, Vec2{line.width, 0} + glyph.offset * Em()});
      line.width += glyph.advance * Em();
    }
    layout_.size = {std::max(layout_.size.x, line.width), Height(layout_.lines.size())};
  }

  void Place() {
    // Both alignments count from the start, through the middle, to the end.
    const float across = static_cast<int>(style_.align) / 2.f;
    const float down = static_cast<int>(style_.verticalAlign) / 2.f;
    // The box's spare height is shared out first. The first baseline then lies 0.6 + 0.37 ems
    // below the text's top, 19.4 pixels at size 20, which centres capitals in their line.
    float baseline = (box_.y - layout_.size.y) * down + (LineHeight / 2 + OpticalMiddle) * Em();
    for (TextLayout::Line& line : layout_.lines) {
      line.origin = {(box_.x - line.width) * across, baseline};
      baseline += style_.lineSpacing * Em();
    }
    const float left = (box_.x - layout_.size.x) * across;
    // Wider than the measured size, to leave room for strokes that reach past a glyph's advance or
    // its line.
    layout_.bounds =
        Rect::Between({left - InkBeside * Em(), layout_.lines.front().origin.y - InkAbove * Em()},
                      {left + layout_.size.x + InkBeside * Em(), layout_.lines.back().origin.y + InkBelow * Em()});
  }

  const TextStyle& style_;
  Vec2 box_;
  TextLayout layout_;
  const FontFace& face_;
  // The order of these members matters: the face needs the layout's script, and the measured text
  // points into `text_`, which must not change afterwards.
  std::string text_;
  MeasuredText measured_;
};

}  // namespace

void SetScript(Script script) { currentScript = script; }

Script CurrentScript() { return currentScript; }

std::shared_ptr<const TextLayout> LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
  return std::make_shared<const TextLayout>(Typesetter(text, style, box).Set());
}

float MeasureText(std::string_view text, const Font& font) {
  // Takes the text as a single line, and counts spaces at its end, unlike MeasuredText::Width.
  return WidthInEms(FontFace::For(font, currentScript), Printable(text)) * font.size;
}

}  // namespace engine
