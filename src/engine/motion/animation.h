#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

enum class Ease { Linear, In, Out, InOut, Back };

// Maps progress from 0 to 1. Back overshoots a little before it settles.
float Eased(Ease ease, float progress);

// A value over time, level before its first key and after its last.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;  // On the way to this key.
  };

  float Evaluate(float time) const;

  std::vector<Key> keys;  // In order of time.
};

// A pose over time. A curve without keys leaves its part of the pose alone.
struct AnimationClip {
  float Length() const;
  Pose Evaluate(float time) const;

  std::string parameter;  // What selects this clip; empty for the one that plays by default.
  bool loop = false;
  Curve x, y, scale, rotation, alpha;
};

// The clips of one animator, as an .anim file gives them:
//
//   scale 0=0.9 0.2=1:out     # a curve: time=value, and how the key is reached
//   when Blinker loop         # the curves from here on play while that parameter is set
//   alpha 0=1 0.5=0.3:inout 1=1:inout
struct AnimatorController {
  // Throws on anything it does not understand.
  static AnimatorController Parse(const std::string& text);

  std::vector<AnimationClip> clips;  // The default clip comes first.
};

}  // namespace engine
