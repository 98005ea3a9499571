// A pool of light that shows at night, at the medium and high graphics levels.
#pragma once

#include "worldmap/night/nighting_object.h"

namespace Engine {
class MeshRenderer;
}

namespace WorldMap {

class NightingGlowPlane : public NightingObject {
 public:
  void OnCreate() override;
  void DoSetLightOnNow(bool b) override;

 private:
  Engine::Ref<Engine::MeshRenderer> m_glow_plane;
};

}  // namespace WorldMap
