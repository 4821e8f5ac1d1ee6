#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/widgets/text_mesh.h"

namespace Zolv {

// Outlines a text by drawing copies of it behind itself, each a little off to one side.
class OutlineFont : public engine::Component {
 public:
  // One of the copies.
  class Outline {
   public:
    Outline() = default;
    explicit Outline(engine::TextMesh& textMesh) : textMesh_(textMesh) {}
    Outline(engine::TextMesh& textMesh, engine::Vec3 center, engine::Vec3 gap);

    engine::Ref<engine::TextMesh> TextLabel() const { return textMesh_; }
    void SetTextLabel(engine::Ref<engine::TextMesh> textMesh) { textMesh_ = std::move(textMesh); }

    engine::Vec3 Center() const { return center_; }
    void SetCenter(engine::Vec3 center);

    // The side that the copy is on. Setting a gap moves the copy that far from the centre, and leaves the side as it
    // is.
    engine::Vec3 Gap() const { return gap_; }
    void SetGap(engine::Vec3 gap);

    void Destroy();

   private:
    engine::Vec3 gap_{0, 0, 0};
    engine::Vec3 center_{0, 0, 0};
    engine::Ref<engine::TextMesh> textMesh_;
  };

  static constexpr std::array<engine::Vec3, 8> Gap{{{-1, 0, 0},
                                                    {1, 0, 0},
                                                    {0, 1, 0},
                                                    {0, -1, 0},
                                                    {-0.75f, -0.75f, 0},
                                                    {0.75f, -0.75f, 0},
                                                    {0.75f, 0.75f, 0},
                                                    {-0.75f, 0.75f, 0}}};

  engine::Ref<engine::TextMesh> textMesh;
  // Shared by the copies, which it tints.
  std::shared_ptr<engine::Material> material;
  std::vector<Outline> outline;

  // The outline's width.
  virtual float Size() const { return size_; }
  virtual void SetSize(float size);
  virtual engine::Color Color() const { return color_; }
  virtual void SetColor(engine::Color color);

  // Makes the copies. They get their offsets from the next Refresh or SetSize.
  virtual void Initialize();
  // Makes the copies that are missing, and brings all of them up to date with the text.
  virtual void Refresh();

 private:
  float size_ = 0.1f;
  engine::Color color_ = engine::Color::Black();
};

}  // namespace Zolv
