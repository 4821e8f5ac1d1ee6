/*
 * Works out where each active object lands on the screen and turns the result into a draw list.
 * Arrange takes the view from the camera, walks the tree from the top objects down and sorts the
 * placements it finds. Paint then follows that list and gives each live component a Painter, which
 * applies the placement's transform, clip and alpha to every figure. Paint follows the object
 * pointers that Arrange stored, so those objects must not be freed between the two.
 */
#include "engine/scene/stage.h"

#include <algorithm>

#include "engine/runtime/fault.h"
#include "engine/scene/camera.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Rect WholeScreen(PixelSize screen) {
  return {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

// Figures hang down from their top left corner, while objects have y upwards.
Affine FromTopLeft(const Rect& area) { return {{1, 0}, {0, -1}, {area.x, area.y + area.height}}; }

}  // namespace

void Painter::DrawAt(const Rect& area, Figure figure, Color color) {
  // The right-hand transform applies first, from figure to object space. With an area at (10, 20)
  // of size 30 by 40, the figure's (0, 0) lands on (10, 60) and its (0, 40) on (10, 20).
  Add(std::move(figure), color, placement_.toScreen * FromTopLeft(area), placement_.clip);
}

void Painter::DrawCropped(const Rect& area, const Rect& visible, Figure figure, Color color) {
  Add(std::move(figure), color, placement_.toScreen * FromTopLeft(area),
      placement_.clip.Intersection(placement_.toScreen.Bounds(visible)));
}

void Painter::Draw(Figure figure, Color color) { Add(std::move(figure), color, placement_.toScreen, placement_.clip); }

void Painter::CoverScreen(const Sprite& sprite, Color color) {
  const Rect screen = WholeScreen(screen_);
  // The identity transform and full clip set aside where the object is, but Add still applies the
  // object's alpha.
  Add(PictureFigure{screen.Max(), sprite}, color, Affine{}, screen);
}

void Painter::Add(Figure figure, Color color, const Affine& toScreen, const Rect& clip) {
  if (clip.IsEmpty()) return;
  color.a *= placement_.alpha;
  auto* box = std::get_if<BoxFigure>(&figure);
  if (box) box->borderColor.a *= placement_.alpha;
  // A box with a clear fill is still kept if its border shows.
  if (color.a <= 0 && !(box && box->borderColor.a > 0)) return;
  list_.items.push_back({std::move(figure), color, toScreen, clip});
}

void Stage::Arrange(PixelSize screen) {
  screen_ = screen;
  if (const Camera* camera = Find<Camera>()) {
    view_ = {.toScreen = camera->WorldToScreen(screen), .clip = camera->PixelRect(screen)};
    backgroundColor_ = camera->backgroundColor;
    barColor_ = camera->barColor;
  } else {
    // Without a camera a unit is a pixel and the world's origin is mid-screen: at 800 by 600, (10,
    // 20) lands on (410, 280).
    view_ = {.toScreen = {{1, 0}, {0, -1}, WholeScreen(screen).Center()}, .clip = WholeScreen(screen)};
    backgroundColor_ = barColor_ = Color::Black();
  }

  placements_.clear();
  for (const auto& object : World::Get().Root().Children()) Place(*object, view_);
  if (!std::ranges::is_sorted(placements_, {}, &Placement::sortingOrder)) {
    // Must be stable: among equal orders the tree's order stands, so a parent stays behind its
    // children and earlier siblings behind later ones.
    std::ranges::stable_sort(placements_, {}, &Placement::sortingOrder);
  }
}

void Stage::Place(Object& object, const Placement& parent) {
  if (!object.IsActive() || object.doomed_) return;
  // Alpha multiplies down the tree, so 0.5 within 0.5 gives 0.25, while an object's own sorting
  // order replaces the inherited one.
  Placement placement{&object, parent.toScreen * object.ToParent(), parent.clip, parent.alpha * object.pose.alpha,
                      object.sortingOrder.value_or(parent.sortingOrder)};
  for (const auto& component : object.Components()) {
    // Not a World::Step, which could wake components in the middle of this walk.
    const Component& placing = *component;
    try {
      if (placing.IsLive()) placing.OnPlace(placement);
    } catch (...) {
      ReportFault(typeid(placing));
    }
  }
  // Stored after OnPlace has run, as are the children's placements. An object without components
  // has nothing to draw and is left out, but its children are still visited.
  if (!object.Components().empty()) placements_.push_back(placement);
  for (const auto& child : object.Children()) Place(*child, placement);
}

void Stage::Paint(DrawList& list) const {
  list.items.clear();
  list.background = backgroundColor_;
  // When the camera covers only part of the window, the bar colour fills the whole and a box in
  // the camera's own background colour goes under everything else.
  if (view_.clip != WholeScreen(screen_)) {
    list.background = barColor_;
    const Rect& viewport = view_.clip;
    list.items.push_back(
        {BoxFigure{{viewport.width, viewport.height}}, backgroundColor_, {.origin = viewport.Min()}, viewport});
  }
  for (const Placement& placement : placements_) {
    if (placement.alpha <= 0) continue;
    Painter painter(placement, screen_, list);
    for (const auto& component : placement.object->Components()) {
      const Component& painting = *component;
      if (painting.IsLive()) World::Get().Step(typeid(painting), [&] { painting.OnPaint(painter); });
    }
  }
}

}  // namespace engine
