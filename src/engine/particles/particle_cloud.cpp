/*
 * Births, moves and removes the particles of one system, in whatever space the caller's matrix
 * leads to. `Advance` first flies the living and drops the dead, and then lets `EmitDue` work out
 * how many births the burst and the rate owe for the step. `Emit` gives each newborn the part of
 * the step that it would already have flown, which is why births come after the flight. Settings
 * are passed in on each call; the cloud itself keeps just the particles and the state of the
 * cycle.
 */
#include "engine/particles/particle_cloud.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"

namespace Engine {
namespace {

struct Launch {
  Vector3 position;
  Vector3 direction;
};

float Draw(Vector2 range) { return Random::Range(range.x, range.y); }

Vector3 AnyFlatDirection() {
  const float turn = Random::Range(0.0f, 2 * Mathf::kPi);
  return {std::cos(turn), 0, std::sin(turn)};
}

/// Spread evenly over the directions that lie within `degrees` of straight up.
Vector3 AnyDirectionWithin(float degrees) {
  // Bands of equal height on a sphere have equal areas, so an even height gives an even spread. At
  // 180 degrees it runs from -1 to 1, the whole sphere.
  const float height = Random::Range(std::cos(degrees * Mathf::kDeg2Rad), 1.0f);
  return AnyFlatDirection() * std::sqrt(std::max(0.0f, 1 - height * height)) + Vector3::Up() * height;
}

Launch LaunchFrom(const ParticleShape& shape) {
  constexpr float kEveryDirection = 180;
  switch (shape.shapeType) {
    case ParticleShapeType::Sphere: {
      const Vector3 outward = AnyDirectionWithin(kEveryDirection);
      // The cube root keeps births from crowding the centre: half the radius holds an eighth of
      // the volume, and a draw of 1/8 lands right there. The disc below needs the square root for
      // the same reason.
      return {outward * (shape.radius * std::cbrt(Random::Value())), outward};
    }
    case ParticleShapeType::Box: {
      const Vector3 share{Random::Value() - 0.5f, Random::Value() - 0.5f, Random::Value() - 0.5f};
      return {Scale(share, shape.size), AnyDirectionWithin(kEveryDirection)};
    }
    default: {
      const Vector3 outward = AnyFlatDirection();
      return {outward * (shape.radius * std::sqrt(Random::Value())),
              shape.shapeType == ParticleShapeType::Circle ? outward : AnyDirectionWithin(shape.angle)};
    }
  }
}

void Fly(Particle& particle, Vector3 acceleration, float drag, float seconds) {
  // The clamp keeps a strong drag from reversing the flight: a drag of 5 over 0.3 seconds would
  // give a factor of -0.5, and gives 0.
  particle.velocity = (particle.velocity + acceleration * seconds) * Mathf::Clamp01(1 - drag * seconds);
  particle.position += particle.velocity * seconds;
  particle.rotation += particle.spin * seconds;
  particle.age += seconds;
}

// Negated so that NaN counts as dead.
bool IsDead(const Particle& particle) { return !(particle.age < particle.lifetime); }

}  // namespace

void ParticleCloud::StartEmitting() {
  m_cycleTime = 0;
  m_owed = 0;
  m_emitting = true;
  m_burstDue = true;
}

void ParticleCloud::Advance(const ParticleSettings& settings, const Matrix4& birthPlace, float seconds) {
  if (!(seconds > 0)) return;
  const Vector3 acceleration = birthPlace.MultiplyVector(settings.motion.acceleration);
  for (Particle& particle : m_particles) Fly(particle, acceleration, settings.motion.drag, seconds);
  std::erase_if(m_particles, IsDead);
  if (m_emitting) EmitDue(settings, birthPlace, seconds);
}

void ParticleCloud::EmitDue(const ParticleSettings& settings, const Matrix4& birthPlace, float seconds) {
  const ParticleEmission& emission = settings.emission;
  if (m_burstDue) Emit(settings, birthPlace, emission.burst);

  // Without a loop only the rest of the cycle emits: at 0.9 of 1 second, a step of 0.25 counts as
  // 0.1.
  const float emittingFor = emission.loop ? seconds : Mathf::Clamp(emission.duration - m_cycleTime, 0, seconds);
  m_owed += emission.rateOverTime * emittingFor;
  // At 10 a second, steps of 0.25 owe 2.5: two are born and 0.5 waits, so that the next step bears
  // three.
  const int due = Mathf::ToInt(m_owed);
  m_owed = Mathf::Repeat(m_owed, 1);
  Emit(settings, birthPlace, due, seconds);

  m_cycleTime += seconds;
  m_burstDue = m_cycleTime >= emission.duration;
  if (m_burstDue) {
    m_cycleTime = Mathf::Repeat(m_cycleTime, emission.duration);
    m_emitting = emission.loop;
  }
}

void ParticleCloud::Emit(const ParticleSettings& settings, const Matrix4& birthPlace, int count, float spreadSeconds) {
  const ParticleMotion& motion = settings.motion;
  const int most = std::clamp(settings.emission.maxParticles, 0, kMostParticles);
  // Zero or negative when the cloud is full or the maximum was lowered, and then nothing is born.
  count = std::min(count, most - static_cast<int>(m_particles.size()));
  const Vector3 acceleration = birthPlace.MultiplyVector(motion.acceleration);

  // The oldest come first, which keeps the cloud in order of age: four births over 0.2 seconds
  // have flown for 0.15, 0.1, 0.05 and 0.
  for (int left = count; left > 0; --left) {
    const Launch launch = LaunchFrom(settings.shape);
    Particle particle{
        .position = birthPlace.MultiplyPoint(settings.shape.position + launch.position),
        .velocity = birthPlace.MultiplyVector(launch.direction * Draw(motion.speed) + motion.velocity),
        .size = Draw(settings.look.size),
        .rotation = Draw(motion.rotation),
        .spin = Draw(motion.spin),
        .lifetime = Draw(motion.lifetime),
    };
    // Births are spread over the frame, or a fast stream would come in clumps.
    Fly(particle, acceleration, motion.drag, spreadSeconds * static_cast<float>(left - 1) / static_cast<float>(count));
    if (!IsDead(particle)) m_particles.push_back(particle);
  }
}

}  // namespace Engine
