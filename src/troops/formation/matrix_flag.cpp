/*
 * Scales the flag equally on all axes, by the curve's value at the current level-of-detail
 * distance, each time `UpdateLod` runs.
 */
#include "troops/formation/matrix_flag.h"

#include "engine/reflect/type.h"
#include "framework/utils/common.h"

namespace Troop {

void MatrixFlag::Describe(Engine::Type<MatrixFlag>& type) { type.Field("m_scale_curve", &MatrixFlag::m_scale_curve); }

void MatrixFlag::UpdateLod() {
  GetTransform().SetLocalScale(Engine::Vector3::One() * m_scale_curve.Evaluate(Client::Common::GetLodDistance()));
}

}  // namespace Troop
