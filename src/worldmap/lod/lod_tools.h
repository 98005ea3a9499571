// Components for those who make content: values that tools read from templates, and a switch to try shader levels.
#pragma once

#include <array>
#include <memory>

#include "engine/scene/behaviour.h"

namespace Engine {
class Material;
}

namespace WorldMap {

/// How far a mesh is simplified for each level.
class LodMeshHelper : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<LodMeshHelper>& type);

  std::array<float, 6> weight{1, 1, 0.15f, 0.12f, 0.06f, 0.02f};
  std::array<bool, 6> keepBorder{true, true, true, true, false, false};
};

/// The materials of a tile's far objects.
class LodTileMaterialHelper : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<LodTileMaterialHelper>& type);

  std::array<std::shared_ptr<Engine::Material>, 9> lod2;
  std::shared_ptr<Engine::Material> lod3;
  std::shared_ptr<Engine::Material> lod4;
  std::shared_ptr<Engine::Material> lod5;
};

class LODTool : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<LODTool>& type);

  enum class LodValueType { lod100 = 100, lod200 = 200, lod300 = 300 };

  /// Sets the maximum level of every shader on the skinned meshes of its direct children.
  void SetLodValue(int level);
  void Update() override;

  LodValueType currValue = LodValueType::lod100;
  bool isOpenTest = false;

 private:
  LodValueType value = LodValueType::lod100;
};

}  // namespace WorldMap
