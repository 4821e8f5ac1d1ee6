/*
 * Builds a strip with an emblem and, where the area is wide enough, a tip that a routine keeps
 * replacing. Each change fades the words out, swaps the text while it is invisible, and fades them
 * in again.
 */
#include "desktop/ads/tip_strip.h"

#include "engine/runtime/time.h"
#include "ui/kit.h"

namespace desktop {

using namespace engine;
namespace theme = ui::theme;

TipStrip& TipStrip::Build(const ui::Area& area, std::string name) {
  constexpr float EmblemSize = 32, NarrowestWithWords = 200;
  Object& object = ui::Panel(area, std::move(name), theme::Strip).Owner();
  TipStrip& strip = object.Add<TipStrip>();

  ui::Area line = ui::Area(object).Inset(theme::Margin, 2);
  const bool hasWords = area.width >= NarrowestWithWords;
  const ui::Area emblem = (hasWords ? line.CutLeft(EmblemSize, theme::Gap) : line).Centered(EmblemSize, EmblemSize);
  ui::Icon(ui::Panel(emblem, "Emblem", theme::Paper, ui::Round).Owner(), "Star", theme::Star, EmblemSize / 2);
  if (hasWords) {
    Object& label = ui::Label(line, "TipText", strip.deck_.Next().text, theme::Small.Left()).Owner();
    strip.words_ = label.Get<TextLocalize>();
    strip.fade_ = label.Add<CanvasGroup>();
  }
  return strip;
}

void TipStrip::OnCreate() {
  // Build must have set words_ by now. An emblem alone has nothing to rotate.
  if (words_) StartRoutine(Rotate());
}

Routine TipStrip::Rotate() {
  for (;;) {
    co_await Seconds(RefreshSeconds);
    // A strip that isn't live keeps its tip and waits another full interval.
    if (!IsLive()) continue;
    co_await FadeTo(0);
    words_->SetKey(deck_.Next().text);
    onRefreshed();
    co_await FadeTo(1);
  }
}

Routine TipStrip::FadeTo(float alpha) {
  constexpr float FadeSeconds = 0.4f;
  const float from = fade_->alpha;
  for (float elapsed = 0; elapsed < FadeSeconds; elapsed += Time::Delta()) {
    fade_->alpha = from + (alpha - from) * elapsed / FadeSeconds;
    co_await NextFrame();
  }
  // The loop stops short of the target, so the exact value is set here.
  fade_->alpha = alpha;
}

}  // namespace desktop
