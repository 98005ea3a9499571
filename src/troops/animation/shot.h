// Sending a loaded projectile on its way, and standing an effect on the ground: the same for every animator.
#pragma once

#include <optional>

#include "engine/scene/game_object.h"

namespace Troop {

class Cell;

struct Shot {
  Engine::Vector3 from;
  Engine::Vector3 to;
  std::optional<float> radius;  // Of the hit effect; with none, the projectile keeps its own.
};

/// A projectile with no `BallisticEffect` stays at the muzzle. Its smoke faces as the shooter's slot does.
void Launch(Engine::GameObject& projectile, const Shot& shot, Engine::Ref<Cell> shooter);

/// `heading` is degrees about y.
void Place(Engine::GameObject& effect, Engine::Vector3 position, float heading);

}  // namespace Troop
