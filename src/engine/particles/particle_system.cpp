/*
 * Ties a `ParticleCloud` to an object in the scene: `LateUpdate` feeds it time while the system
 * plays, and `Draw` turns each particle into a quad. The cloud lives in the object's space or in
 * the world's. `BirthPlace` leads into that space and `CloudToWorld` out of it, and the object's
 * matrix is in exactly one of the two. Whether a system plays follows from `m_paused`, the cloud's
 * emission and its particle count, so the controls change these and keep no state of their own.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"

namespace Engine {
namespace {

constexpr float kLongestSimulatedStep = 1.0f / 30;
// Enough for 20 seconds at the longest step. Beyond that the steps grow instead: 60 seconds become
// 600 steps of 0.1.
constexpr int kMostSimulatedSteps = 600;

/// From a quad's centre to the middle of its right and its top edge, for a size of 2.
struct QuadAxes {
  Vector3 right;
  Vector3 up;
};

QuadAxes AxesOf(const ParticleLook& look, const View& view, Vector3 centre, Vector3 velocity, float degrees) {
  if (look.renderMode == ParticleRenderMode::Stretch) {
    const Vector3 along = Normalized(velocity);
    const Vector3 across = Normalized(Cross(along, view.DirectionTo(centre)));
    // A particle at rest, or one that flies along the line of sight, has no direction across and
    // falls through to the billboard. A stretched quad ignores `degrees`, since its velocity turns
    // it.
    if (across != Vector3{}) return {across, along * look.lengthScale};
  }
  const QuadAxes plane = look.renderMode == ParticleRenderMode::Ground ? QuadAxes{Vector3::Right(), Vector3::Forward()}
                                                                       : QuadAxes{view.right, view.up};
  const float sine = std::sin(degrees * Mathf::kDeg2Rad);
  const float cosine = std::cos(degrees * Mathf::kDeg2Rad);
  // Turns both axes within their plane. At 90 degrees `up` becomes the old `right`, so a billboard
  // turns clockwise for the viewer.
  return {plane.right * cosine - plane.up * sine, plane.right * sine + plane.up * cosine};
}

float SizeOf(const Particle& particle, const ParticleLook& look) {
  if (look.sizeOverLifetime.keys.empty()) return particle.size;
  // The cloud keeps only particles whose age is below their lifetime, so the lifetime is above 0
  // and the share stays below 1.
  return particle.size * look.sizeOverLifetime.Evaluate(particle.age / particle.lifetime);
}

// An inactive child hides its whole branch. The root's own state is not asked.
void VisitActiveTree(const Transform& root, FunctionRef<void(ParticleSystem&)> act) {
  root.GetGameObject().ForEachComponent<ParticleSystem>(act);
  for (const Transform& child : root.Children()) {
    if (child.GetGameObject().ActiveSelf()) VisitActiveTree(child, act);
  }
}

}  // namespace

// The values in braces repeat the default arguments of the header, which a pointer to a member
// does not carry. Change both together.
void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  using enum ParticleSimulationSpace;
  type.Enum<ParticleSimulationSpace>("SimulationSpace", {{"Local", Local}, {"World", World}})
      .Field("emission", &ParticleSystem::emission, kVisibleToLua)
      .Field("shape", &ParticleSystem::shape, kVisibleToLua)
      .Field("motion", &ParticleSystem::motion, kVisibleToLua)
      .Field("look", &ParticleSystem::look, kVisibleToLua)
      .Field("playOnAwake", &ParticleSystem::playOnAwake, kVisibleToLua)
      .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime, kVisibleToLua)
      .Field("simulationSpace", &ParticleSystem::simulationSpace, kVisibleToLua)
      .Property("isPlaying", &ParticleSystem::IsPlaying)
      .Property("isPaused", &ParticleSystem::IsPaused)
      .Property("isEmitting", &ParticleSystem::IsEmitting)
      .Property("particleCount", &ParticleSystem::ParticleCount)
      .Method("Play", &ParticleSystem::Play, {true})
      .Method("Pause", &ParticleSystem::Pause, {true})
      .Method("Stop", &ParticleSystem::Stop, {true})
      .Method("Clear", &ParticleSystem::Clear, {true})
      .Method("Simulate", &ParticleSystem::Simulate, {true, true})
      .Method("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::Play(bool withChildren) {
  ForFamily(withChildren, [](ParticleSystem& system) {
    // A paused system with particles just goes on, even if its emission had ended, so that they
    // fade out without a new cycle.
    const bool resumes = system.m_paused && system.ParticleCount() > 0;
    if (!resumes && !system.IsEmitting()) system.m_cloud.StartEmitting();
    system.m_paused = false;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForFamily(withChildren, [](ParticleSystem& system) { system.m_paused = true; });
}

void ParticleSystem::Stop(bool withChildren) {
  ForFamily(withChildren, [](ParticleSystem& system) {
    system.m_cloud.StopEmitting();
    // A pause would freeze the remaining particles, which are meant to live out their time.
    system.m_paused = false;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForFamily(withChildren, [](ParticleSystem& system) { system.m_cloud.Clear(); });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
  const int steps = std::clamp(Mathf::CeilToInt(seconds / kLongestSimulatedStep), 1, kMostSimulatedSteps);
  ForFamily(withChildren, [&](ParticleSystem& system) {
    if (restart) {
      system.m_cloud.Clear();
      system.m_cloud.StartEmitting();
    }
    for (int step = 0; step < steps; ++step) {
      system.m_cloud.Advance(system, system.BirthPlace(), seconds / static_cast<float>(steps));
    }
    // Keeps `LateUpdate` from adding time to the simulated state until `Play`.
    system.m_paused = true;
  });
}

// Works in a paused or stopped system too. Without a spread all are born at age 0, and unless
// paused they make the system count as playing until they die.
void ParticleSystem::Emit(int count) { m_cloud.Emit(*this, BirthPlace(), count); }

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  // With the pause and the particles gone as well, `Play` finds nothing to resume and starts a
  // fresh cycle when the system is switched on again.
  Stop(false);
  Clear(false);
}

void ParticleSystem::LateUpdate() {
  if (IsPlaying()) m_cloud.Advance(*this, BirthPlace(), Time::Delta(useUnscaledTime ? Clock::Unscaled : Clock::Scaled));
}

Bounds ParticleSystem::WorldBounds() const {
  const std::span<const Particle> particles = m_cloud.Particles();
  if (particles.empty()) return {GetTransform().Position(), {}};

  Vector3 min = particles.front().position;
  Vector3 max = min;
  float largest = 0;
  for (const Particle& particle : particles) {
    min = Min(min, particle.position);
    max = Max(max, particle.position);
    // A size curve may dip below 0, which flips the quad but does not shrink its reach.
    largest = std::max(largest, std::abs(SizeOf(particle, look)));
  }
  const float stretch = look.renderMode == ParticleRenderMode::Stretch ? std::max(look.lengthScale, 1.0f) : 1;
  Bounds bounds = Transformed(Bounds::FromMinMax(min, max), CloudToWorld());
  // A margin of the full size, not half, covers the corners at any angle: a quad of size 1 reaches
  // 0.71 from its centre, and one stretched to 4 about 2.06. It is added after the transform
  // because `SizeScale` already holds the object's scale.
  bounds.extents += Vector3::One() * (largest * stretch * SizeScale());
  return bounds;
}

void ParticleSystem::Draw(Painter& painter, const Paint& paint, int /*materialIndex*/) {
  const std::span<const Particle> particles = m_cloud.Particles();
  if (particles.empty()) return;

  const Matrix4 toWorld = CloudToWorld();
  // Halved because `AxesOf` measures for a size of 2.
  const float halfScale = SizeScale() / 2;
  // The loop writes four corners for each particle, in the order of the quads asked for here.
  Vertex* corner = painter.Quads(paint, particles.size()).data();
  for (const Particle& particle : particles) {
    const Vector3 centre = toWorld.MultiplyPoint(particle.position);
    const QuadAxes axes =
        AxesOf(look, painter.GetView(), centre, toWorld.MultiplyVector(particle.velocity), particle.rotation);
    const float half = SizeOf(particle, look) * halfScale;
    const Vector3 right = axes.right * half;
    const Vector3 up = axes.up * half;
    const Color32 color = Color32::From(look.color * look.colorOverLifetime.Evaluate(particle.age / particle.lifetime));
    *corner++ = {centre - right - up, {0, 0}, color};
    *corner++ = {centre - right + up, {0, 1}, color};
    *corner++ = {centre + right + up, {1, 1}, color};
    *corner++ = {centre + right - up, {1, 0}, color};
  }
}

void ParticleSystem::ForFamily(bool withChildren, FunctionRef<void(ParticleSystem&)> act) {
  withChildren ? VisitActiveTree(GetTransform(), act) : act(*this);
}

// In the world's space the object's matrix acts once, at birth, so a later move leaves the
// particle where it is. In local space it acts anew at each drawing.
Matrix4 ParticleSystem::BirthPlace() const {
  return simulationSpace == ParticleSimulationSpace::World ? GetTransform().LocalToWorld() : Matrix4{};
}

Matrix4 ParticleSystem::CloudToWorld() const {
  return simulationSpace == ParticleSimulationSpace::World ? Matrix4{} : GetTransform().LocalToWorld();
}

// A particle's size is a single number, so the x axis speaks for all three, without the sign of a
// mirrored object.
float ParticleSystem::SizeScale() const { return std::abs(GetTransform().LossyScale().x); }

}  // namespace Engine
