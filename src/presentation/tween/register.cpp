/*
 * Registers the effect tween classes with the reflection system, each under the full name by which
 * content refers to it. The second template argument names the base class. Bases that are
 * registered here come ahead of the classes derived from them, as in `TweenBase`, `TweenBezier`,
 * `BallisticEffect`; a new entry should keep to that order.
 */
#include "presentation/tween/register.h"

#include "engine/reflect/type.h"
#include "presentation/tween/ballistic_effect.h"
#include "presentation/tween/material_object.h"
#include "presentation/tween/random_emitter.h"
#include "presentation/tween/trail_renderer_ex.h"
#include "presentation/tween/tranform_contraint.h"
#include "presentation/tween/tween_atlas.h"
#include "presentation/tween/tween_bezier_multi.h"
#include "presentation/tween/tween_billboard.h"
#include "presentation/tween/tween_delay.h"
#include "presentation/tween/tween_material.h"
#include "presentation/tween/tween_reset.h"
#include "presentation/tween/tween_sprite.h"
#include "presentation/tween/tween_transform.h"
#include "presentation/tween/tween_weapon_trail_controller.h"

namespace Presentation {

void RegisterEffectTweens() {
  using namespace Yelk;
  using Engine::Behaviour;
  using Engine::Register;
  Register<TweenBase, Behaviour>("Yelk.TweenBase");
  Register<TweenBezier, TweenBase>("Yelk.TweenBezier");
  Register<TweenBezierMulti, TweenBase>("Yelk.TweenBezierMulti");
  // The projectile lives in another namespace, and its string says so; the other names here start
  // with "Yelk".
  Register<Client::Effect::BallisticEffect, TweenBezier>("Client.Effect.BallisticEffect");
  // The common base of the two transform tweens that follow.
  Register<TweenPose, TweenBase>("Yelk.TweenPose");
  Register<TweenTransform, TweenPose>("Yelk.TweenTransform");
  Register<TweenTransformOld, TweenPose>("Yelk.TweenTransformOld");
  Register<TweenBillboard, TweenBase>("Yelk.TweenBillboard");
  Register<TweenMaterial, TweenBase>("Yelk.TweenMaterial");
  Register<TweenSprite, TweenBase>("Yelk.TweenSprite");
  // No base is named for this type, nor for `HideItem` below.
  Register<TweenWeaponTrail>("Yelk.TweenWeaponTrail");
  Register<TweenWeaponTrailController, TweenBase>("Yelk.TweenWeaponTrailController");
  Register<MaterialObject, Behaviour>("Yelk.MaterialObject");
  Register<TweenDelay, Behaviour>("Yelk.TweenDelay");
  // The string repeats the spelling of the class, and content has to use exactly that.
  Register<TranformContraint, Behaviour>("Yelk.TranformContraint");
  Register<TweenAtlas, Behaviour>("Yelk.TweenAtlas");
  Register<TrailRendererEx, Behaviour>("Yelk.TrailRendererEx");
  Register<HideItem>("Yelk.HideItem");
  Register<TweenReset, Behaviour>("Yelk.TweenReset");
  Register<RandomEmitter, Behaviour>("Yelk.RandomEmitter");
}

}  // namespace Presentation
