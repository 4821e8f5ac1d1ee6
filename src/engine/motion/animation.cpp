/*
 * Reads animator text into clips of keyed curves and works out a clip's pose at a given time. Two
 * tables tie the words of the text to easings and to clip members; the parser looks words up in
 * them, and Length walks the same table of curves. A pose is built curve by curve, each blending
 * the two keys around the time through Eased.
 */
#include "engine/motion/animation.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

template <class Value>
struct Named {
  std::string_view name;
  Value value;
};

constexpr Named<Ease> Eases[] = {
    {"", Ease::Linear}, {":in", Ease::In}, {":out", Ease::Out}, {":inout", Ease::InOut}, {":back", Ease::Back}};

constexpr Named<Curve AnimationClip::*> Curves[] = {{"x", &AnimationClip::x},
                                                    {"y", &AnimationClip::y},
                                                    {"scale", &AnimationClip::scale},
                                                    {"rotation", &AnimationClip::rotation},
                                                    {"alpha", &AnimationClip::alpha}};

template <class Value, size_t Count>
Value Lookup(const Named<Value> (&table)[Count], const std::string& name) {
  const auto* entry = std::ranges::find(table, name, &Named<Value>::name);
  if (entry == std::end(table)) throw std::runtime_error("unknown word \"" + name + "\"");
  return entry->value;
}

Curve::Key ParseKey(const std::string& word) {
  std::istringstream fields(word);
  Curve::Key key;
  char equals = 0;
  if (!(fields >> key.time >> equals >> key.value) || equals != '=') throw std::runtime_error("bad key " + word);
  std::string ease;
  // Reading the number stops at the colon, so "0.2=1:out" leaves ":out" here. With nothing left
  // the word stays empty, which means linear.
  fields >> ease;
  key.ease = Lookup(Eases, ease);
  return key;
}

}  // namespace

float Eased(Ease ease, float progress) {
  constexpr float Overshoot = 1.4f;
  const float t = std::clamp(progress, 0.f, 1.f), rest = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::In: return t * t * t;
    case Ease::Out: return 1 - rest * rest * rest;
    case Ease::InOut: return t * t * (3 - 2 * t);
    // Halfway this is already 1 + 0.25 * (1.4 - 1.2) = 1.05, from where it falls back to 1.
    case Ease::Back: return 1 + rest * rest * (Overshoot - (Overshoot + 1) * rest);
  }
  return t;
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Finds the first key later than `time`, so the division below is never by zero, even when two
  // keys share a time. With 0=0.9 and 0.2=1:out, time 0.1 is eased to 0.875 and gives 0.9875.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key& last = *std::prev(next);
  return std::lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

float AnimationClip::Length() const {
  float length = 0;
  for (const auto& entry : Curves) {
    const Curve& curve = this->*entry.value;
    if (!curve.keys.empty()) length = std::max(length, curve.keys.back().time);
  }
  return length;
}

Pose AnimationClip::Evaluate(float time) const {
  // A clip of length 1 shows time 2.25 as 0.25. Without the length check, fmod by zero would give
  // NaN.
  if (loop && Length() > 0) time = std::fmod(time, Length());
  // Scale and alpha multiply, so without keys they must be 1; the 0 of an empty curve would hide
  // the object.
  const auto factor = [&](const Curve& curve) { return curve.keys.empty() ? 1 : curve.Evaluate(time); };
  return {{x.Evaluate(time), y.Evaluate(time)}, factor(scale), rotation.Evaluate(time), factor(alpha)};
}

AnimatorController AnimatorController::Parse(const std::string& text) {
  AnimatorController controller;
  // The default clip exists from the start and takes the curves ahead of the first "when".
  controller.clips.emplace_back();
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line.substr(0, line.find('#')));
    for (std::string word; words >> word;) {
      if (word == "when") {
        words >> controller.clips.emplace_back().parameter;
      } else if (word == "loop") {
        controller.clips.back().loop = true;
      } else {
        // A curve's name claims the rest of its line as keys; naming it again in the same clip
        // adds to them.
        Curve& curve = controller.clips.back().*Lookup(Curves, word);
        while (words >> word) curve.keys.push_back(ParseKey(word));
      }
    }
  }
  return controller;
}

}  // namespace engine
