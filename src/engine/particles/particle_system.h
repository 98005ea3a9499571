// Emits, moves and draws small textured quads: rain, sparks, smoke.
#pragma once

#include "engine/particles/particle_cloud.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Local particles follow their object; those of the world stay behind when it moves.
enum class ParticleSimulationSpace { Local, World };

/// Its object's scale scales all of it. Switching it off clears and stops it. "With children" means the systems on the
/// active objects below it too.
class ParticleSystem : public Renderer, public ParticleSettings {
 public:
  static void Describe(Type<ParticleSystem>& type);

  /// After whatever moves its object.
  static constexpr int kStepOrder = 1000;

  /// Goes on after a pause, starts again after a stop or its end, and leaves one that is emitting alone.
  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  /// Ends the emission; the particles live out their time.
  void Stop(bool withChildren = true);
  /// Removes the particles, and nothing else.
  void Clear(bool withChildren = true);
  /// Moves on by `seconds`, with `restart` from an empty start, and leaves it paused.
  void Simulate(float seconds, bool withChildren = true, bool restart = true);
  void Emit(int count);

  /// Until its last particle is gone.
  bool IsPlaying() const { return !m_paused && (IsEmitting() || ParticleCount() > 0); }
  bool IsPaused() const { return m_paused; }
  bool IsEmitting() const { return m_cloud.IsEmitting(); }
  int ParticleCount() const { return static_cast<int>(m_cloud.Particles().size()); }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  Bounds WorldBounds() const override;
  void Draw(Painter& painter, const Paint& paint, int materialIndex) override;

  bool playOnAwake = true;  // Whenever it is switched on.
  bool useUnscaledTime = false;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;

 private:
  void ForFamily(bool withChildren, FunctionRef<void(ParticleSystem&)> act);
  Matrix4 BirthPlace() const;
  Matrix4 CloudToWorld() const;
  float SizeScale() const;

  ParticleCloud m_cloud;
  bool m_paused = false;
};

}  // namespace Engine
