#pragma once

#include "desktop/ads/tips.h"
#include "engine/runtime/signal.h"
#include "engine/widgets/graphic.h"
#include "framework/localize/text_localize.h"
#include "ui/kit/area.h"

namespace desktop {

// A quiet line of advice that changes now and then. It takes no taps.
class TipStrip : public engine::Component {
 public:
  static constexpr double RefreshSeconds = 45;

  // Fills the area. Where there is no room for words, it is only the emblem.
  static TipStrip& Build(const ui::Area& area, std::string name);

  engine::Signal<> onRefreshed;

 protected:
  void OnCreate() override;

 private:
  engine::Routine Rotate();
  engine::Routine FadeTo(float alpha);

  TipDeck deck_;
  engine::Ref<TextLocalize> words_;
  engine::Ref<engine::CanvasGroup> fade_;
};

}  // namespace desktop
