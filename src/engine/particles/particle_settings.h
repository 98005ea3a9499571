// What content says about a particle system. A `Vector2` that holds a range is its lowest and its highest value, and
// each particle draws its own from between them.
#pragma once

#include "engine/base/shared.h"
#include "engine/math/curve.h"
#include "engine/math/vector.h"

namespace Engine {

/// When particles are born. One cycle lasts `duration` seconds.
struct ParticleEmission {
  static void Describe(Type<ParticleEmission>& type);

  float duration = 1;
  bool loop = true;
  float rateOverTime = 10;  // A second.
  int burst = 0;            // At the start of each cycle.
  int maxParticles = 1000;
};

enum class ParticleShapeType { Cone, Sphere, Box, Circle };

/// Where particles are born, and which way they leave: a cone points up from a disc of `radius`, and a sphere or a
/// circle (flat on the ground) sends them outward from within it, a box in any direction.
struct ParticleShape {
  static void Describe(Type<ParticleShape>& type);

  ParticleShapeType shapeType = ParticleShapeType::Cone;
  Vector3 position;
  float radius = 0;
  float angle = 25;  // Degrees from the cone's axis.
  Vector3 size = Vector3::One();
};

struct ParticleMotion {
  static void Describe(Type<ParticleMotion>& type);

  Vector2 lifetime{1, 1};
  Vector2 speed{1, 1};  // Along the direction that the shape gives.
  Vector3 velocity;     // Added at birth.
  Vector3 acceleration;
  float drag = 0;    // Share of the velocity lost in a second.
  Vector2 rotation;  // Degrees at birth.
  Vector2 spin;      // Degrees a second.
};

/// Facing the viewer; the same, but drawn out along the velocity; or flat on the ground.
enum class ParticleRenderMode { Billboard, Stretch, Ground };

/// The curves run over a particle's life, from 0 to 1, and multiply what it was born with.
struct ParticleLook {
  static void Describe(Type<ParticleLook>& type);

  ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
  Vector2 size{1, 1};
  float lengthScale = 4;  // Of a stretched particle: its length over its width.
  Color color = Color::White();
  AnimationCurve sizeOverLifetime;  // With no keys the size stays.
  Gradient colorOverLifetime;
};

struct ParticleSettings {
  ParticleEmission emission;
  ParticleShape shape;
  ParticleMotion motion;
  ParticleLook look;
};

}  // namespace Engine
