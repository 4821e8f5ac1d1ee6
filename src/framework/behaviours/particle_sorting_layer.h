#pragma once

#include <string>

#include "engine/motion/particle_system.h"

// Puts a particle effect on a drawing layer.
class ParticleSortingLayer : public engine::Component {
 public:
  std::string sortingLayerName = "Default";
  engine::Ref<engine::ParticleSystem> particleSystem;

 protected:
  void OnStart() override { particleSystem->sortingLayerName = sortingLayerName; }
};
