/*
 * Spawns particles at random points of the owner's rectangle, then moves, ages and paints them. A
 * burst comes on enabling, and each OnAnimate adds what the rate calls for before it moves the
 * whole list, so new particles already travel in their first frame. Disabling drops them all.
 */
#include "engine/motion/particle_system.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/motion/animation.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"
#include "engine/scene/stage.h"

namespace engine {

void ParticleSystem::Emit(int count) {
  const auto within = [](Span span) { return Random::Range(span.least, span.most); };
  const Rect area = Owner().LocalRect();
  // Without colors nothing is emitted, which also keeps the modulo below from dividing by zero.
  for (int i = 0; i < count && !colors.empty(); ++i) {
    const float angle = glm::radians(within(direction));
    particles_.push_back({.position = {within({area.x, area.Max().x}), within({area.y, area.Max().y})},
                          .velocity = Vec2{std::cos(angle), std::sin(angle)} * within(speed),
                          .diameter = within(diameter),
                          .lifetime = within(lifetime),
                          .color = colors[Random::Bits() % colors.size()]});
  }
}

void ParticleSystem::OnAnimate() {
  const float delta = Time::Delta();
  owed_ += rate * delta;
  Emit(static_cast<int>(owed_));
  // The fraction carries over to the next frame. At a rate of 10 and a delta of 0.25, 2.5 are
  // owed: 2 leave and 0.5 stays, so the next frame owes 3.
  owed_ -= std::floor(owed_);
  for (Particle& particle : particles_) {
    particle.velocity += gravity * delta;
    particle.position += particle.velocity * delta;
    particle.age += delta;
  }
  // Comes after aging, so the particles left have an age below their lifetime and the fade in
  // OnPaint stays short of its end.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::OnPlace(Placement& placement) const {
  if (sortingLayerName == "Background") --placement.sortingOrder;
  if (sortingLayerName == "Foreground") ++placement.sortingOrder;
}

void ParticleSystem::OnPaint(Painter& painter) const {
  for (const Particle& particle : particles_) {
    const float radius = particle.diameter / 2;
    const float alpha = particle.color.a * (1 - Eased(Ease::In, particle.age / particle.lifetime));
    painter.DrawAt(Rect{particle.position.x, particle.position.y}.Grown(radius),
                   BoxFigure{Vec2(particle.diameter), radius}, particle.color.WithAlpha(alpha));
  }
}

}  // namespace engine
