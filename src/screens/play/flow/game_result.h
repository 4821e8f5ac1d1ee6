/*
 * Holds the outcomes of a game and turns a winning colour into one.
 */
#pragma once

enum class GameResult { BlackWin, WhiteWin, Draw, None };

// How a game was decided.
enum class GameResultDescription { Five, ForbiddenMove, TimeOver, None, OverSix, Draw };

constexpr GameResult WinOf(bool isBlack) { return isBlack ? GameResult::BlackWin : GameResult::WhiteWin; }
