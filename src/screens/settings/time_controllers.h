#pragma once

#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

namespace Config {

// The seconds allowed for a move, on the slider of its own object.
class RemainingTimeController : public engine::Component {
 public:
  // By one second, within the holder's bounds.
  void Increase() { Step(1); }
  void Decrease() { Step(-1); }

 protected:
  void OnCreate() override { slider_ = Owner().Get<engine::Slider>(); }
  void OnStart() override { ShowStored(); }
  void OnFrame() override;

 private:
  void Step(int seconds);
  void ShowStored();

  engine::Ref<engine::Slider> slider_;
};

// Shows those seconds between the words of two other texts.
class RemainingTimeText : public engine::Component {
 public:
  engine::Ref<engine::Text> text;  // The object's own, unless set.
  engine::Ref<engine::Text> t1;
  engine::Ref<engine::Text> t2;

 protected:
  void OnCreate() override;
  void OnLateFrame() override;
};

}  // namespace Config
