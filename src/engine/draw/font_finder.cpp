/*
 * Asks Fontconfig for the font file and face index that best fit a family and weight. FindFont
 * accepts a substitute when the family is missing, logging that once per family, and returns
 * nothing only when there is no match at all.
 */
#include "engine/draw/font_finder.h"

#include <memory>
#include <set>

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>

#include "engine/runtime/log.h"

namespace engine {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// The text belongs to the pattern, so it is copied out before the pattern is destroyed.
std::string StringOf(const FcPattern& pattern, const char* property) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(&pattern, property, 0, &value) != FcResultMatch) return {};
  return reinterpret_cast<const char*>(value);
}

Pattern BestMatch(const std::string& family, bool bold) {
  // Loaded at the first search and kept for later ones.
  static const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(),
                                                                            FcConfigDestroy);
  const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
  if (!config || !wanted) return {nullptr, FcPatternDestroy};
  FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  // Matching expects both substitutions to have been made on the pattern first.
  FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result{};
  return {FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy};
}

}  // namespace

std::optional<FontLocation> FindFont(const std::string& family, bool bold) {
  static std::set<std::string> reported;
  const Pattern match = BestMatch(family, bold);
  // A match may be another family, so its name is compared with the one requested.
  if ((!match || StringOf(*match, FC_FAMILY) != family) && reported.insert(family).second) {
    Log(LogLevel::Warning, fmt::format("the font \"{}\" is not installed", family));
  }
  if (!match) return std::nullopt;
  FontLocation location{StringOf(*match, FC_FILE)};
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &location.index);
  return location;
}

}  // namespace engine
