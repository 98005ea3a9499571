// The particles of one system: their birth, flight and death, with no scene and no drawing.
#pragma once

#include <span>
#include <vector>

#include "engine/math/matrix.h"
#include "engine/particles/particle_settings.h"

namespace Engine {

struct Particle {
  Vector3 position;
  Vector3 velocity;
  float size = 0;
  float rotation = 0;
  float spin = 0;
  float age = 0;
  float lifetime = 0;
};

class ParticleCloud {
 public:
  /// No system holds more, whatever its settings say.
  static constexpr int kMostParticles = 20'000;

  /// Starts the first cycle of emission. The particles that there are live on.
  void StartEmitting();
  void StopEmitting() { m_emitting = false; }
  void Clear() { m_particles.clear(); }

  /// `birthPlace` takes new particles, and every acceleration, from the shape's space into the cloud's.
  void Advance(const ParticleSettings& settings, const Matrix4& birthPlace, float seconds);
  void Emit(const ParticleSettings& settings, const Matrix4& birthPlace, int count, float spreadSeconds = 0);

  bool IsEmitting() const { return m_emitting; }
  /// Oldest first.
  std::span<const Particle> Particles() const { return m_particles; }

 private:
  void EmitDue(const ParticleSettings& settings, const Matrix4& birthPlace, float seconds);

  std::vector<Particle> m_particles;
  float m_cycleTime = 0;
  float m_owed = 0;  // The fraction of a particle that the rate has yet to deliver.
  bool m_emitting = false;
  bool m_burstDue = false;
};

}  // namespace Engine
