// `LuaHelper`: effects that fly to a target, their return to the pool, and plain tweens.
#include "content/resources/assets_util.h"
#include "content/resources/object_pool_item.h"
#include "engine/lua/lua_value.h"
#include "engine/reflect/type.h"
#include "engine/tween/tween.h"
#include "presentation/ambient/particle_helpers.h"
#include "presentation/toolkit/lua_helper.h"
#include "presentation/tween/ballistic_effect.h"
#include "presentation/tween/bezier.h"

namespace Presentation {
namespace {

using Engine::Callback;
using Engine::Clock;
using Engine::Ease;
using Engine::GameObject;
using Engine::Ref;
using Engine::Transform;
using Engine::Tween;
using Engine::Vector3;
using Tolvane::ObjctPoolAutoDespawn;

using Path = Vector3 (*)(Vector3 start, Vector3 end, float height, float t);

// SetBallisticEffectTarget uses these two fixed values: it aims 1 above the target's position and
// arrives after 0.11 seconds.
constexpr float kHopSeconds = 0.11f;
constexpr float kHopAimHeight = 1;

// The unscaled clock keeps a flight going at full speed while game time is slowed or stopped.
Clock ClockOf(bool ingroeTimescale) { return ingroeTimescale ? Clock::Unscaled : Clock::Scaled; }

Vector3 Above(const GameObject& target, float height) {
  // Uses the world's up, so a tilted target does not tilt the offset. The position is read once,
  // so a flight heads for where the target stood at launch.
  return target.GetTransform().Position() + Vector3::Up() * height;
}

/// Takes the effect from its own projectile, for good, and turns it toward `aim`.
Transform& Launch(const GameObject& effect, Vector3 aim) {
  // Must be off before the tween starts, or two movers would set the same position.
  if (const auto projectile = effect.GetComponent<Client::Effect::BallisticEffect>()) projectile->SetEnabled(false);
  effect.GetTransform().LookAt(aim);
  return effect.GetTransform();
}

Tween& FlyStraight(const GameObject& effect, Vector3 aim, float seconds) {
  // Returns a reference out of a shared pointer that ends with this statement. Callers therefore
  // chain their settings at once and do not keep it.
  return *Tween::Move(Launch(effect, aim), aim, seconds);
}

Tween& FlyAlong(Path path, const GameObject& effect, Vector3 aim, float height, float seconds) {
  Transform& transform = Launch(effect, aim);
  // Start, aim and height are copied at launch, so each position depends on t alone and not on
  // where the effect was a frame before.
  const auto step = [path, start = transform.Position(), aim, height](Transform& self, float t) {
    self.SetPosition(path(start, aim, height, t));
  };
  return *Tween::Value(0, 1, seconds, {&transform, step});
}

void SetBallisticEffectTarget(GameObject& go, GameObject& targetObj) {
  FlyStraight(go, Above(targetObj, kHopAimHeight), kHopSeconds);
}

void SetEffectLinerToTarget(GameObject& go, GameObject& targetObj, float offsetY, float duration,
                            bool ingroeTimescale) {
  // Here `offsetY` raises the end point, and the speed is constant.
  FlyStraight(go, Above(targetObj, offsetY), duration).SetEase(Ease::Linear).SetClock(ClockOf(ingroeTimescale));
}

/// One way only, despite its name.
void SetEffectPingpongToTarget(GameObject& go, GameObject& targetObj, float offsetY, float duration) {
  FlyStraight(go, Above(targetObj, offsetY), duration);
}

void SetEffectParabolaToTarget(GameObject& go, GameObject& targetObj, float offsetY, float duration,
                               bool ingroeTimescale) {
  // Here `offsetY` is the height of the arc, while the flight ends at the target's own position.
  FlyAlong(&LuaHelper::Parabola, go, targetObj.GetTransform().Position(), offsetY, duration)
      .SetClock(ClockOf(ingroeTimescale));
}

/// It counts from the next spawn.
void SetEffectAutoDespawn(GameObject& go, float duration) {
  if (const auto despawn = go.GetComponent<ObjctPoolAutoDespawn>()) despawn->m_despawn_delay = duration;
}

void SetEffectBezierToPostion(GameObject& go, Vector3 targetPostion, float offsetY, float duration) {
  SetEffectAutoDespawn(go, duration);
  // Heads for a given point, not an object, and leaves the clock at the tween's default.
  FlyAlong(&LuaHelper::Bezier, go, targetPostion, offsetY, duration).SetEase(Ease::Linear);
}

void DisableObjctPoolAutoDespawn(const Engine::LuaValue& obj) {
  const Ref<Transform> transform = TransformIn(obj);
  if (!transform) return;
  // An object with the despawn component is handled by that component; any other is recycled
  // directly by its instance id. A value without a transform was dropped above.
  if (const auto despawn = transform->GetComponent<ObjctPoolAutoDespawn>()) return despawn->Disable();
  Tolvane::AssetsUtil::RecycleInstanceID(transform->GetGameObject().InstanceId());
}

void SetParticleIngroeTimescale(Ref<GameObject> obj, bool ingroe) {
  if (obj) SetParticlesUnscaled(*obj, ingroe);
}

std::shared_ptr<Tween> TweenTo(float duration, float start, float end, Callback<void(float)> update) {
  // Scripts pass the duration first, while the tween takes it after the two end values.
  return Tween::Value(start, end, duration, std::move(update));
}

std::shared_ptr<Tween> TweenText(std::string endValue, float duration, Callback<void(const std::string&)> update,
                                 Callback<void()> onComplete) {
  auto tween = Tween::Text(std::move(endValue), duration, std::move(update));
  // Attached before the tween is handed out, so a script that keeps the result need not set it
  // again.
  tween->OnComplete(std::move(onComplete));
  return tween;
}

void TweenObjFromTo(Engine::Object& obj, Vector3 from, Vector3 to, float duration) {
  // The transform is used without a check, so `obj` must be a scene object or a transform. The
  // move starts at `from`, wherever the object is now.
  Tween::Move(*TransformOf(obj), from, to, duration);
}

void TweenObjFromToThen(Engine::Object& obj, Vector3 from, Vector3 to, float duration,
                        const Callback<void(Engine::Object&)>& complete) {
  // The object travels with the callback, so the script gets back the same one it passed in.
  Tween::Move(*TransformOf(obj), from, to, duration)->SetEase(Ease::InOutSine).OnComplete({&obj, complete});
}

}  // namespace

Vector3 LuaHelper::Parabola(Vector3 start, Vector3 end, float height, float t) {
  // The added term is 0 at both ends and `height` at t = 0.5. From y 0 to y 4 with height 2, t =
  // 0.25 gives 1 on the line plus 1.5, so 2.5.
  return Lerp(start, end, t) + Vector3{0, 4 * height * (t - t * t), 0};
}

Vector3 LuaHelper::Bezier(Vector3 start, Vector3 end, float height, float t) {
  // Start (0, 1, 0), end (10, 5, 4) and height 3 put the control point at (5, 4, 2). The height of
  // the end plays no part in it.
  const Vector3 control = OnGround(Lerp(start, end, 0.5f).XZ(), start.y + height);
  return Yelk::BezierUtility::GetPoint(start, control, end, t);
}

void LuaHelper::DescribeFlights(Engine::Type<LuaHelper>& type) {
  // "TweenObjFromTo" is bound twice: once with four arguments, and once with a completion callback
  // as the fifth. The second form also eases in and out, so the two move differently.
  type.Static("SetBallisticEffectTarget", &SetBallisticEffectTarget)
      .Static("SetEffectLinerToTarget", &SetEffectLinerToTarget)
      .Static("SetEffectPingpongToTarget", &SetEffectPingpongToTarget)
      .Static("SetEffectParabolaToTarget", &SetEffectParabolaToTarget)
      .Static("SetEffectBezierToPostion", &SetEffectBezierToPostion)
      .Static("Parabola", &Parabola)
      .Static("Bezier", &Bezier)
      .Static("SetEffectAutoDespawn", &SetEffectAutoDespawn)
      .Static("DisableObjctPoolAutoDespawn", &DisableObjctPoolAutoDespawn)
      .Static("SetParticleIngroeTimescale", &SetParticleIngroeTimescale)
      .Static("TweenTo", &TweenTo)
      .Static("TweenText", &TweenText)
      .Static("TweenObjFromTo", &TweenObjFromTo)
      .Static("TweenObjFromTo", &TweenObjFromToThen);
}

}  // namespace Presentation
