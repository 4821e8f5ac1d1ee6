#include "engine/draw/svg.h"

#include <cctype>
#include <charconv>
#include <vector>

#include <fmt/core.h>

namespace engine {
namespace {

constexpr auto Nowhere = std::string_view::npos;

// What stands between "<svg" and the end of that tag.
std::string_view RootAttributes(std::string_view document) {
  constexpr std::string_view Opening = "<svg";
  const std::size_t start = document.find(Opening);
  const std::size_t end = document.find('>', start);
  if (end == Nowhere) return {};
  std::string_view attributes = document.substr(0, end).substr(start + Opening.size());
  if (attributes.ends_with('/')) attributes.remove_suffix(1);
  return attributes;
}

std::string_view ValueOf(std::string_view attributes, std::string_view name) {
  for (std::size_t at = attributes.find(name, 1); at != Nowhere; at = attributes.find(name, at + 1)) {
    if (!std::isspace(static_cast<unsigned char>(attributes[at - 1]))) continue;
    const std::size_t open = attributes.find_first_of("\"'", at);
    if (open != Nowhere) return attributes.substr(0, attributes.find(attributes[open], open + 1)).substr(open + 1);
  }
  return {};
}

// A percentage is no size, and counts as no number.
std::vector<float> NumbersIn(std::string_view value) {
  std::vector<float> numbers;
  if (value.ends_with('%')) return numbers;
  for (const char* at = value.begin(); at != value.end();) {
    float number = 0;
    const auto [next, error] = std::from_chars(at, value.end(), number);
    if (error == std::errc{}) numbers.push_back(number);
    at = std::max(next, at + 1);
  }
  return numbers;
}

}  // namespace

std::optional<Vec2> SvgSize(std::string_view document) {
  constexpr float Largest = 1 << 16;
  const std::string_view attributes = RootAttributes(document);
  const std::vector<float> width = NumbersIn(ValueOf(attributes, "width"));
  const std::vector<float> height = NumbersIn(ValueOf(attributes, "height"));
  const std::vector<float> viewBox = NumbersIn(ValueOf(attributes, "viewBox"));
  Vec2 size{};
  if (viewBox.size() == 4) size = {viewBox[2], viewBox[3]};
  if (!width.empty() && !height.empty()) size = {width[0], height[0]};
  if (size.x > 0 && size.y > 0 && size.x < Largest && size.y < Largest) return size;
  return std::nullopt;
}

std::string StretchedSvg(std::string_view document, PixelSize size) {
  const std::optional<Vec2> own = SvgSize(document);
  if (!own) return {};
  const std::string_view attributes = RootAttributes(document);
  const std::size_t start = attributes.data() - document.data();
  // Of two attributes with one name the later counts, so the document's view box holds and its size does not.
  return fmt::format(R"({} viewBox="0 0 {} {}"{} width="{}" height="{}" preserveAspectRatio="none"{})",
                     document.substr(0, start), own->x, own->y, attributes, size.width, size.height,
                     document.substr(start + attributes.size()));
}

}  // namespace engine
