/*
 * Runs a dialog's opening and closing animations on its frame and filter. Close starts a timer
 * that OnFrame counts down, and hiding the object at its end triggers OnDisable, which clears the
 * closing flag for the next opening.
 */
#include "framework/behaviours/dialog_open_close.h"

#include "engine/runtime/resources.h"
#include "engine/runtime/time.h"

using namespace engine;

namespace {

constexpr std::string_view FrameName = "Frame";
constexpr std::string_view FilterName = "Back Filter";

constexpr float CloseSeconds = 0.5f;
constexpr float FastSpeed = 1.5f;
// What a frame counts for while the game's time stands still.
constexpr float StoppedFrameSeconds = 0.015f;

}  // namespace

void DialogOpenClose::Open() {
  // A closing dialog is still active, so showing it wouldn't trigger OnEnable; the opening has to
  // be started here.
  if (closeFlg_) PlayOpening();
  Owner().SetActive(true);
}

void DialogOpenClose::Close() {
  // A second call would otherwise restart the timer and delay the hiding.
  if (closeFlg_ || !Owner().IsActive()) return;
  closeFlg_ = true;
  // The wait shrinks with the faster animation: 0.5 / 1.5 is about 0.33 seconds.
  closeTimer_ = CloseSeconds / Speed();
  Play(FrameName, "Animation/DialogFrameCloseAnimation");
  Play(FilterName, "Animation/DialogFilterCloseAnimation");
  for (const std::string_view name : {FrameName, FilterName}) {
    if (Object* child = Owner().Child(name)) child->SetActive(true);
  }
}

void DialogOpenClose::OnFrame() {
  if (!closeFlg_) return;
  // With time stopped, a normal closing still ends, after 34 frames of 0.015 seconds.
  closeTimer_ -= Time::Delta() > 0 ? Time::Delta() : StoppedFrameSeconds;
  if (closeTimer_ < 0) Owner().SetActive(false);
}

void DialogOpenClose::PlayOpening() {
  closeFlg_ = false;
  Play(FrameName, "Animation/DialogFrameOpenAnimation");
  Play(FilterName, "Animation/DialogFilterOpenAnimation");
}

void DialogOpenClose::Play(std::string_view childName, const std::string& animation) {
  Object* child = Owner().Child(childName);
  if (!child) return;
  auto& animator = child->GetOrAdd<Animator>();
  animator.speed = Speed();
  animator.SetController(Resources::LoadAnimation(animation));
}

float DialogOpenClose::Speed() const { return fast ? FastSpeed : 1; }
