/*
 * Converts puzzles to and from their one-line text. ParsePuzzle splits the line at commas, then
 * fills the stones from the rows and the answer from the last field; ComposePuzzle writes the same
 * layout. The number belongs to the text alone, as a Puzzle does not hold it.
 */
#include "core/puzzles/puzzle.h"

#include <algorithm>

#include "core/text/fields.h"

namespace {

constexpr int FirstRowField = 2;
constexpr int AnswerField = FirstRowField + BoardSize;

// Indexed by CellState.
constexpr std::string_view StoneDigits = "120";

std::vector<IntVector2> PointsOf(const Puzzle& puzzle, CellState color) {
  std::vector<IntVector2> points;
  for (const IntVector2 point : AllPoints) {
    if (puzzle.stones[point] == color) points.push_back(point);
  }
  return points;
}

bool ParseRows(std::span<const std::string_view> rows, Puzzle& puzzle) {
  for (const IntVector2 point : AllPoints) {
    const std::string_view row = rows[point.y];
    // The length is checked first so that row[point.x] stays inside the row. A digit's place in
    // StoneDigits is its CellState, so '1' becomes 0, '2' becomes 1 and '0' becomes 2.
    const std::size_t state = row.size() == BoardSize ? StoneDigits.find(row[point.x]) : std::string_view::npos;
    if (state == std::string_view::npos) return false;
    puzzle.stones[point] = static_cast<CellState>(state);
  }
  // LayOut pairs the colours and would drop the surplus of the larger one.
  return PointsOf(puzzle, CellState::Black).size() == PointsOf(puzzle, CellState::White).size();
}

bool ParseAnswer(std::string_view text, Puzzle& puzzle) {
  if (!text.ends_with('_')) return false;
  text.remove_suffix(1);
  for (const std::string_view piece : SplitFields(text, '_')) {
    if (piece.find(':') != 1) return false;
    // "G:9" gives {6, 8}. A number that is unreadable or below 1 ends up as row -1, which
    // IsOnBoard refuses.
    const IntVector2 move{piece[0] - 'A', std::max(ParseNumber(piece.substr(2)).value_or(0), 0) - 1};
    if (!IsOnBoard(move)) return false;
    puzzle.answer.push_back(move);
  }
  return true;
}

}  // namespace

std::vector<IntVector2> Puzzle::LayOut() const {
  const std::vector<IntVector2> black = PointsOf(*this, CellState::Black);
  const std::vector<IntVector2> white = PointsOf(*this, CellState::White);
  std::vector<IntVector2> moves;
  for (std::size_t i = 0; i < std::min(black.size(), white.size()); ++i) {
    moves.push_back(black[i]);
    moves.push_back(white[i]);
  }
  return moves;
}

std::string ComposePuzzle(const Puzzle& puzzle, int number) {
  std::string text = "// " + std::to_string(number) + ",1";
  for (const IntVector2 point : AllPoints) {
    if (point.x == 0) text += ',';
    text += StoneDigits[static_cast<int>(puzzle.stones[point])];
  }
  return text + ',' + ComposeAnswer(puzzle.answer);
}

std::optional<Puzzle> ParsePuzzle(std::string_view text) {
  const std::vector<std::string_view> fields = SplitFields(text, ',');
  Puzzle puzzle;
  // The field count comes first, because ParseRows indexes fifteen rows without checking that they
  // are there.
  if (fields.size() != AnswerField + 1 || !ParseRows(std::span(fields).subspan(FirstRowField), puzzle) ||
      !ParseAnswer(fields[AnswerField], puzzle)) {
    return std::nullopt;
  }
  return puzzle;
}

std::string ComposeAnswer(std::span<const IntVector2> moves) {
  std::string text;
  for (const IntVector2 move : moves) {
    if (move == NoMove) break;
    // The reverse of ParseAnswer: {6, 8} becomes "G:9_", with the '_' after the last move too.
    text += static_cast<char>('A' + move.x) + (':' + std::to_string(move.y + 1)) + '_';
  }
  return text;
}

std::vector<std::string> SplitPuzzleTable(std::string_view table) {
  std::vector<std::string> items;
  for (std::string_view line : SplitFields(table, '\n')) {
    // Files with Windows line ends leave a '\r' on each line, which would otherwise become part of
    // the item.
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!line.empty()) items.emplace_back(line);
  }
  return items;
}
