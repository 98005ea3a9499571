// Swaps the material of its object's masked sprite between day and night.
#pragma once

#include <string>

#include "presentation/sprites/mask_sprite.h"
#include "worldmap/night/nighting_object.h"

namespace WorldMap {

class NightingMask : public NightingObject, public Presentation::ILightChanger {
 public:
  static void Describe(Engine::Type<NightingMask>& type);

  void DoSetLightOnNow(bool b) override;
  void SetCanChangeLight(bool canChange) override { m_canChange = canChange; }

  std::string m_night = "city_building_night";
  std::string m_day = "map_building";
  bool m_canChange = true;
};

}  // namespace WorldMap
