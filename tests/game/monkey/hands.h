#pragma once

#include <functional>
#include <ostream>
#include <string_view>
#include <vector>

#include "engine/draw/compositor.h"
#include "game/monkey/dice.h"
#include "support/player.h"

// What a monkey acts on the game with. Every action goes into the diary before it is taken, and after every frame the
// board on the screen is held against the position; a difference throws.
class Hands {
 public:
  using Choice = std::function<bool(const engine::Object&)>;

  Hands(Player& player, Dice& dice, std::ostream& diary) : player_(player), dice_(dice), diary_(diary) {}

  // Holds the clock while the computer searches, so that a seed plays the same on any machine.
  bool waitsForSearches = true;

  void Note(std::string_view action);
  // In the longest frames that the engine counts in full.
  void Wait(double seconds);
  void Send(engine::WindowEvent event);
  void TapAt(engine::Vec2 pixel);

  // These do nothing and return false when a finger would not reach the object.
  bool Tap(const engine::Object& object);
  bool Tap(std::string_view path);
  // One of the objects on the screen that `choice` accepts.
  bool TapAny(const Choice& choice);
  bool TapAnyControl();

  // Turns the latest frame into pixels, on top of what was painted before.
  void Paint();

 private:
  void Frame(double seconds);

  Player& player_;
  Dice& dice_;
  std::ostream& diary_;
  engine::Compositor compositor_;
  std::vector<engine::Pixel> pixels_;
};
