/*
 * Walks one unit to its slot in the formation and keeps its animation, facing, shadow and death in
 * step with its orders. ChangeMoveState sets the state; while that is CHASE, Update moves the unit
 * each frame, straight or turning by m_chase_mode, until it is close enough to be ordered STATIC
 * and Rest stands it on the slot. The picture is a sprite or a 3D model, and either handle may be
 * null. A death that takes time goes to UNBOUND, where further orders are ignored. Units are
 * reused, so OnSpawn and OnDespawn clear what one life would hand to the next.
 */
#include "troops/units/cell.h"

#include "engine/base/random.h"
#include "engine/reflect/type.h"
#include "engine/tween/tween.h"
#include "troops/animation/animation_base.h"
#include "troops/animation/animation_base_3d.h"
#include "troops/description/troop_enums.h"
#include "troops/formation/troops.h"
#include "troops/units/cell_clone.h"
#include "troops/units/cell_shadow_lod1.h"
#include "troops/units/unit_orders.h"
#include "worldmap/lod/level_detail_scaler_manager.h"
#include "worldmap/night/nighting_particle.h"

namespace Troop {
namespace {

namespace Log = Engine::Log;
namespace Time = Engine::Time;
using Engine::GameObject;
using Engine::Quaternion;
using Engine::Ref;
using Engine::Transform;
using Engine::Vector3;
using Engine::Mathf::kDeg2Rad;
using WorldMap::LevelDetailScalerManager;

constexpr int kLanternBearer = 9999;     // the unit type whose child "light" is a night light
constexpr float kCatchUpDistance = 12;   // from farther away, a unit hurries to its slot within a second
constexpr float kFacingTurnSpeed = 360;  // degrees a second
constexpr float kArrivalFrames = 8;      // so near to its slot, the turning chase heads straight for it
constexpr float kMillisecond = 0.001f;

// Leaves a direction that already agrees alone, and otherwise turns it by at most max_radians.
Vector3 TurnedToward(Vector3 current, Vector3 target, float max_radians) {
  return Approximately(current, target) ? current : RotateTowards(current, target, max_radians, 0);
}

// A quaternion and its negative are the same rotation, so only the size of the dot product counts;
// it is 1 for equal rotations.
bool SameRotation(Quaternion a, Quaternion b) { return std::abs(Dot(a, b)) > 1 - 1e-6f; }

// Logs a standard exception instead of passing it on, so one failing unit does not stop its
// caller. The rest of the failed step is skipped.
template <class Step>
void LogFailure(std::string_view operation, const Step& step) {
  try {
    step();
  } catch (const std::exception& error) {
    Log::Error("{}   ex.Message:{}", operation, error.what());
  }
}

// Null for every other unit type, and for a bearer without that child or component.
Ref<WorldMap::NightingParticle> NightLight(Cell& unit) {
  if (unit.unitType() != kLanternBearer) return nullptr;
  const Ref<Transform> light = unit.GetTransform().Find("light");
  return light ? light->GetComponent<WorldMap::NightingParticle>() : nullptr;
}

}  // namespace

void Cell::Describe(Engine::Type<Cell>& type) {
  type.Field("m_modelScaleRate", &Cell::m_modelScaleRate)
      .Field("m_shadow_sprite", &Cell::m_shadow_sprite)
      .Field("m_shadow_lod1", &Cell::m_shadow_lod1)
      .Field("m_dieType", &Cell::m_dieType)
      .Field("m_fallTime", &Cell::m_fallTime)
      .Field("m_fallDis", &Cell::m_fallDis)
      .Enum<DieType>("DieType", {{"Normal", DieType::Normal}, {"Fall", DieType::Fall}});
}

void Cell::OnCreate() {
  m_sprite = GetComponent<AnimationBase>();
  m_animation3D = GetComponent<AnimationBase3D>();
  SlotFollower::OnCreate();
  // Passes a target that was set earlier on to the animations, which are only known from here on.
  SetAttackTarget(m_attackTarget);
}

// Gives a reused unit a fresh start: no slot, no target and the plain chase mode.
void Cell::OnSpawn() {
  m_chase_mode = CHASE_MODE::ORIGIN_SPRITE;
  m_dummy = nullptr;
  if (m_sprite) m_sprite->SetEnabled(true);
  SetEnabled(true);
  ClearAttackTarget();
  ChooseShadow();
  SlotFollower::OnSpawn();
  // At level 1 both shadows show from here until the next change of level.
  if (m_shadow_sprite) m_shadow_sprite->SetActive(true);
}

void Cell::OnDespawn() {
  // Otherwise the tween would go on moving a unit that is back in the pool, and would recycle it
  // again at its end.
  if (m_fall) std::exchange(m_fall, nullptr)->Kill();
  // The fall's particle is a child of this unit and must be let go before the unit is put away.
  ReleaseAttached(m_fall_particle, GetTransform());
  if (const auto shadow = SimplifiedShadow(); shadow && shadow->GetGameObject().ActiveInHierarchy()) {
    shadow->m_fade_state = ENUM_FADE_STATE::NONE;
  }
  if (const auto light = NightLight(*this)) light->DestroyParticle();
  m_isMoveAtk = m_isRotating = false;
  ClearAttackTarget();
  SlotFollower::OnDespawn();
}

void Cell::UpdateLod() {
  // The scale follows the camera's on each call, while the shadow changes only with the level.
  GetTransform().SetLocalScale(Vector3::One() * (LevelDetailScalerManager::Required().unitScale() * m_modelScaleRate));
  if (IsLodChanged()) ChooseShadow();
}

// The steps run in this order each frame. HoldAngles comes last, after those that can put the unit
// under another parent. A failure drops the remaining steps of that frame only.
void Cell::Update() {
  LogFailure("Update", [&] {
    if (m_isRotating) TurnToSlotFacing();
    if (m_move_state == MOVE_STATE::CHASE) m_chase_mode == CHASE_MODE::ORIGIN_SPRITE ? ChaseStraight() : ChaseTurning();
    if (m_spriteAniOnceTime > 0) CountDownOneShot();
    FollowCrowding();
    HoldAngles();
  });
}

// Puts the unit on its new slot at once, without a walk. Writing m_move_state directly also brings
// a reused unit out of UNBOUND, which ChangeMoveState never leaves.
void Cell::InitDummy(Ref<CellClone> dummy) {
  m_dummy = dummy;
  StandOnSlot();
  HoldAngles();
  m_move_state = MOVE_STATE::STATIC;
}

void Cell::ChangeMoveState(MOVE_STATE state, bool isMoveAtk, float /*delay_chase_time*/, float /*delay_chase_speed*/) {
  // UNBOUND is final for orders: a dying unit must not be called back to its slot.
  if (m_move_state == MOVE_STATE::UNBOUND) return;
  LogFailure("ChangeMoveState", [&] {
    switch (state) {
      case MOVE_STATE::UNBOUND:
        m_move_state = state;
        LeaveSlot();
        return ShowState(m_cur_sprite_logical_state);
      case MOVE_STATE::CHASE:
        m_isMoveAtk = isMoveAtk;
        m_move_state = state;
        LeaveSlot();
        ShowState(ENMU_SPRITE_STATE::MOVE);
        // Only the plain chase turns separately to the slot's facing; ChaseTurning steers the
        // facing itself. A turn already under way goes on in either mode.
        m_isRotating |= m_chase_mode == CHASE_MODE::ORIGIN_SPRITE;
        return;
      case MOVE_STATE::STATIC:
        return Rest();
      default:
        if (!m_waitStatic) return;
        // Cleared before Rest, which would otherwise put the unit back into CHASE.
        m_isMoveAtk = false;
        return Rest();
    }
  });
}

void Cell::Rest() {
  StandOnSlot();
  if (m_sprite) HoldAngles();
  const Vector3 forward = Slot().Forward();
  m_current_unit_direction = forward.XZ();
  Face(forward);
  // In a moving attack a unit on its slot does not rest: it stays in CHASE with the walking
  // animation and waits for the order that settles it.
  m_waitStatic = m_isMoveAtk;
  m_move_state = m_waitStatic ? MOVE_STATE::CHASE : MOVE_STATE::STATIC;
  ShowState(m_waitStatic ? ENMU_SPRITE_STATE::MOVE : m_cur_sprite_logical_state);
}

void Cell::ShowState(ENMU_SPRITE_STATE state) {
  // A one-shot animation is not interrupted; CountDownOneShot shows the logical state when it
  // ends.
  if (m_spriteAniOnceTime > 0) return;
  if (m_sprite && m_sprite->Shows(state)) {
    // Starts at a random frame, so that units given the same order do not move in lockstep.
    m_sprite->SetState(state, Engine::Random::Range(0, m_sprite->GetFrameCount(state)), true);
  }
  // A model takes the state by its number, so RUN is its death.
  if (m_animation3D) m_animation3D->SetState(static_cast<ENMU_SQUARE_STAT>(state));
}

void Cell::Face(Vector3 direction) {
  const float heading = HeadingOf(direction);
  if (m_sprite) m_sprite->SetDirection(heading, false);
  if (m_animation3D) m_animation3D->SetDirection(heading);
  // Kept on the ground plane, as the start of the next turn.
  m_current_sprite_direction = direction.XZ();
}

void Cell::HoldAngles() {
  // Worked out on the first call and shared by all units from then on.
  static const Quaternion sprite_angles = Quaternion::Euler(m_euler);
  static const Quaternion model_angles = Quaternion::Euler(m_euler2);
  // Until something under its root turns, nothing can have turned a sprite. The formation's units share that root, so
  // the test reads nothing of the unit's own transform; nor the sprite's handle, unless a model could take its place.
  if (const Transform* root = m_anglesRoot.Get(); root && root->SubtreeTurns() == m_anglesHeldAt) {
    if (m_animation3D.InstanceId() == 0 || m_sprite) return;
  }
  Transform& transform = GetTransform();
  if (m_sprite) {
    // A sprite is held at fixed world angles, whatever its slot does.
    if (!SameRotation(transform.Rotation(), sprite_angles)) transform.SetRotation(sprite_angles);
    m_anglesRoot = transform.Root();
    // Read after the unit's own correction, so that this turn is not taken for a new one next
    // time.
    m_anglesHeldAt = m_anglesRoot->SubtreeTurns();
  } else if (m_animation3D && transform.Parent()) {
    // A model is held relative to its parent instead, so it turns along with it. Without a parent
    // it is left alone.
    if (!SameRotation(transform.LocalRotation(), model_angles)) transform.SetLocalRotation(model_angles);
  }
}

void Cell::TurnToSlotFacing() {
  if (!m_dummy) {
    TrackError("ChaseModeOriginSpriteDir11_");
    return;
  }
  if (!m_sprite) {
    s_isPutDebugLog = true;
    return;
  }
  const Vector3 target = Slot().Forward();
  const float turn = kFacingTurnSpeed * Time::UnscaledDelta();
  // Turns until less than one frame's turn is left, then snaps to the target. At 0.05 seconds a
  // frame the turn is 18 degrees, so 50 degrees shrink to 32, then 14, and the third frame
  // finishes.
  m_isRotating = turn <= Angle(m_current_sprite_direction, target.XZ());
  Face(m_isRotating ? RotateTowards(OnGround(m_current_sprite_direction), target, turn * kDeg2Rad, 0) : target);
}

// Heads straight for the slot at the chase speed, while TurnToSlotFacing handles the facing.
void Cell::ChaseStraight() {
  if (!m_dummy) {
    if (TrackError("ChaseModeOriginSprite11_")) Log::Error("{}", Name());
    return;
  }
  const Vector3 way = WayToSlot();
  const float distance = Magnitude(way);
  // Leaving here also keeps the division by distance below away from zero.
  if (distance <= kArrivalDistance) return Order(MOVE_STATE::STATIC);
  // The speed stays raised until the next speed order.
  if (distance > kCatchUpDistance) m_chase_move_speed_real = std::max(m_chase_move_speed_real, distance);
  // The step never passes the slot: with speed 5 and a frame of 0.1 seconds the reach is 0.5, but
  // from 0.3 away the unit moves 0.3. Beyond the catch-up distance, a unit 20 away with speed 5 is
  // raised to 20 a second.
  Step(way / distance * std::min(m_chase_move_speed_real * Time::UnscaledDelta(), distance));
}

// Turns the direction of travel and the facing separately, each by at most turn per frame, so the
// unit walks in a curve.
void Cell::ChaseTurning() {
  const Vector3 way = WayToSlot();
  const Vector3 toward = Normalized(way);
  const float distance = Magnitude(way);
  const float reach = m_chase_move_speed_real * Time::UnscaledDelta();
  const float turn = m_chase_rot_speed * kDeg2Rad * Time::UnscaledDelta();
  // With a reach of 0.5 this holds from 4 away. Heading straight from there keeps the limited turn
  // from leading the unit around its slot in circles.
  const bool near = distance <= reach * kArrivalFrames;

  const Vector3 travel = near ? toward : TurnedToward(Normalized(OnGround(m_current_unit_direction)), toward, turn);
  m_current_unit_direction = travel.XZ();
  Face(TurnedToward(Normalized(OnGround(m_current_sprite_direction)), near ? FacingOnArrival(toward) : toward, turn));

  const float length = Magnitude(travel * reach);
  // Stops when the next step would reach the slot, or when the step is too small to matter, as
  // with a speed of 0. Rest then closes the remaining gap.
  if (length > kArrivalDistance && length < distance) {
    // Without a sprite or model the unit stays in place but still becomes its slot's child.
    Step(m_sprite || m_animation3D ? travel * reach : Vector3{});
  } else {
    Order(MOVE_STATE::STATIC);
  }
}

// While the formation marches, an arriving unit faces the way of the march; otherwise it faces the
// given direction.
Vector3 Cell::FacingOnArrival(Vector3 otherwise) const {
  const auto formation = Slot().GetComponent<Troops>(Engine::Search::Parents);
  return formation && formation->State() == ENMU_SQUARE_STAT::MOVE ? formation->GetTransform().Forward() : otherwise;
}

// As its slot's child the unit also keeps up with the march, and only has the difference left to walk.
void Cell::Step(Vector3 step) {
  GetTransform().SetParent(Slot());
  // The step is a world direction, so it must not be read along the slot's own axes.
  GetTransform().Translate(step, Transform::Space::World);
}

// Reports once: the first call that finds the flag unset logs and returns true, and later ones
// return false.
bool Cell::TrackError(std::string_view key) const {
  if (std::exchange(s_isPutDebugLog, true)) return false;
  Log::Error(R"({{"MSG_ID":"CSError_Track_Record_KEY","RecodeKey":"{}{}"}})", key, Name());
  return true;
}

void Cell::PlaySpriteAniOnce(ENMU_SPRITE_STATE state) {
  if (!m_sprite) return;
  m_sprite->SetState(state, false);
  // Time per frame times the number of frames: 0.1 and 8 frames block other states for 0.8
  // seconds.
  m_spriteAniOnceTime = m_sprite->GetUpdateRate(state) * static_cast<float>(m_sprite->GetFrameCount(state));
}

void Cell::CountDownOneShot() {
  // Stopping at exactly 0 makes the next test reliable. m_sprite is set here, because
  // PlaySpriteAniOnce starts the time only with a sprite.
  m_spriteAniOnceTime = std::max(0.0f, m_spriteAniOnceTime - Time::UnscaledDelta());
  if (m_spriteAniOnceTime == 0) m_sprite->SetState(m_cur_sprite_logical_state, true);
}

// Writes only on a change, so that a quiet frame leaves the unit's lines as clean as it found them.
void Cell::FollowCrowding() {
  const bool crowded = LevelDetailScalerManager::Required().isGreatManySqureInScreen();
  if (crowded != is_great_many_squares) {
    is_great_many_squares = crowded;
    is_need_swicth_shadow = true;
  }
  if (!is_need_swicth_shadow) return;
  is_need_swicth_shadow = false;
  // Crowding hides both shadows. is_great_many_squares must already hold the new value, because
  // ChooseShadow does nothing while it is set.
  crowded ? ShowShadows(false, false) : ChooseShadow();
}

void Cell::ChooseShadow() {
  if (is_great_many_squares) return;
  const int level = GetCurrentLodLevel();
  // Level 0 shows the full shadow and level 1 the simplified one; other levels leave both as they
  // are.
  if (level == 0 || level == 1) ShowShadows(level == 0, level == 1);
}

void Cell::ShowShadows(bool full, bool simplified) {
  if (m_shadow_sprite) m_shadow_sprite->SetActive(full);
  if (m_shadow_lod1) m_shadow_lod1->GetGameObject().SetActive(simplified);
}

Ref<CellShadowLod1> Cell::SimplifiedShadow() const {
  return m_shadow_lod1 ? m_shadow_lod1->GetComponent<CellShadowLod1>() : nullptr;
}

void Cell::FadeIn() {
  LogFailure("FadeIn", [&] {
    if (m_sprite) m_sprite->FadeIn();
    if (m_animation3D) m_animation3D->FadeIn();
    if (const auto shadow = SimplifiedShadow(); shadow && shadow->GetGameObject().ActiveInHierarchy()) shadow->FadeIn();
  });
}

void Cell::FadeOut() {
  LogFailure("FadeOut", [&] {
    if (m_sprite) m_sprite->Fadeout();
    if (m_animation3D) m_animation3D->Fadeout();
    if (const auto shadow = SimplifiedShadow()) shadow->Fadeout();
    if (const auto light = NightLight(*this)) light->StopParticle();
  });
}

// Passes the target on to whatever aims with it: a sprite that is an IArchery, and a model.
void Cell::SetAttackTarget(Ref<GameObject> cell) {
  m_attackTarget = cell;
  if (const auto archer = m_sprite.As<IArchery>()) archer->SetTarget(cell);
  if (m_animation3D) m_animation3D->SetTarget(cell);
}

void Cell::PlayDeadParticle() {
  if (m_die_particle.empty()) return;
  // Nearer levels show more units, so each particle shrinks to match: density 2 gives half size.
  // The lower bound of 1 prevents a division by zero.
  const float scale = 1.0f / static_cast<float>(std::max(1, LodDensity(GetCurrentLodLevel())));
  // Position, rotation and scale are taken now, because the unit may be recycled before the
  // particle arrives, as Die does right after this call. The slot must still be there.
  LoadInstance(m_die_particle,
               [position = GetTransform().Position(), rotation = Slot().Rotation(), scale](GameObject& particle) {
                 Transform& transform = particle.GetTransform();
                 transform.SetPosition(position);
                 transform.SetRotation(rotation);
                 transform.SetLocalScale(Vector3::One() * scale);
               });
}

// Three ways to die: Fall sinks the unit into the ground, a model leaves its slot and plays its
// own death, and a sprite is recycled at once, leaving a particle behind.
void Cell::Die() {
  if (m_dieType == DieType::Fall) return Fall();
  if (m_animation3D) {
    Unbind();
    m_animation3D->SetState(ENMU_SQUARE_STAT::DEAD);
  } else if (m_sprite) {
    PlayDeadParticle();
    RecycleInstance(this);
  }
}

// A death that takes time outlasts the slot, which its owner is about to destroy or give to another unit.
void Cell::Unbind() {
  m_move_state = MOVE_STATE::UNBOUND;
  m_isRotating = false;
  // Also lets the next ShowState through, which a running one-shot would block.
  m_spriteAniOnceTime = 0;
  LeaveHierarchy();
}

void Cell::Fall() {
  // A fall in progress is not started a second time.
  if (m_fall) return;
  // Must come before the tween, so that the slot's movement cannot carry the falling unit along.
  Unbind();
  if (m_shadow_sprite) m_shadow_sprite->SetActive(false);
  const Vector3 underground = GetTransform().Position() - Vector3::Up() * m_fallDis;
  // m_fallTime is in milliseconds: 1500 makes a fall of 1.5 seconds.
  m_fall = Engine::Tween::Move(GetTransform(), underground, m_fallTime * kMillisecond);
  // The unit goes back to the pool when the fall ends, and OnDespawn then clears m_fall.
  m_fall->SetEase(Engine::Ease::InCirc).OnComplete({this, [](Cell& self) { RecycleInstance(self); }});
  if (!m_die_particle.empty()) {
    m_effect_loads.Load<GameObject>(this, m_die_particle, Afterlife::Pooled, [](Cell& self, GameObject& particle) {
      // Remembered so that OnDespawn can release it. As a child at the unit's origin, the particle
      // sinks with it.
      self.m_fall_particle = particle;
      particle.GetTransform().SetParent(self.GetTransform(), false);
      particle.GetTransform().SetLocalPosition({});
    });
  }
  ShowState(ENMU_SPRITE_STATE::RUN);
}

}  // namespace Troop
