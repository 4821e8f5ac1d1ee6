#pragma once

#include "core/board/int_vector2.h"
#include "engine/scene/component.h"

// The frame around the point last tapped. Where the person could play, it holds a ghost of the stone.
class Cursor : public engine::Component {
 public:
  engine::Ref<engine::Object> blackGhost;
  engine::Ref<engine::Object> whiteGhost;
  IntVector2 point;

 protected:
  void OnLateFrame() override;
};
