/*
 * Turns a saved game into a single text and back. NumberFields gives the order of the numbers in
 * both directions, so a change to it changes writing and reading alike. Parsing gives up at the
 * first field that fails, and no half-filled record gets out.
 */
#include "core/text/kifu_record.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/board/grid.h"
#include "core/players/levels.h"
#include "core/text/fields.h"

namespace {

constexpr char MoveSeparator = '#';
constexpr std::string_view HexDigits = "0123456789ABCDEF";

// The fields between the name and the date, in order.
constexpr std::array NumberFields{&KifuRecord::opponent, &KifuRecord::aiLevel,   &KifuRecord::turn,
                                  &KifuRecord::rule,     &KifuRecord::moveCount, &KifuRecord::result};
// Six numbers follow the name in field 0, so the date is field 7 and the moves are field 8.
constexpr std::size_t DateField = 1 + NumberFields.size();
constexpr std::size_t MovesField = DateField + 1;

std::string AsField(std::string_view text) {
  std::string field(text);
  std::ranges::replace(field, KifuFieldSeparator, ' ');
  return field;
}

IntVector2 ParseMove(std::string_view text) {
  if (text.size() != 2) return NoMove;
  // An unreadable digit becomes -1, which puts the point off the board, where ParseMoves refuses
  // it.
  const auto digit = [&](int index) { return ParseNumber(text.substr(index, 1), HexDigits.size()).value_or(-1); };
  return {digit(0), digit(1)};
}

}  // namespace

std::string ComposeKifu(const KifuRecord& record) {
  std::string text = AsField(record.name) + KifuFieldSeparator;
  for (const auto field : NumberFields) text += std::to_string(record.*field) + KifuFieldSeparator;
  return text + AsField(record.date) + KifuFieldSeparator + ComposeMoves(record.moves);
}

std::optional<KifuRecord> ParseKifu(std::string_view text) {
  const std::vector<std::string_view> fields = SplitFields(text, KifuFieldSeparator);
  if (fields.size() <= MovesField) return std::nullopt;

  KifuRecord record{.name = std::string(fields.front()), .date = std::string(fields[DateField])};
  for (std::size_t i = 0; i < NumberFields.size(); ++i) {
    const std::optional<int> number = ParseNumber(fields[1 + i]);
    if (!number) return std::nullopt;
    record.*NumberFields[i] = *number;
  }
  if (record.aiLevel < 0 || record.aiLevel > MaxComputerLevel) return std::nullopt;

  std::optional<std::vector<IntVector2>> moves = ParseMoves(fields[MovesField]);
  if (!moves) return std::nullopt;
  record.moves = std::move(*moves);
  return record;
}

std::string RenameKifu(std::string_view text, std::string_view name) {
  // Without a separator, find returns npos, on which substr would throw; the minimum makes the
  // rest empty instead.
  return AsField(name).append(text.substr(std::min(text.find(KifuFieldSeparator), text.size())));
}

// The coordinates index the digits unchecked, so the move must be on the board. The point (10, 7)
// becomes "A7".
std::string ComposeMove(IntVector2 move) { return {HexDigits[move.x], HexDigits[move.y]}; }

std::string ComposeMoves(std::span<const IntVector2> moves) {
  std::string text;
  for (const IntVector2 move : moves) {
    if (!text.empty()) text += MoveSeparator;
    text += ComposeMove(move);
  }
  return text;
}

std::optional<std::vector<IntVector2>> ParseMoves(std::string_view text) {
  std::vector<IntVector2> moves;
  // Splitting an empty text would give one empty field, which is no move, so a game without moves
  // is answered here.
  if (text.empty()) return moves;

  Grid<bool> taken;
  for (const std::string_view field : SplitFields(text, MoveSeparator)) {
    const IntVector2 move = ParseMove(field);
    // The board check must come first, because the point then indexes the grid. The exchange marks
    // the point and tells whether it was marked before.
    if (!IsOnBoard(move) || std::exchange(taken[move], true)) return std::nullopt;
    moves.push_back(move);
  }
  return moves;
}
