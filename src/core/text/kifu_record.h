#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/board/int_vector2.h"

inline constexpr char KifuFieldSeparator = '_';

// What a saved game's result field holds. Won is also any game between two people that was not drawn. Records saved
// before draws had a value of their own hold Lost for them.
namespace KifuResult {
inline constexpr int Won = 0;
inline constexpr int Lost = 1;
inline constexpr int Drawn = 2;
}  // namespace KifuResult

// A saved game. Its text is these nine fields joined by '_':
//
//   Rematch_0_4_1_1_3_0_5/17/2026 9:41:00 PM_77#87#68
struct KifuRecord {
  std::string name;
  int opponent = 0;  // 0 the computer, 1 a second person
  int aiLevel = 0;   // from 0
  int turn = 0;      // the computer's colour: 0 Black, 1 White
  int rule = 0;      // a RuleType
  int moveCount = 0;
  int result = KifuResult::Won;
  std::string date;
  std::vector<IntVector2> moves;

  bool operator==(const KifuRecord&) const = default;
};

// A '_' in the name or the date is stored as a space.
std::string ComposeKifu(const KifuRecord& record);

// Nothing if the record is damaged: too few fields, a number that is none, no such level, or unplayable moves.
std::optional<KifuRecord> ParseKifu(std::string_view text);

// The same record under another name.
std::string RenameKifu(std::string_view text, std::string_view name);

// A point is its x and its y as hexadecimal digits, and moves are joined by '#'. They must be on the board.
std::string ComposeMove(IntVector2 move);
std::string ComposeMoves(std::span<const IntVector2> moves);

// Nothing if a point is unreadable, off the board or taken twice.
std::optional<std::vector<IntVector2>> ParseMoves(std::string_view text);
