#pragma once

#include <string>

#include "engine/draw/color.h"
#include "engine/draw/texture.h"
#include "engine/scene/component.h"

// A colour over the whole window that fades in or out. Each scene gets its own when it is first asked for.
class ScreenFadeManager : public engine::Component {
 public:
  using OnComplete = engine::Action;

  static engine::Ref<ScreenFadeManager> Instance();

  // From the colour to clear, and from clear to the colour. A fade that is running stops, without its callback.
  void FadeIn(float seconds, engine::Color color, OnComplete callBack);
  void FadeOut(float seconds, engine::Color color, OnComplete callBack);

  engine::Color Now() const { return now_; }

 protected:
  void OnCreate() override;
  void OnPaint(engine::Painter& painter) const override;

 private:
  void StartSequence(engine::Routine fade);
  engine::Routine FadeUpdate(engine::Color from, engine::Color to, float time, OnComplete callBack);

  static inline engine::Ref<ScreenFadeManager> mInstance;

  engine::Sprite texture_;
  engine::Color now_ = engine::Color::Clear();
};
