// A fighting unit of the close-up scenes, which is ordered about through flags.
#pragma once

#include "citylife/battle/entity_base.h"

namespace RPG {

class EntitySLGFight : public EntityBase {
 public:
  static void Describe(Engine::Type<EntitySLGFight>& type);

  void InitState(Engine::Transform& model) override;
  void Update() override;

  // The next frame acts on each, in this order, and clears it.
  bool isInit = false;
  bool move = false;
  bool stopMove = false;  // Has no effect.
  bool attack = false;    // It fires three real seconds later, even if it has died meanwhile.
  bool dead = false;
};

}  // namespace RPG
