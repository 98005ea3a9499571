// What a unit knows of an animator that shoots.
#pragma once

#include "engine/scene/game_object.h"

namespace Troop {

class IArchery {
 public:
  /// None clears it.
  virtual void SetTarget(Engine::Ref<Engine::GameObject> target) = 0;

 protected:
  ~IArchery() = default;
};

}  // namespace Troop
