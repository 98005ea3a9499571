// The scales that follow the zoom: of trees, units, unit models and interface components; and the crowded-screen flag.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/curve.h"
#include "worldmap/lod/level_detail_base.h"

namespace Engine::Toolkit {
class Widget;
}

namespace WorldMap {

class LevelDetailScalerManager : public LevelDetailBase {
 public:
  static void Describe(Engine::Type<LevelDetailScalerManager>& type);

  /// The one made last; false when there is none or it is destroyed.
  static inline Engine::Ref<LevelDetailScalerManager> instance;
  /// The same, for those who cannot do without it: throws when there is none.
  static const LevelDetailScalerManager& Required() {
    return Engine::Require(instance, "LevelDetailScalerManager.instance");
  }

  float unitScale() const { return m_unit_scale; }
  float unitModelScale() const { return m_unitModel_scale; }

  /// Scripts report how many formations are on screen, and how many make a crowd.
  void SynSquresNumInScreen(int num, int threshold);
  bool isGreatManySqureInScreen() const { return squares_num_in_screen > squares_num_in_screen_threshold; }

  /// The component's scale follows `uiScale` from now on.
  void AddLodUI(const std::shared_ptr<Engine::Toolkit::Widget>& ui);
  void RemoveLodUI(const std::shared_ptr<Engine::Toolkit::Widget>& ui);

  void UpdateLod() override;
  void OnCreate() override { instance = this; }
  void Start() override;

  Engine::AnimationCurve m_tree_scale_curve;
  Engine::AnimationCurve m_unit_scale_curve;
  Engine::AnimationCurve m_unitModel_scale_curve;
  Engine::AnimationCurve m_fog_shade_curve;
  Engine::AnimationCurve m_ui_scale_curve;
  float uiScale = 0;

 private:
  int squares_num_in_screen = 0;
  int squares_num_in_screen_threshold = 20;
  float m_unit_scale = 1;
  float m_unitModel_scale = 1;
  std::vector<std::shared_ptr<Engine::Toolkit::Widget>> uiObjects;
};

}  // namespace WorldMap
