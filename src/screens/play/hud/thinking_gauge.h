#pragma once

#include "engine/widgets/image.h"

// The bar, its own object's image, that fills while the computer thinks. The computer moves only once it is full, so
// that even an instant search takes a visible moment.
class ThinkingGauge : public engine::Component {
 public:
  // Fills a second: over the last stretch, and over those before it.
  float minSpeed = 0.35f;
  float maxSpeed = 1.9f;

  bool isEnded = false;
  bool isGaugeEnded() const { return isEnded; }

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  float Advanced(float fill) const;

  engine::Ref<engine::Image> img_;
};
