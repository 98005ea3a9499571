/*
 * Turns two points into a cubic path and a flight time, and runs the flight as a coroutine.
 * `BuildPath` fills the inherited curve points and duration, then starts the tween and
 * `FlightRoutine`, which waits, shows the hit and disables the pool item. `OnCreate` has to come
 * first, since the routine uses the pool item and hit flag set there.
 */
#include "presentation/tween/ballistic_effect.h"

#include "content/resources/assets_util.h"
#include "content/resources/object_pool_item.h"
#include "engine/reflect/type.h"

namespace Client::Effect {
namespace {

using Engine::Vector3;

constexpr int kMapApplicant = 5;
constexpr float kFirstControl = 0.3f;
constexpr float kSecondControl = 0.6f;

}  // namespace

void BallisticEffect::OnCreate() {
  m_poolItem = GetComponent<Tolvane::ObjectPoolItem>();
  m_showsHit = !hitEffect.empty();
}

void BallisticEffect::BuildPath(Vector3 begin, Vector3 end) {
  GetTransform().SetPosition({});
  const Vector3 lift{0, type == BallisticType::Bezier ? height : 0, 0};
  pointS = begin;
  // For a flight from x = 0 to x = 10 with height 2, the inner points are (3, 2) and (6, 2). The
  // curve doesn't reach them: halfway it is 1.5 up, three quarters of the height.
  pointC1 = Lerp(begin, end, kFirstControl) + lift;
  pointC2 = Lerp(begin, end, kSecondControl) + lift;
  pointE = end;
  const float seconds = Distance(begin, end) / speed;
  // Zero speed gives infinity, or NaN when the points coincide, and a negative speed gives
  // negative time; each becomes 0. Ten units at speed 5 take 2 seconds.
  duration = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
  Start();
  // The tween's first step may be a frame away, and a trail must not start at the world's origin.
  if (targetObj) targetObj->SetPosition(begin);
  StartRoutine(FlightRoutine());
}

Engine::Routine BallisticEffect::FlightRoutine() {
  co_await Engine::WaitSeconds(duration);
  if (m_showsHit) Engine::Guarded([this] { ShowHit(); });
  if (destoryDelay > 0) co_await Engine::WaitSeconds(destoryDelay);
  if (m_poolItem) m_poolItem->Disable();
}

void BallisticEffect::ShowHit() const {
  // By the time that the effect arrives, this projectile may be on its next flight.
  const auto place = [at = pointE, radius = hitEffectRadius](Tolvane::ResourceItem& item) {
    const auto hit = item.GetGameObject();
    if (!hit) return;
    hit->GetTransform().SetPosition(at);
    if (radius > 0) hit->GetTransform().SetLocalScale(Vector3::One() * radius);
  };
  Tolvane::AssetsUtil::LoadGameObjectAsync(kMapApplicant, hitEffect, place);
}

void BallisticEffect::Describe(Engine::Type<BallisticEffect>& description) {
  Engine::RegisterEnum<BallisticType>("Client.Effect.BallisticType",
                                      {{"Line", BallisticType::Line}, {"Bezier", BallisticType::Bezier}});
  // In a template "type" names the class.
  description.Field("ballisticType", &BallisticEffect::type)
      .Field("height", &BallisticEffect::height)
      .Field("speed", &BallisticEffect::speed)
      .Field("smokeEffect", &BallisticEffect::smokeEffect)
      .Field("hitEffect", &BallisticEffect::hitEffect)
      .Field("hitEffectRadius", &BallisticEffect::hitEffectRadius)
      .Field("destoryDelay", &BallisticEffect::destoryDelay);
}

}  // namespace Client::Effect
