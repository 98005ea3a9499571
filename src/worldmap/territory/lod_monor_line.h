// One territory border: a ribbon that is built again whenever the zoom takes its width to another level.
#pragma once

#include <optional>
#include <string>

#include "engine/math/curve.h"
#include "worldmap/lod/level_detail_base.h"
#include "worldmap/territory/manor_data.h"

namespace Engine {
class MeshFilter;
class MeshRenderer;
}  // namespace Engine

namespace WorldMap {

class LodMonorLine : public LevelDetailBase {
 public:
  static void Describe(Engine::Type<LodMonorLine>& type);

  /// Starts afresh, so a line from the pool shows nothing of its last border. `smooth_distance` is how far back the
  /// corners of a thin or dashed line are cut.
  void Init(LinePoints pos_array, Engine::Color color, float uvStep, float width, float smooth_distance,
            std::string type_name);
  void UpdateLod() override;
  void UpdateWidth();
  void SetCanUpdate(bool canUpdate) { m_canUpdate = canUpdate; }

 private:
  const std::vector<Engine::Vector2>& Points(bool smoothed);
  void ChooseMaterial(bool dashed);

  Engine::AnimationCurve m_scale_curve;  // From dxf to the width level.
  float m_tile_factor = 0;
  std::shared_ptr<Engine::Material> m_activeMaterial;    // Solid.
  std::shared_ptr<Engine::Material> m_inActiveMaterial;  // Dashed.
  std::shared_ptr<Engine::Material> m_disbleMaterial;    // Dashed and white.
  Engine::Ref<Engine::MeshFilter> m_meshFilter;
  Engine::Ref<Engine::MeshRenderer> m_meshRenderer;

  bool m_inited = false;
  bool m_canUpdate = true;
  LinePoints m_posArray;
  std::optional<std::vector<Engine::Vector2>> m_smoothPosArray;
  Engine::Color m_color;
  float m_uvStep = 0;
  float m_width = 0;
  float m_smoothDistance = 0;
  std::string typeName;
  int m_lodWidth = 0;
  int m_oldLodWidth = -1;  // Of the last build.
  std::shared_ptr<Engine::Material> m_usingMaterial;
};

}  // namespace WorldMap
