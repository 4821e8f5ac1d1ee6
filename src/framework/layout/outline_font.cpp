#include "framework/layout/outline_font.h"

#include "framework/base/scene_objects.h"

using namespace engine;

namespace Zolv {
namespace {

int DrawingOrder(const Object& object) {
  if (object.sortingOrder) return *object.sortingOrder;
  return object.Parent() ? DrawingOrder(*object.Parent()) : 0;
}

void PlaceBehind(TextMesh& copy, const TextMesh& original) {
  Object& object = copy.Owner();
  if (object.Parent() != &original.Owner()) object.SetParent(&original.Owner(), /*keepWorldPlacement=*/true);
  object.localEulerAngles = {0, 0, 0};
  object.localScale = {1, 1, 1};
  object.sortingOrder = DrawingOrder(original.Owner()) - 1;
  copy.text = original.text;
  copy.setting = original.setting;
  copy.color = original.color;
}

}  // namespace

OutlineFont::Outline::Outline(TextMesh& textMesh, Vec3 center, Vec3 gap) : textMesh_(textMesh) {
  SetCenter(center);
  gap_ = gap;
}

void OutlineFont::Outline::SetCenter(Vec3 center) {
  center_ = center;
  SetGap(gap_);
}

void OutlineFont::Outline::SetGap(Vec3 gap) {
  if (textMesh_) textMesh_->Owner().localPosition = center_ + gap;
}

void OutlineFont::Outline::Destroy() {
  if (textMesh_) SceneObjectCustom::Destroy(&textMesh_->Owner());
  textMesh_ = nullptr;
}

void OutlineFont::SetSize(float size) {
  size_ = size;
  if (!textMesh) return;
  for (Outline& copy : outline) copy.SetGap(copy.Gap() * size);
}

void OutlineFont::SetColor(engine::Color color) {
  color_ = color;
  if (material && !outline.empty()) material->color = color;
  for (const Outline& copy : outline) {
    if (copy.TextLabel()) copy.TextLabel()->color = color;
  }
}

void OutlineFont::Initialize() {
  if (!textMesh) return;
  if (outline.empty()) outline.resize(Gap.size());
  Refresh();
}

void OutlineFont::Refresh() {
  SetSize(Size());
  SetColor(Color());
  if (!textMesh) return;
  for (size_t i = 0; i < outline.size(); ++i) {
    if (!outline[i].TextLabel()) {
      auto& copy = textMesh->Owner().AddChild("Outline " + std::to_string(i)).Add<TextMesh>();
      outline[i] = Outline(copy, {0, 0, 0}, Gap[i % Gap.size()]);
    }
    outline[i].TextLabel()->material = material;
    PlaceBehind(*outline[i].TextLabel(), *textMesh);
  }
}

}  // namespace Zolv
