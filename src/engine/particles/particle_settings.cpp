/*
 * Gives the reflection system the name and the member pointer of each setting, one `Describe` for
 * each block of settings. The names are strings of their own, so renaming a member leaves the
 * registered name as it was.
 */
#include "engine/particles/particle_settings.h"

#include "engine/reflect/type.h"

namespace Engine {

// `maxParticles` is registered as it stands; `ParticleCloud::Emit` holds it between 0 and
// `kMostParticles` when particles are born.
void ParticleEmission::Describe(Type<ParticleEmission>& type) {
  type.Field("duration", &ParticleEmission::duration, kVisibleToLua)
      .Field("loop", &ParticleEmission::loop, kVisibleToLua)
      .Field("rateOverTime", &ParticleEmission::rateOverTime, kVisibleToLua)
      .Field("burst", &ParticleEmission::burst, kVisibleToLua)
      .Field("maxParticles", &ParticleEmission::maxParticles, kVisibleToLua);
}

// All the fields are there for every shape, though a box reads `size` and not `radius`, and only a
// cone reads `angle`.
void ParticleShape::Describe(Type<ParticleShape>& type) {
  using enum ParticleShapeType;
  type.Enum<ParticleShapeType>("ShapeType", {{"Cone", Cone}, {"Sphere", Sphere}, {"Box", Box}, {"Circle", Circle}})
      .Field("shapeType", &ParticleShape::shapeType, kVisibleToLua)
      .Field("position", &ParticleShape::position, kVisibleToLua)
      .Field("radius", &ParticleShape::radius, kVisibleToLua)
      .Field("angle", &ParticleShape::angle, kVisibleToLua)
      .Field("size", &ParticleShape::size, kVisibleToLua);
}

// `lifetime`, `speed`, `rotation` and `spin` are ranges, with the lowest value in x and the
// highest in y; `velocity` and `acceleration` are plain vectors.
void ParticleMotion::Describe(Type<ParticleMotion>& type) {
  type.Field("lifetime", &ParticleMotion::lifetime, kVisibleToLua)
      .Field("speed", &ParticleMotion::speed, kVisibleToLua)
      .Field("velocity", &ParticleMotion::velocity, kVisibleToLua)
      .Field("acceleration", &ParticleMotion::acceleration, kVisibleToLua)
      .Field("drag", &ParticleMotion::drag, kVisibleToLua)
      .Field("rotation", &ParticleMotion::rotation, kVisibleToLua)
      .Field("spin", &ParticleMotion::spin, kVisibleToLua);
}

void ParticleLook::Describe(Type<ParticleLook>& type) {
  using enum ParticleRenderMode;
  // `colorOverLifetime` is the one field here without `kVisibleToLua`.
  type.Enum<ParticleRenderMode>("RenderMode", {{"Billboard", Billboard}, {"Stretch", Stretch}, {"Ground", Ground}})
      .Field("renderMode", &ParticleLook::renderMode, kVisibleToLua)
      .Field("size", &ParticleLook::size, kVisibleToLua)
      .Field("lengthScale", &ParticleLook::lengthScale, kVisibleToLua)
      .Field("color", &ParticleLook::color, kVisibleToLua)
      .Field("sizeOverLifetime", &ParticleLook::sizeOverLifetime, kVisibleToLua)
      .Field("colorOverLifetime", &ParticleLook::colorOverLifetime);
}

}  // namespace Engine
