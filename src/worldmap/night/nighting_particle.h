// A particle effect, such as a torch, that is loaded for the night and given back in the morning.
#pragma once

#include <string>

#include "worldmap/night/loaded_effect.h"
#include "worldmap/night/nighting_object.h"

namespace WorldMap {

class NightingParticle : public NightingObject {
 public:
  static void Describe(Engine::Type<NightingParticle>& type);

  void DoSetLightOnNow(bool b) override;
  void OnDestroy() override { DestroyParticle(); }

  /// The instance stays.
  void StopParticle() const { m_particle_obj.Stop(); }
  /// One that is still loading is dropped too.
  void DestroyParticle() { m_particle_obj.Recycle(); }

  std::string m_particle_path;

 private:
  void Attach(Engine::GameObject& instance);

  LoadedEffect m_particle_obj;
};

}  // namespace WorldMap
