// An arrow whose shaft stretches toward a target, within a range.
#pragma once

#include "engine/scene/behaviour.h"

namespace Presentation {

/// It does not turn toward the target.
class DynamicLine : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<DynamicLine>& type);

  void Update() override;

  /// The target: always the world's origin.
  Engine::Vector3 Get3DMousePosition() const { return {}; }
  /// Throws when the head has no box collider.
  float ArrowHeadDistance() const;
  /// From the range of x to y onto that of z to w. An empty first range gives z.
  static float Remap(float value, Engine::Vector4 remap);

  Engine::Ref<Engine::GameObject> ArrowHead;
  Engine::Ref<Engine::GameObject> ArrowBody;
  float Minimum_Range = 1;
  float range = 5;
  float width = 5;
  Engine::Vector3 initalBodyScale{0.616f, 1.06f, 1};
};

}  // namespace Presentation
