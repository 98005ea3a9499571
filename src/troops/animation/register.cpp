/*
 * Registers the sheet types, the animators and a script function that sets an archer's animation
 * state.
 */
#include "troops/animation/register.h"

#include "engine/reflect/type.h"
#include "framework/utils/common.h"
#include "troops/animation/animation_archery.h"
#include "troops/animation/animation_base_3d.h"
#include "troops/animation/animation_hero.h"
#include "troops/animation/animation_robot.h"

namespace Troop {

void RegisterUnitAnimation() {
  using Engine::Behaviour;
  using Engine::Register;
  Register<SpriteArray>("SpriteArray");
  Register<SpriteStateArray>("SpriteStateArray");
  Register<IArchery>("IArchery");
  Register<AnimationBase, Behaviour>("AnimationBase");
  Register<AnimationArchery, AnimationBase>("AnimationArchery").Method("SetTarget", &AnimationArchery::SetTarget);
  // In C++ ShootingAnimation stands between this class and AnimationBase, but it is not registered
  // here, so AnimationBase is named as the base.
  Register<AnimationHero, AnimationBase>("AnimationHero");
  Register<AnimationRobot, AnimationBase>("AnimationRobot");
  Register<AnimationBase3D, Behaviour>("AnimationBase3D");

  Engine::Extend<Client::Common>().Static("SetAnimationState",
                                          [](Engine::Ref<AnimationArchery> ani, ENMU_SPRITE_STATE state, bool loop) {
                                            // A script may pass an animator that is gone; the call
                                            // then does nothing.
                                            if (ani) ani->SetState(state, loop);
                                          });
}

}  // namespace Troop
