#pragma once

#include "engine/input/handlers.h"
#include "engine/runtime/date_time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

class DayPlayGrapthManager;

// One day's column of the ten-day graph: a bar for its games and a point for its share of wins.
class DayPlayGrapth : public engine::Component {
 public:
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> dayText;
  engine::Ref<engine::Object> dayPlayLinePoint;
  engine::Ref<engine::Object> arrowIcon;  // Shown on the day that the header describes.
  engine::Ref<DayPlayGrapthManager> dayPlayGrapthManager;

  engine::DateTime dateTimeSet;
  int playSet = 0;
  int winSet = 0;

  // The bar starts empty, and grows to the fraction `mv`.
  void Initialize(float mv, float pointVecY, engine::DateTime dt);
  void SetButton();

 protected:
  void OnFrame() override;

 private:
  float maxValue_ = 0;
};

// Chooses a column as soon as it is pressed.
class DayPlayGrapthPointer : public engine::Component, public engine::PointerHandler {
 public:
  engine::Ref<DayPlayGrapthManager> dayPlayGrapthManager;
  engine::Ref<DayPlayGrapth> dayPlayGrapth;

  void SetButton();
  void OnPointerDown(const engine::Pointer&) override { SetButton(); }
};
