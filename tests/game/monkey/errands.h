#pragma once

#include <array>
#include <string_view>

#include "game/monkey/hands.h"

// Something that a player may set out to do.
struct Errand {
  enum class Deed { Arrive, FinishGame, SolvePuzzle };

  std::string_view name;
  std::string_view scene;
  Deed deed = Deed::Arrive;
};

// Together they lead through every scene.
inline constexpr std::array Errands{
    Errand{"open the settings", "PlayConfig"},
    Errand{"finish a game", "Play", Errand::Deed::FinishGame},
    Errand{"open the saved games", "KifuSelect"},
    Errand{"replay a game", "KifuPlay"},
    Errand{"open the statistics", "Record"},
    Errand{"open the puzzles", "StageSelect"},
    Errand{"solve a puzzle", "Play", Errand::Deed::SolvePuzzle},
    Errand{"go back to the title", "Title"},
};

// Knows the way. It keeps no plan, so it can take over from any state that the game may be in.
class Guide {
 public:
  Guide(Player& player, Hands& hands, Dice& dice) : player_(player), hands_(hands), dice_(dice) {}

  bool IsDone(const Errand& errand) const;
  // Takes one step towards it, or waits a moment.
  void Advance(const Errand& errand);
  // Taps all the way, and throws when the game stays blocked or leads round in circles.
  void Complete(const Errand& errand);

 private:
  // Each returns false when what it wanted to tap is out of reach.
  bool Step(const Errand& errand);
  bool StepInPlay(const Errand& errand);
  bool PlayStone();
  bool OpenEasyPuzzle();
  bool TapFirst(std::initializer_list<std::string_view> paths);

  void ClearTheWay();

  Player& player_;
  Hands& hands_;
  Dice& dice_;
  int stepsInVain_ = 0;
};
