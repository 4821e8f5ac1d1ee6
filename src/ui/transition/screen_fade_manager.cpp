/*
 * Covers the screen with one colour whose alpha a routine moves over time. FadeIn and FadeOut
 * differ only in direction, and OnPaint draws the colour that the routine set last.
 */
#include "ui/transition/screen_fade_manager.h"

#include "engine/runtime/time.h"
#include "engine/scene/stage.h"
#include "framework/base/debug.h"
#include "ui/theme.h"

using namespace engine;

Ref<ScreenFadeManager> ScreenFadeManager::Instance() {
  if (!mInstance) {
    mInstance = Object::Create("ScreenFadeManager").Add<ScreenFadeManager>();
    mInstance->Owner().sortingOrder = ui::theme::order::Fade;
  }
  return mInstance;
}

void ScreenFadeManager::FadeIn(float seconds, Color color, OnComplete callBack) {
  StartSequence(FadeUpdate(color, color.WithAlpha(0), seconds, std::move(callBack)));
}

void ScreenFadeManager::FadeOut(float seconds, Color color, OnComplete callBack) {
  StartSequence(FadeUpdate(color.WithAlpha(0), color, seconds, std::move(callBack)));
}

void ScreenFadeManager::OnCreate() {
  Debug::Log("Create Singleton Instance.");
  texture_ = std::make_shared<Texture>(Texture{.size = {1, 1}, .pixels = {0xFFFFFFFF}});
}

void ScreenFadeManager::OnPaint(Painter& painter) const {
  if (now_.a != 0) painter.CoverScreen(texture_, now_);
}

void ScreenFadeManager::StartSequence(Routine fade) {
  StopAllRoutines();
  StartRoutine(std::move(fade));
}

Routine ScreenFadeManager::FadeUpdate(Color from, Color to, float time, OnComplete callBack) {
  for (float elapsed = 0; elapsed < time;) {
    elapsed += Time::Delta();
    // The last step may overshoot: with 0.2 s and frames of 0.15 s, elapsed reaches 0.3, and the
    // ratio of 1.5 is capped at 1.
    now_ = Lerp(from, to, std::min(elapsed / time, 1.f));
    co_await NextFrame();
  }
  // Also serves a time of 0, where the loop is skipped and the callback runs without waiting for a
  // frame.
  now_ = to;
  if (callBack) callBack();
}
