/*
 * Writes the ad table as one text and reads it back purely by counting values, so both functions
 * must keep the same order and number of fields.
 */
#include "ads/legacy/ad_table_text.h"

#include <fmt/format.h>

#include "core/text/fields.h"

namespace Zolv::Android::Ad {
namespace {

constexpr char Separator = ',';
constexpr int SavedShares = 5;
// The id and the switch, the saved shares, then the texts. With five texts a row takes 2 + 5 + 5 =
// 12 values, so 25 values give two rows and the last one is dropped.
constexpr int ValuesPerRow = 2 + SavedShares + decltype(AdTable::Status::strings)::Last;

}  // namespace

std::optional<std::string> WriteAdTable(const AdTable& table) {
  std::string text;
  const auto add = [&](const auto& value) { text += fmt::to_string(value) + Separator; };
  for (const auto& row : table.adList) {
    if (!row) continue;
    add(row->id);
    add(row->active);
    for (int network = 1; network <= SavedShares; ++network) add(row->states[network]);
    for (const std::string& value : row->strings.values) {
      if (value.find(Separator) != std::string::npos) return std::nullopt;
      add(value);
    }
  }
  // Removes the separator after the last value. A table without rows leaves the text empty, which
  // ReadAdTable answers with none.
  if (!text.empty()) text.pop_back();
  return text;
}

std::optional<AdTable> ReadAdTable(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const std::vector<std::string_view> values = SplitFields(text, Separator);
  auto next = values.begin();
  const auto number = [&] { return ParseNumber(*next++).value_or(0); };

  AdTable table;
  while (values.end() - next >= ValuesPerRow) {
    // Braced initializers run from left to right, so the id is taken before the switch.
    AdTable::Status row{.id = number(), .active = number()};
    for (int network = 1; network <= SavedShares; ++network) row.states[network] = number();
    for (std::string& value : row.strings.values) value = *next++;
    table.adList.emplace_back(std::move(row));
  }
  return table;
}

}  // namespace Zolv::Android::Ad
