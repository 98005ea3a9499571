/*
 * Each listener here evaluates a curve at the zoom distance when `UpdateLod` runs. One writes the
 * result to a global shader value, and the other two write it to their object's local scale.
 */
#include "worldmap/lod/scaling_listeners.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "engine/render/shader.h"
#include "engine/scene/transform.h"
#include "framework/utils/common.h"
#include "worldmap/lod/level_detail_manager.h"

namespace WorldMap {

using Client::Common;
using Engine::Vector3;

void LevelDetailFog::Describe(Engine::Type<LevelDetailFog>& type) { type.Field("m_curve", &LevelDetailFog::m_curve); }

void LevelDetailFog::UpdateLod() {
  static const Engine::PropertyId kDepthTweak("_DepthTweak");
  Engine::Shader::Globals().SetFloat(kDepthTweak, m_curve.Evaluate(Common::GetLodDistance()));
}

void LevelDetailScale::Describe(Engine::Type<LevelDetailScale>& type) {
  type.Field("IsExplore", &LevelDetailScale::IsExplore, Engine::kVisibleToLua)
      .Field("m_scale_curve", &LevelDetailScale::m_scale_curve, Engine::kVisibleToLua)
      .Field("m_scale_explore_curve", &LevelDetailScale::m_scale_explore_curve, Engine::kVisibleToLua);
}

void LevelDetailScale::UpdateLod() {
  // The curve is chosen anew at each update, so a change of `IsExplore` shows at the next one, not
  // at once.
  const Engine::AnimationCurve& curve = IsExplore ? m_scale_explore_curve : m_scale_curve;
  // Replaces the local scale on all three axes, so a scale set by other code does not survive an
  // update.
  GetTransform().SetLocalScale(Vector3::One() * curve.Evaluate(LodManager().GetLodDistance()));
}

void LevelDetailVilliage::Describe(Engine::Type<LevelDetailVilliage>& type) {
  type.Field("m_scale_curve", &LevelDetailVilliage::m_scale_curve)
      .Field("m_max_scale", &LevelDetailVilliage::m_max_scale);
}

void LevelDetailVilliage::UpdateLod() {
  // With the limit at 7, a curve value of 9 gives 7 and one of 3 stays 3. There is no lower limit.
  GetTransform().SetLocalScale(Vector3::One() *
                               std::min(m_scale_curve.Evaluate(Common::GetLodDistance()), m_max_scale));
}

}  // namespace WorldMap
