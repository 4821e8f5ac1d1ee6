#pragma once

#include <array>
#include <string_view>

#include "core/board/cell_state.h"
#include "core/rules/chain_counts.h"

// Tessik is free style: nothing is forbidden.
enum class RuleType { Tessik, Renju, Custom };

enum class ForbiddenPattern { DoubleThree, DoubleFour, OverSix, None };

// What the player is shown for a refused move, indexed by ForbiddenPattern.
inline constexpr std::array<std::string_view, 3> ForbiddenPatternLabels{"三三", "四四", "長連"};

// What one colour may not make under the Custom rule.
struct Prohibitions {
  bool doubleThree = false;
  bool doubleFour = false;
  bool overline = false;

  bool operator==(const Prohibitions&) const = default;
};

// The rule of a game. The prohibitions count only when the type is Custom.
struct Rule {
  RuleType type = RuleType::Tessik;
  Prohibitions black;
  Prohibitions white;

  constexpr bool IsRenju() const { return type == RuleType::Renju; }
  constexpr bool OverlineWins(CellState color) const { return IsRenju() && color == CellState::White; }

  constexpr bool Wins(ChainCounts counts, CellState color) const {
    return counts.Has(ChainPattern::Five) || (counts.Has(ChainPattern::OverSix) && OverlineWins(color));
  }

  // Whether any move at all can be forbidden to the colour.
  constexpr bool Restricts(CellState color) const {
    return IsRenju() ? color == CellState::Black : type == RuleType::Custom && CustomFor(color) != Prohibitions{};
  }

  // Why a stone with these counts is forbidden, if it is. A five never is.
  constexpr ForbiddenPattern Judge(ChainCounts counts, CellState color) const {
    using enum ForbiddenPattern;
    if (counts.Has(ChainPattern::Five) || !Restricts(color)) return None;

    const bool doubleThree = counts[ChainPattern::Three] > 1;
    const bool doubleFour = counts[ChainPattern::Four] + counts[ChainPattern::SleepFour] > 1;
    const bool overline = counts.Has(ChainPattern::OverSix);

    // The two rules name a move that is several things at once in opposite orders.
    if (IsRenju()) return overline ? OverSix : doubleFour ? DoubleFour : doubleThree ? DoubleThree : None;
    const Prohibitions& prohibited = CustomFor(color);
    if (doubleThree && prohibited.doubleThree) return DoubleThree;
    if (doubleFour && prohibited.doubleFour) return DoubleFour;
    return overline && prohibited.overline ? OverSix : None;
  }

  constexpr bool Forbids(ChainCounts counts, CellState color) const {
    return Judge(counts, color) != ForbiddenPattern::None;
  }

  bool operator==(const Rule&) const = default;

 private:
  constexpr const Prohibitions& CustomFor(CellState color) const { return color == CellState::Black ? black : white; }
};
