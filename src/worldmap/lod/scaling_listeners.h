// Listeners that turn the zoom into one value through a curve.
#pragma once

#include "engine/math/curve.h"
#include "worldmap/lod/level_detail_base.h"

namespace WorldMap {

/// Feeds the global shader value "_DepthTweak".
class LevelDetailFog : public LevelDetailBase {
 public:
  static void Describe(Engine::Type<LevelDetailFog>& type);
  void UpdateLod() override;

  Engine::AnimationCurve m_curve;
};

/// Scales its object by one of two curves.
class LevelDetailScale : public LevelDetailBase {
 public:
  static void Describe(Engine::Type<LevelDetailScale>& type);
  void UpdateLod() override;

  bool IsExplore = false;
  Engine::AnimationCurve m_scale_curve;
  Engine::AnimationCurve m_scale_explore_curve;
};

/// Scales its object, up to a limit.
class LevelDetailVilliage : public LevelDetailBase {
 public:
  static void Describe(Engine::Type<LevelDetailVilliage>& type);
  void UpdateLod() override;

  Engine::AnimationCurve m_scale_curve;
  float m_max_scale = 7;
};

}  // namespace WorldMap
