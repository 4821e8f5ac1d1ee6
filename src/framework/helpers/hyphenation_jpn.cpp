/*
 * Wraps each line by stripping its tags, splitting the visible text into unbreakable pieces and
 * gathering them into a row until the next piece would make it too wide. The break is then placed
 * at the matching spot in the tagged line. Refresh compares its inputs with those of the last
 * wrapping, and does nothing while they are equal.
 */
#include "framework/helpers/hyphenation_jpn.h"

#include <algorithm>
#include <array>

#include "core/text/fields.h"

namespace {

// The length of the tag that the text begins with, or 0.
size_t TagLength(std::string_view text) {
  constexpr std::array<std::string_view, 8> Openings{"<color=", "</color>", "<size=", "</size>",
                                                     "<b>",     "</b>",     "<i>",    "</i>"};
  if (std::ranges::none_of(Openings, [&](std::string_view opening) { return text.starts_with(opening); })) return 0;
  const size_t end = text.find('>');
  // An opening that is never closed by a bracket is ordinary text and stays visible.
  return end == std::string_view::npos ? 0 : end + 1;
}

// A line without its tags, and where in the line each remaining byte was.
struct VisibleText {
  // When a tag of three bytes precedes "ab", text is "ab" and places holds 3 and 4.
  explicit VisibleText(std::string_view line) {
    for (size_t at = 0; at < line.size();) {
      if (const size_t tag = TagLength(line.substr(at))) {
        at += tag;
      } else {
        text += line[at];
        places.push_back(at++);
      }
    }
  }

  std::string text;
  std::vector<size_t> places;
};

// For nothing but spaces the search gives npos, which wraps to 0 when 1 is added, so the result is
// empty.
std::string_view WithoutClosingSpaces(std::string_view text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

std::string WrapLine(std::string_view line, const engine::Font& font, float width) {
  const VisibleText visible(line);
  std::string wrapped;
  size_t copied = 0;                // Of the line.
  size_t rowBegin = 0, rowEnd = 0;  // In the visible text.
  for (const std::string_view piece : engine::UnbreakablePieces(visible.text)) {
    const std::string_view row = std::string_view(visible.text).substr(rowBegin, rowEnd + piece.size() - rowBegin);
    // A row takes its first piece however wide it is; otherwise an oversized piece would leave an
    // empty row before it.
    if (rowEnd > rowBegin && engine::MeasureText(WithoutClosingSpaces(row), font) > width) {
      // Cutting right behind the row's last visible byte sends any tag that follows it to the next
      // row.
      const size_t cut = visible.places[rowEnd - 1] + 1;
      wrapped.append(WithoutClosingSpaces(line.substr(copied, cut - copied))).append("\n");
      copied = cut;
      rowBegin = rowEnd;
    }
    rowEnd += piece.size();
  }
  wrapped.append(line.substr(copied));
  return wrapped;
}

}  // namespace

std::string HyphenationJpn::Wrap(std::string_view text, const engine::Font& font, float width) {
  std::string wrapped;
  for (const std::string_view line : SplitFields(text, '\n')) wrapped += WrapLine(line, font, width) + '\n';
  // Each line added a newline, which is one more than the text had.
  wrapped.pop_back();
  return wrapped;
}

void HyphenationJpn::OnEnable() {
  label_ = Owner().GetOrAdd<engine::Text>();
  // The label's text has to be taken before Refresh overwrites it.
  if (text.empty()) text = label_->text;
  Refresh();
}

void HyphenationJpn::Refresh() {
  if (text == wrappedText_ && label_->style.font == wrappedFont_ && Owner().size.x == wrappedWidth_) return;
  wrappedText_ = text;
  wrappedFont_ = label_->style.font;
  wrappedWidth_ = Owner().size.x;
  label_->text = Wrap(text, wrappedFont_, wrappedWidth_);
}
