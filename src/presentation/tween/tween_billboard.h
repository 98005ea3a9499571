// Points its object at the camera, or at another target, for as long as it plays.
#pragma once

#include "presentation/tween/tween_base.h"

namespace Yelk {

class TweenBillboard : public TweenBase {
 public:
  static void Describe(Engine::Type<TweenBillboard>& type);

  /// Any other value switches the turn off.
  enum class LookAtType { Normal };
  enum class BaseAxis { None, X, Y, Z };

  /// When it is set, every billboard looks at it.
  static inline Engine::Ref<Engine::Transform> customLookTarget;

  void OnCreate() override;
  /// Goes back to the local pose that it was created with.
  void Stop() override;
  Engine::Ref<Engine::Transform> LookTarget() const { return customLookTarget ? customLookTarget : lookTarget; }

  Engine::Ref<Engine::Transform> lookTarget;  // The main camera at creation, unless it is set.
  LookAtType lookAtType = LookAtType::Normal;
  BaseAxis baseAxis = BaseAxis::None;  // Plays no part, and every turn clears it.

 protected:
  void TweenUpdate() override;

 private:
  Engine::Vector3 _originPos;
  Engine::Quaternion _originRot;
};

}  // namespace Yelk
