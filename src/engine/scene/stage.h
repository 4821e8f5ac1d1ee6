#pragma once

#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

// Where and how an object lands on the screen. Its children start from the same.
struct Placement {
  Object* object = nullptr;
  Affine toScreen;
  Rect clip;
  float alpha = 1;
  int sortingOrder = 0;

  Rect ScreenRect() const { return toScreen.Bounds(object->LocalRect()); }
};

// What a component draws with.
class Painter {
 public:
  Painter(const Placement& placement, PixelSize screen, DrawList& list)
      : placement_(placement), screen_(screen), list_(list) {}

  // A box, picture or text whose top left corner is that of `area`, in the object's space.
  void DrawAt(const Rect& area, Figure figure, Color color);
  // The same, of which only the part within `visible` shows.
  void DrawCropped(const Rect& area, const Rect& visible, Figure figure, Color color);
  // A polygon or line whose points are in the object's space.
  void Draw(Figure figure, Color color);
  // Over the whole window, bars included.
  void CoverScreen(const Sprite& sprite, Color color);

 private:
  void Add(Figure figure, Color color, const Affine& toScreen, const Rect& clip);

  const Placement& placement_;
  PixelSize screen_;
  DrawList& list_;
};

// The active objects as the camera sees them at one moment, back to front. Drawing and the pointer both go by it,
// so a tap goes to what the player sees on top.
class Stage {
 public:
  void Arrange(PixelSize screen);
  void Paint(DrawList& list) const;

  const std::vector<Placement>& Placements() const { return placements_; }
  const Affine& WorldToScreen() const { return view_.toScreen; }

 private:
  void Place(Object& object, const Placement& parent);

  PixelSize screen_;
  Placement view_;
  Color backgroundColor_;
  Color barColor_;
  std::vector<Placement> placements_;
};

}  // namespace engine
