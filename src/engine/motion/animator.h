#pragma once

#include <memory>
#include <string_view>

#include "engine/motion/animation.h"
#include "engine/scene/component.h"

namespace engine {

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

// Plays a controller's clips on its object's pose, and holds the last pose when one ends. It starts over with the
// default clip whenever it is enabled or given a controller.
class Animator : public Component {
 public:
  Animator() = default;
  // With the controller at that resource path.
  explicit Animator(const std::string& path);

  float speed = 1;

  const AnimatorControllerPtr& Controller() const { return controller_; }
  void SetController(AnimatorControllerPtr controller);

  // Plays the parameter's clip while it is true, and goes back to the default one when it turns false.
  void SetBool(std::string_view parameter, bool value);
  bool GetBool(std::string_view parameter) const;
  // Plays the parameter's clip from its start.
  void SetTrigger(std::string_view parameter);
  void Restart() { Play(0); }

  // How many times the current clip's length has passed since it began.
  float NormalizedTime() const;
  bool IsPlaying() const;

 protected:
  void OnEnable() override { Apply(); }
  void OnAnimate() override;
  void OnDisable() override;

 private:
  void Play(size_t clip);
  void Apply();

  AnimatorControllerPtr controller_;
  size_t clip_ = 0;
  float time_ = 0;
};

}  // namespace engine
