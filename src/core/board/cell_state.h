#pragma once

#include <array>
#include <cstdint>

// What stands on a point, and the colour of a side.
enum class CellState : std::uint8_t { Black, White, None };

inline constexpr std::array Colors{CellState::Black, CellState::White};

constexpr CellState ColorOf(bool isBlack) { return isBlack ? CellState::Black : CellState::White; }
constexpr CellState Opponent(CellState color) { return ColorOf(color != CellState::Black); }

// 0 for Black, 1 for anything else.
constexpr int GetColorIndex(CellState color) { return color == CellState::Black ? 0 : 1; }
