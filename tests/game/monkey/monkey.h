#pragma once

#include <memory>
#include <ostream>

#include "game/monkey/errands.h"
#include "support/fake_device.h"
#include "support/scripted_ads.h"

// Plays the game as nobody should. It sets out on one errand after another and gets up to mischief all along the way;
// then it calms down and must still be able to complete the errand. That takes it through every scene whatever the
// seed, and shows that no mischief leaves the game stuck.
class Monkey {
 public:
  Monkey(Player& player, std::uint32_t seed, std::ostream& diary);

  // Whether mischief goes on while the computer searches. The run then differs from one time to the next.
  bool racesSearches = false;

  // Makes the server, the network and the ads unreliable. Call it before the first scene.
  void SpoilServices(const std::string& dataFolder);
  // Completes every errand once, and goes on until that many frames have passed. Throws when the game is at fault.
  void Run(std::uint64_t frames);

 private:
  void Romp(const Errand& errand);
  void DoMischief();
  engine::Vec2 AnyPixel();

  void TapControl();
  void TapTwice();
  void TapInOrder();
  void TapAnywhere();
  void Drag();
  void Wheel();
  void Type();
  void Escape();
  void Pause();
  void Resize();
  void SetDate();
  void Idle();
  void UpsetAds();

  Player& player_;
  std::uint32_t seed_;
  Dice dice_;
  Hands hands_;
  Guide guide_;
  std::shared_ptr<FakeDevice> device_ = std::make_shared<FakeDevice>();
  std::shared_ptr<ScriptedAds> ads_ = std::make_shared<ScriptedAds>();
};
