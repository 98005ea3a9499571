// A component that close-up scenes carry and scripts call, and that changes nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"

namespace CityLife {

class RpgMaterialTool : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<RpgMaterialTool>& type);

  void AddMaterial(std::string_view /*material_name*/, std::string_view /*p1*/, std::string_view /*p2*/,
                   std::string_view /*p3*/, std::string_view /*p4*/) {}
  void RestMaterial() {}
  void DestroyMaterial() {}

  void Update() override { isRest = isAddTest = false; }

  std::string currEffectName;
  std::string p1 = "0";
  std::string p2 = "0";
  std::string p3 = "0";
  std::string p4 = "0";
  bool isRest = false;
  bool isAddTest = false;
};

}  // namespace CityLife
