// Makes its object copy another's world pose and local scale in every frame.
#pragma once

#include "engine/scene/behaviour.h"

namespace Yelk {

class TranformContraint : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<TranformContraint>& type);

  void Start() override { Follow(); }
  void Update() override { Follow(); }
  /// Throws with no target.
  void Follow() const;

  Engine::Ref<Engine::Transform> target;
  bool useOffsetPos = false;
  bool useOffsetRot = false;
  bool useOffsetScl = false;
  Engine::Vector3 offsetPos;
  Engine::Vector3 offsetRot;
  Engine::Vector3 offsetScl = Engine::Vector3::One();  // Factors.

 private:
  // Templates set these, but every axis is always copied.
  bool followPosX = false, followPosY = false, followPosZ = false;
  bool followRotX = false, followRotY = false, followRotZ = false;
  bool followSclX = false, followSclY = false, followSclZ = false;
};

}  // namespace Yelk
