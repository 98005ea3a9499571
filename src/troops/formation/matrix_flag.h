// The flag shown with a formation, which scales itself with the zoom.
#pragma once

#include "engine/math/curve.h"
#include "worldmap/lod/level_detail_base.h"

namespace Troop {

class MatrixFlag : public WorldMap::LevelDetailBase {
 public:
  static void Describe(Engine::Type<MatrixFlag>& type);

  void UpdateLod() override;

 private:
  Engine::AnimationCurve m_scale_curve;  // over dxf
};

}  // namespace Troop
