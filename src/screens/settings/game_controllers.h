#pragma once

#include <array>

#include "engine/widgets/dropdown.h"
#include "engine/widgets/toggle.h"

// The controllers of what kind of game is played. Like all of the settings screen's, each sets its controls from the
// stored value when it starts and stores what they show on every frame. These four find their controls by name.
namespace Config {

class RuleConfigController : public engine::Component {
 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  engine::Ref<engine::Toggle> toggleIsTessikRule_;
  engine::Ref<engine::Toggle> toggleIsRenjuRule_;
  engine::Ref<engine::Toggle> toggleIsCustomRule_;
};

// The six check boxes of forbidden moves. They are the player's under the Custom rule; any other rule locks them and
// sets them to what it forbids.
class ForbiddenConfigController : public engine::Component {
 public:
  // Black's double three, double four and overline, then White's.
  static constexpr std::array ToggleNames{"ToggleIsB_DoubleThree", "ToggleIsB_DoubleFour", "ToggleIsB_Long",
                                          "ToggleIsW_DoubleThree", "ToggleIsW_DoubleFour", "ToggleIsW_Long"};
  static constexpr int TogglesPerColor = 3;

  engine::Ref<engine::Object> toggleCover;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  std::array<engine::Ref<engine::Toggle>, ToggleNames.size()> toggles_;
};

class EnemyConfigController : public engine::Component {
 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  engine::Ref<engine::Toggle> toggleVSPlayer_;
  engine::Ref<engine::Toggle> toggleVSCP_;
};

// The computer's colour and level. The fields go by the computer's colour, and the objects by the player's.
class AIConfigController : public engine::Component {
 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  engine::Ref<engine::Toggle> toggleIsBlack_;
  engine::Ref<engine::Toggle> toggleIsWhite_;
  engine::Ref<engine::Toggle> toggleIsRandom_;
  engine::Ref<engine::Dropdown> dropdownAILevel_;
};

}  // namespace Config
