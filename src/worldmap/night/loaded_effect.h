// One particle effect that a component loads on demand and gives back.
#pragma once

#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "engine/scene/game_object.h"

namespace Engine {
class ParticleSystem;
}

namespace WorldMap {

/// A member of its owner, which calls `Recycle` when it is destroyed. It never has more than one instance, or one load
/// in flight, and an instance that arrives after `Recycle` goes straight back.
class LoadedEffect {
 public:
  using Arrived = Engine::Callback<void(Engine::GameObject& instance)>;

  /// Does nothing while it has an instance or waits for one. `arrived` may run inside the call.
  void Load(const std::string& path, Arrived arrived);
  void Recycle();

  /// These two do nothing without an instance that has a particle system on its root.
  void Play() const;
  void Stop() const;

 private:
  /// Shared with the load, which may outlive the owner.
  struct State {
    Engine::Ref<Engine::GameObject> instance;
    int64_t guid = 0;
    bool abandoned = false;
  };

  Engine::Ref<Engine::ParticleSystem> Particles() const;

  std::shared_ptr<State> m_state;
};

}  // namespace WorldMap
