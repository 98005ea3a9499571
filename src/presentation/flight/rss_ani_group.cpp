/*
 * Flies icons from a start to a target in two steps: a burst outwards, then a run home.
 * `SetAniGameObjects` turns the settings made so far into one item per icon and hands the group to
 * the manager; after that each `Update` advances one shared clock and moves the items by their
 * step. Callbacks report the end of a burst, the first arrival and the end of the group, which
 * clears its items and leaves the manager.
 */
#include "presentation/flight/rss_ani_group.h"

#include "content/resources/assets_util.h"
#include "engine/animation/animation.h"
#include "engine/base/random.h"
#include "engine/lua/lua_value.h"
#include "engine/reflect/type.h"
#include "engine/ui/rect_transform.h"
#include "presentation/flight/rss_animation_manager.h"

namespace Client {
namespace {

using Engine::Vector3;
using Step = RssAniItem::Step;

constexpr float kLaunchInterval = 0.015f;
constexpr float kLeastSpread = 0.2f;
constexpr float kMostSpread = 0.5f;

Engine::RectTransform& RectOf(const Engine::Ref<Engine::GameObject>& icon) {
  return Engine::Require(Engine::AsRect(Engine::Require(icon, "an icon").GetTransform()), "an icon's rectangle");
}

}  // namespace

void RssAniItem::PlaceAt(float time) const {
  // The distance is v0 * t + a * t * t, with no half, and `AimHome` solves for `m_a` in this same
  // form, so the two must change together.
  const Vector3 place = m_spos + Normalized(m_dir) * (m_v0 * time + m_a * time * time);
  // A step time of zero can make the values infinite or NaN; the icon then keeps its last place.
  if (IsFinite(place)) RectOf(m_gameObject).SetAnchoredPosition(place.XY());
}

void RssAniGroup::Describe(Engine::Type<RssAniGroup>& type) {
  using Engine::LuaValue;
  using Engine::Transform;
  type.Static("Register", [] { return Register(); })
      .Static("Register", &Register)
      .Method("SetStartPos", &RssAniGroup::SetStartPos)
      .Method("SetEndPos", &RssAniGroup::SetEndPos)
      // Turning an object into a point is left to the script, and so is making icons.
      .Method("SetStartPos", [](RssAniGroup& self, Transform&) { return &self.SetStartPos({}); })
      .Method("SetEndPos", [](RssAniGroup& self, Transform&) { return &self.SetEndPos({}); })
      .Method("FlyItem", [](RssAniGroup& self, const LuaValue&, const LuaValue&, const LuaValue&,
                            const LuaValue&) { return &self; })
      .Method("SetAniTime", &RssAniGroup::SetAniTime)
      .Method("SetScale2D", &RssAniGroup::SetScale2D)
      .Method("SetAniStep1VTAndDist", &RssAniGroup::SetAniStep1VTAndDist)
      .Method("SetLaunchAngle", &RssAniGroup::SetLaunchAngle)
      .Method("SetAniDoneCallBack", &RssAniGroup::SetAniDoneCallBack)
      .Method("SetStepOneCallBack", &RssAniGroup::SetStepOneCallBack)
      .Method("SetStartReachCallback", &RssAniGroup::SetStartReachCallback)
      .Method("SetDestroy", &RssAniGroup::SetDestroy)
      .Method("SetAniGameObjects", &RssAniGroup::SetAniGameObjects)
      .Method("ClearData", &RssAniGroup::ClearData)
      .Method("Update", &RssAniGroup::Update);
}

std::shared_ptr<RssAniGroup> RssAniGroup::Register(Vector3 start, Vector3 target) {
  auto group = std::make_shared<RssAniGroup>();
  group->SetStartPos(start).SetEndPos(target);
  return group;
}

RssAniGroup& RssAniGroup::SetStartPos(Vector3 position) {
  m_startPos = position;
  return *this;
}

RssAniGroup& RssAniGroup::SetEndPos(Vector3 position) {
  m_targetPos = position;
  return *this;
}

RssAniGroup& RssAniGroup::SetAniTime(float step1_time, float step2_time) {
  m_step1TotalClock = step1_time;
  m_step2TotalClock = step2_time;
  return *this;
}

RssAniGroup& RssAniGroup::SetScale2D(float start, float end) {
  // Needs the time from `SetAniTime` first. Only the rate is kept: 1 to 0.5 in 0.5 seconds gives
  // -1 a second, and a time of zero gives no scaling.
  const float speed = (end - start) / m_step2TotalClock;
  m_scaleSpeed = std::isfinite(speed) ? Vector3{speed, speed, 0} : Vector3();
  return *this;
}

RssAniGroup& RssAniGroup::SetAniStep1VTAndDist(float speed, float distance) {
  m_step1VT = speed;
  m_step1Dist = distance;
  return *this;
}

RssAniGroup& RssAniGroup::SetLaunchAngle(Vector3 direction) {
  LaunchAngle = direction;
  return *this;
}

RssAniGroup& RssAniGroup::SetAniDoneCallBack(Engine::Callback<void()> callback) {
  m_resAniDoneCallback = std::move(callback);
  return *this;
}

RssAniGroup& RssAniGroup::SetStepOneCallBack(Engine::Callback<void()> callback) {
  m_stepOneDoneCallback = std::move(callback);
  return *this;
}

RssAniGroup& RssAniGroup::SetStartReachCallback(Engine::Callback<void()> callback) {
  m_startReachCallback = std::move(callback);
  return *this;
}

RssAniGroup& RssAniGroup::SetDestroy(bool destroy) {
  m_destroy = destroy;
  return *this;
}

RssAniGroup& RssAniGroup::SetAniGameObjects(const std::vector<Engine::Ref<Engine::GameObject>>& icons) {
  // A loop of its own, so that a faulty icon throws before any item has been added.
  for (const auto& icon : icons) RectOf(icon).SetAnchoredPosition(m_startPos.XY());
  for (size_t i = 0; i < icons.size(); ++i) {
    RssAniItem& item = *m_rssAniItems.emplace_back(std::make_shared<RssAniItem>());
    item.m_gameObject = icons[i];
    item.m_spos = m_startPos;
    item.m_startFrame = static_cast<float>(i + 1) * kLaunchInterval;
    item.m_dir = LaunchDirection();
    // With a direction of length 1, a step of 0.5 and a distance of 100, `m_a` is -4 and `m_v0` is
    // 200, which puts the icon at 100 - 1 = 99 when the step ends.
    item.m_a = -Magnitude(item.m_dir) / (m_step1TotalClock * m_step1TotalClock);
    item.m_v0 = Magnitude(item.m_dir) * m_step1Dist / m_step1TotalClock;
  }
  RssAnimationManager::Current()->AddAnimaitonGroup(*this);
  return *this;
}

void RssAniGroup::ClearData() {
  for (const auto& item : std::exchange(m_rssAniItems, {})) {
    if (item->m_gameObject) Tolvane::AssetsUtil::RecycleInstanceID(item->m_gameObject.InstanceId());
  }
}

void RssAniGroup::Update(float delta) {
  m_tClock += delta;
  bool launched = false;
  bool flying = false;
  bool arrived_now = false;
  bool arrived_before = false;
  for (size_t i = 0; i < m_rssAniItems.size(); ++i) {
    // A copy, with the size read afresh each round, because a callback run from `StepBurst` may
    // change the list.
    const std::shared_ptr<RssAniItem> item = m_rssAniItems[i];
    if (item->m_step == Step::Arrived) {
      arrived_before = true;
      continue;
    }
    if (!item->m_gameObject) continue;
    flying = true;
    if (item->m_step == Step::Homing) {
      arrived_now |= StepHoming(*item, delta);
    } else {
      // At most one icon launches in an update, even when several are due.
      launched = launched || TryLaunch(*item);
      StepBurst(*item);
    }
  }
  // An icon that arrives in this update still counts as flying, so the end comes one update later.
  if (!flying) {
    Finish();
  } else if (arrived_now && !arrived_before) {
    m_startReachCallback();
  }
}

Vector3 RssAniGroup::LaunchDirection() const {
  if (!Approximately(LaunchAngle, Vector3())) return LaunchAngle;
  const auto spread = [&] {
    return Engine::Random::Range(kLeastSpread * m_randomDirectFactor, kMostSpread * m_randomDirectFactor);
  };
  const auto to_either_side = [&] {
    const float amount = spread();
    return Engine::Random::Range(-1.0f, 1.0f) > 0 ? amount : -amount;
  };
  // Only x and z may take either sign. `PlaceAt` drops z, but z still adds to the length from
  // which the launch speed is computed.
  return {to_either_side(), spread(), to_either_side()};
}

bool RssAniGroup::TryLaunch(RssAniItem& item) const {
  if (item.HasLaunched() || m_tClock < item.m_startFrame) return false;
  item.m_timeShift = m_tClock;
  if (const auto animation = item.m_gameObject->GetComponent<Engine::Animation>()) animation->Play();
  return true;
}

void RssAniGroup::StepBurst(RssAniItem& item) const {
  const float time = m_tClock - item.m_timeShift;
  bool slowed = false;
  if (item.HasLaunched()) {
    item.PlaceAt(time);
    const float speed = item.m_v0 + item.m_a * time;
    slowed = speed > 0 && speed < m_step1VT;
  }
  // The time limit also holds for an icon that has not launched.
  if (!slowed && time <= m_step1TotalClock) return;
  item.m_step = Step::Homing;
  item.m_step2LeftClock = m_step2TotalClock;
  m_stepOneDoneCallback();
  // The callback may have destroyed or recycled the icon.
  if (item.m_gameObject) AimHome(item);
}

void RssAniGroup::AimHome(RssAniItem& item) const {
  const Engine::Vector2 from = RectOf(item.m_gameObject).AnchoredPosition();
  item.m_spos = {from.x, from.y, 0};
  item.m_dir = m_targetPos - item.m_spos;

  float& left = item.m_step2LeftClock;
  // Launched early enough, an icon gets the whole second step; for a later one the burst is taken
  // off it: 0.6 with 0.5 elapsed leaves 0.1.
  if (item.m_timeShift < m_step1TotalClock) {
    item.m_v0 = m_step1VT;
  } else {
    // One that launched late may be left with less than no time, and then jumps to the target.
    const float elapsed = m_tClock - item.m_timeShift;
    left -= elapsed;
    item.m_v0 += item.m_a * elapsed;
  }
  // Chosen so that the distance is covered exactly when the time is up: 300 in 0.5 from a speed of
  // 200 gives 800, and 200 * 0.5 + 800 * 0.25 = 300.
  item.m_a = (Magnitude(item.m_dir) - left * item.m_v0) / (left * left);
  item.m_timeShift = m_tClock;
  if (std::isfinite(item.m_a)) return;

  // No time was left to divide by; a flight of length zero on the target makes `StepHoming` report
  // the arrival next.
  item.m_spos = m_targetPos;
  item.m_v0 = item.m_a = left = 0;
  item.PlaceAt(0);
}

bool RssAniGroup::StepHoming(RssAniItem& item, float delta) const {
  // The cap stops an icon from overshooting. It also picks a negative remainder, at which the same
  // formula gives the full distance.
  const float time = std::min(m_tClock - item.m_timeShift, item.m_step2LeftClock);
  item.PlaceAt(time);
  Engine::Transform& transform = item.m_gameObject->GetTransform();
  if (m_scaleSpeed != Vector3()) transform.SetLocalScale(transform.LocalScale() + m_scaleSpeed * delta);
  if (time < item.m_step2LeftClock) return false;
  item.m_step = Step::Arrived;
  if (m_destroy) item.m_gameObject->SetActive(false);
  return true;
}

void RssAniGroup::Finish() {
  // Set back so that the launch delays of a reused group count from zero again.
  m_tClock = 0;
  if (m_destroy) ClearData();
  m_rssAniItems.clear();
  // It leaves first, so that a callback that fails cannot keep it in the list.
  if (const auto manager = m_manager.lock()) manager->RemoveAnimationGroup(*this);
  // Comes last, with the list already empty, so that icons added by the callback are not cleared.
  m_resAniDoneCallback();
}

}  // namespace Client
