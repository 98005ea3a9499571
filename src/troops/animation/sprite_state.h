// The states of a sprite unit, apart from its animator so that naming one costs nothing.
#pragma once

namespace Troop {

/// Indexes an animator's sheets. Scripts know it as `AnimationBase.ENMU_SPRITE_STATE`.
enum class ENMU_SPRITE_STATE { IDLE, MOVE, FIGHT, RUN, WORK, CARRY, BUILD, FIREFIGHTING, HIDE, NUM };

/// Scripts know it as `AnimationBase.ENUM_FADE_STATE`.
enum class ENUM_FADE_STATE { NONE, FADE_IN, FADE_OUT, NORMAL };

}  // namespace Troop
