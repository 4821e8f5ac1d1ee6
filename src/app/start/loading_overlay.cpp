/*
 * Builds the hidden loading overlay once and hands its root and its spinner to the manager, which
 * from then on shows, hides and turns them. The overlay hangs under the manager's own object.
 */
#include "app/start/loading_overlay.h"

#include <cmath>
#include <numbers>

#include "ui/kit.h"

namespace app {
namespace {

constexpr float CardSize = 96;
constexpr float RingRadius = 23;
constexpr float DotSize = 8;
// One for each step of a turn, so that the dots seem to stand while the colour runs round.
constexpr int Dots = 12;

engine::Object& Spinner(const ui::Area& area) {
  engine::Object& spinner = ui::Node(area, "Spinner");
  const ui::Area middle = ui::Area(spinner).Centered(DotSize, DotSize);
  // Dot 3 sits at 90 degrees with a quarter of the opacity, dot 12 at 360 degrees with all of it.
  // The 30 degrees between dots must equal SpinnerStepDegrees in main_manager.cpp, or the dots
  // visibly shift at each step.
  for (int dot = 1; dot <= Dots; ++dot) {
    const float share = static_cast<float>(dot) / Dots;
    const float angle = 2 * std::numbers::pi_v<float> * share;
    ui::Panel(middle.Moved(RingRadius * std::cos(angle), -RingRadius * std::sin(angle)), "Dot",
              ui::theme::Accent.WithAlpha(share), ui::Round);
  }
  return spinner;
}

}  // namespace

void AddLoadingOverlay(MainManager& manager) {
  engine::Object& overlay = ui::Screen("Loading");
  overlay.SetParent(&manager.Owner());
  overlay.sortingOrder = ui::theme::order::Loading;
  overlay.SetActive(false);
  overlay.Add<ui::BackKey>([] {});
  ui::Panel(overlay, "Dim", ui::theme::Dim).Owner().Add<engine::Collider>();

  manager.loadingBack = overlay;
  manager.loadingImage = Spinner(ui::Card(ui::Area(overlay).Centered(CardSize, CardSize), "Card"));
}

}  // namespace app
