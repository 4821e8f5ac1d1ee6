#include "engine/draw/svg.h"

#include <cctype>
#include <charconv>
#include <vector>

#include <fmt/core.h>

namespace engine {
namespace {

constexpr auto Nowhere = std::string_view::npos;

// What stands between the first `opening`, such as "<svg", and the end of that tag.
std::string_view AttributesAfter(std::string_view opening, std::string_view document) {
  const std::size_t start = document.find(opening);
  const std::size_t end = document.find('>', start);
  if (end == Nowhere) return {};
  std::string_view attributes = document.substr(0, end).substr(start + opening.size());
  if (attributes.ends_with('/')) attributes.remove_suffix(1);
  return attributes;
}

std::string_view ValueOf(std::string_view attributes, std::string_view name) {
  for (std::size_t at = attributes.find(name, 1); at != Nowhere; at = attributes.find(name, at + 1)) {
    const bool isWholeName = std::isspace(static_cast<unsigned char>(attributes[at - 1])) &&
                             attributes.find_first_of("= ", at) == at + name.size();
    if (!isWholeName) continue;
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

// A gradient's points are fractions of its shape unless it says otherwise, but SDL_image takes plain numbers for
// pixels. Percentages it reads rightly.
std::string WithGradientsInPercent(std::string_view rest, std::string_view opening) {
  std::string result;
  for (std::string_view tag; (tag = AttributesAfter(opening, rest)).data();) {
    result.append(rest.begin(), tag.end());
    rest = {tag.end(), rest.end()};
    if (ValueOf(tag, "gradientUnits") == "userSpaceOnUse") continue;
    for (const char* name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
      for (const float fraction : NumbersIn(ValueOf(tag, name)))
        result += fmt::format(R"( {}="{}%")", name, fraction * 100);
    }
  }
  return result.append(rest);
}

}  // namespace

std::optional<Vec2> SvgSize(std::string_view document) {
  constexpr float Largest = 1 << 16;
  const std::string_view attributes = AttributesAfter("<svg", document);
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
  const std::string_view attributes = AttributesAfter("<svg", document);
  const std::size_t start = attributes.data() - document.data();
  std::string body(document.substr(start + attributes.size()));
  for (const char* opening : {"<linearGradient", "<radialGradient"}) body = WithGradientsInPercent(body, opening);
  // Of two attributes with one name the later counts, so the document's view box holds and its size does not.
  return fmt::format(R"({} viewBox="0 0 {} {}"{} width="{}" height="{}" preserveAspectRatio="none"{})",
                     document.substr(0, start), own->x, own->y, attributes, size.width, size.height, body);
}

}  // namespace engine
