/*
 * Carries out the orders that scripts give a guardian: it parses the formation text, moves and
 * turns the root, passes states and speeds to the units, and times the hit effects of a fight. The
 * units are held by the GuardianFormationMap on the same object, reached through Map(). SetState
 * orders the units before it moves the root, and stores m_formation_state last, since the earlier
 * steps compare against the old position and state. Update then advances the move and, during a
 * fight, alternates pauses with rounds of effects.
 */
#include "troops/guardian/guardian.h"

#include "engine/base/random.h"
#include "engine/reflect/type.h"
#include "troops/formation/troops_lod_update_mgr.h"
#include "troops/guardian/guardian_formation_map.h"
#include "troops/units/cell_no_tex.h"
#include "troops/units/unit_orders.h"

namespace Troop {
namespace {

namespace Random = Engine::Random;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;
using enum CellBase::MOVE_STATE;

constexpr float kMoveAttackGap = 0.07f;  // a FIGHT order from farther off than this is a move-attack
constexpr float kRoundMilliseconds = 1500;
constexpr float kMillisecondsPerSecond = 1000;
// Caps both bounds of a round's draw, so the + 1 in StartRound can't overflow even when roundMax
// is the largest int.
constexpr int kMostEffectsInRound = 1000;

void OrderOntoSlot(CellBase& unit, const CellClone& slot, CellBase::MOVE_STATE state, bool isMoveAtk) {
  unit.Order(state, isMoveAtk);
  unit.GetTransform().SetPosition(slot.GetTransform().Position());
}

}  // namespace

void Guardian::AtkEffectParam::Describe(Engine::Type<AtkEffectParam>& type) {
  using Engine::kVisibleToLua;
  type.Field("disMin", &AtkEffectParam::disMin, kVisibleToLua)
      .Field("disMax", &AtkEffectParam::disMax, kVisibleToLua)
      .Field("width", &AtkEffectParam::width, kVisibleToLua)
      .Field("roundTrigger", &AtkEffectParam::roundTrigger, kVisibleToLua)
      .Field("roundInterval", &AtkEffectParam::roundInterval, kVisibleToLua)
      .Field("roundMin", &AtkEffectParam::roundMin, kVisibleToLua)
      .Field("roundMax", &AtkEffectParam::roundMax, kVisibleToLua)
      .Field("singleIntervalMin", &AtkEffectParam::singleIntervalMin, kVisibleToLua)
      .Field("singleIntervalMax", &AtkEffectParam::singleIntervalMax, kVisibleToLua);
}

void Guardian::Describe(Engine::Type<Guardian>& type) {
  using Self = Ref<Guardian>;
  // The entries ending in S are statics that take the guardian as their first argument.
  // TriggerSkillS and SetTargetMovableS do nothing when it is null.
  type.Nested<AtkEffectParam>("AtkEffectParam")
      .Field("m_set_around_speed_factor", &Guardian::m_set_around_speed_factor, Engine::kVisibleToLua)
      .Field("m_atk_effect_param", &Guardian::m_atk_effect_param, Engine::kVisibleToLua)
      .Property("m_movableStr", &Guardian::m_movableStr)
      .Static("InitFormationS",
              [](Self self, std::string_view info, Engine::Color color) { self->InitFormation(info, color); })
      .Static("SetStateS", [](Self self, ENMU_SQUARE_STAT state, Vector2 current, Vector2 target,
                              float speed) { self->SetState(state, current, target, speed); })
      .Static("SetFormationInfoS", [](Self self, std::string_view info) { self->SetFormationInfo(info); })
      .Static("InitPositionS", [](Self self, Vector2 current, Vector2 target) { self->InitPoisition(current, target); })
      .Static("TriggerSkillS",
              [](Self self, const Engine::Argument& /*param*/) { self ? self->TriggerSkill() : void(); }, {nullptr})
      .Static("SetTargetMovableS",
              [](Self self, std::string moved) {
                if (self) self->m_movableStr = std::move(moved);
              })
      .Method("SetState", &Guardian::SetState)
      .Method("InitPoisition", &Guardian::InitPoisition)
      .Method("ChangeUnitMoveState", &Guardian::ChangeUnitMoveState)
      .Method("UpdateLodNow", &Guardian::UpdateLodNow);
}

GuardianFormationMap& Guardian::Map() {
  if (!m_gfm) m_gfm = GetComponent<GuardianFormationMap>();
  return Require(m_gfm, "the guardian's GuardianFormationMap");
}

void Guardian::ParseFormationData(std::string_view formation_info) {
  const FormationInfo info(formation_info);
  // Thrown before the merge, so a text without blocks leaves the stored counts and heroes as they
  // were.
  if (info.BlockCount() == 0) throw Engine::Error("a guardian's formation info needs a category block");
  MergeFormationInfo(info, m_squareInfo, m_heros);
}

void Guardian::InitFormation(std::string_view formation_info, Engine::Color unit_color) {
  ParseFormationData(formation_info);
  // The colour has to be set before LoadUnit: each unit is tinted once, on arrival, and a later
  // colour doesn't reach it.
  Map().SetUnitColor(unit_color);
  Map().LoadUnit();
  // Comes after LoadUnit, which renews the load generation that the hero shares with the slot
  // units; a hero requested earlier would be dropped.
  Map().SetHeroUnit(m_heros);
}

void Guardian::InitPoisition(Vector2 current_pos, Vector2 target_pos) {
  Place(OnGround(current_pos), OnGround(target_pos));
}

void Guardian::SetFormationInfo(std::string_view formation_info) {
  ParseFormationData(formation_info);
  for (const auto& [category, counts] : m_squareInfo) {
    const int survivors = SurvivingSlots(counts, Map().UnitTotalNumByCateoory(category));
    // With 10 units standing and 7 survivors, 3 die. When the text allows more than are standing
    // the difference is negative and DieUnit kills none, so this call never brings units back.
    Map().DieUnit(category, Map().UnitNumByCategory(category) - survivors);
  }
}

void Guardian::SetState(ENMU_SQUARE_STAT state, Vector2 current_pos, Vector2 target_pos, float move_speed) {
  const bool fights = state == ENMU_SQUARE_STAT::FIGHT;
  // The distance is taken while the root still stands at its old place; after TurnWithinLayout it
  // would be about zero. A FIGHT order 0.5 away is a move-attack, one 0.05 away is not.
  ChangeState(state, move_speed, fights && Distance(GetTransform().Position(), OnGround(current_pos)) > kMoveAttackGap);
  TurnWithinLayout(OnGround(current_pos), OnGround(target_pos));
  // Replaces the order that ChangeState has just given the hero, and puts him on his slot again
  // now that the root has moved. After DEAD there is no hero left to order.
  if (const auto hero = Map().Hero()) OrderOntoSlot(*hero, Map().HeroSlot(), STATIC, false);
  if (state == ENMU_SQUARE_STAT::MOVE) StartMove(move_speed);
  // True only on entering or leaving FIGHT, so repeated FIGHT orders don't restart the rounds.
  // Entering begins with a pause, not with effects.
  if (fights != (m_formation_state == ENMU_SQUARE_STAT::FIGHT)) {
    m_atk_effect_launch = fights;
    if (fights) StartPause();
  }
  m_formation_state = state;
}

// The slots follow the root's moves but keep their bearings from it; only their facings turn with it.
void Guardian::TurnWithinLayout(Vector3 position, Vector3 toward) {
  // Done while the slots are still children, so that they travel with the root. They are detached
  // for the turn alone, which would otherwise swing them around it: a slot to the root's east
  // stays to its east and merely faces the new way.
  GetTransform().SetPosition(position);
  const SlotList slots = Map().Slots();
  for (const Ref<CellClone>& slot : slots) slot->GetTransform().SetParent(nullptr);
  SetCourse(position, toward);
  for (const Ref<CellClone>& slot : slots) {
    slot->GetTransform().SetParent(GetTransform());
    slot->GetTransform().SetForward(GetTransform().Forward());
  }
}

void Guardian::ChangeState(ENMU_SQUARE_STAT state, float move_speed, bool isMoveAtk) {
  switch (state) {
    case ENMU_SQUARE_STAT::MOVE:
      // Only MOVE stores a speed. IDLE reuses it, whatever speed came with that order.
      m_move_speed = ValidMoveSpeed(move_speed);
      [[fallthrough]];
    case ENMU_SQUARE_STAT::IDLE:
      ChaseAt(m_move_speed);
      break;
    case ENMU_SQUARE_STAT::SET_AROUND:
      // The factor applies to the stored speed and the result isn't stored, so repeated orders
      // don't slow the units further: 2 gives 1.8 each time with the default 0.9.
      ChaseAt(m_move_speed * m_set_around_speed_factor);
      break;
    case ENMU_SQUARE_STAT::FIGHT: {
      // The exchange stands on the left so that it runs on every FIGHT order; on the right, a
      // move-attack would short-circuit past it and go unrecorded.
      const bool on_the_move = std::exchange(m_lastMoveAtk, isMoveAtk) || isMoveAtk;
      // NUMBER needs a second FIGHT order in a row, with neither this one nor the last a
      // move-attack. After a move-attack the first near order therefore still chases, and the next
      // one gets NUMBER.
      ChangeUnitMoveState(!on_the_move && m_curState == state ? NUMBER : CHASE, isMoveAtk);
      break;
    }
    case ENMU_SQUARE_STAT::DEAD:
      ChangeUnitMoveState(UNBOUND, false);
      break;
    default:
      break;
  }
  SetUnitLogicalState(state);
  m_curState = state;
}

void Guardian::ChaseAt(float move_speed) {
  Map().ForEachUnit([&](CellBase& unit) { unit.SetMoveSpeed(move_speed); });
  if (const auto hero = Map().Hero()) hero->SetMoveSpeed(move_speed);
  Map().Special().SetMoveSpeed(move_speed);
  ChangeUnitMoveState(CHASE, false);
}

void Guardian::ChangeUnitMoveState(CellBase::MOVE_STATE state, bool isMoveAtk) {
  Map().ForEachUnit([&](CellBase& unit) { unit.Order(state, isMoveAtk); });
  if (const auto hero = Map().Hero()) OrderOntoSlot(*hero, Map().HeroSlot(), state, isMoveAtk);
  OrderOntoSlot(Map().Special(), Map().SpecialSlot(), state, isMoveAtk);
}

void Guardian::SetUnitLogicalState(ENMU_SQUARE_STAT state) {
  const ENMU_SPRITE_STATE shown = GetUnitSpriteState(state);
  const bool dies = state == ENMU_SQUARE_STAT::DEAD;
  Map().ForEachUnit([&](CellBase& unit) {
    unit.SetSpriteLoigicalState(shown);
    if (dies) unit.PlayDeadParticle();
  });
  // Follows the loop because the units must still be there to play their death. It gives back the
  // hero too, so the block below is skipped for DEAD.
  if (dies) Map().DestroyUnit();
  if (const auto hero = Map().Hero()) {
    // The hero doesn't hold the FIGHT sprite during a fight; TriggerSkill plays it on him once.
    hero->SetSpriteLoigicalState(shown == ENMU_SPRITE_STATE::FIGHT ? ENMU_SPRITE_STATE::MOVE : shown);
  }
  Map().Special().SetSpriteLoigicalState(shown);
  // Not on the first DEAD order: the beast stands until the fade-out.
  if (m_formation_state == ENMU_SQUARE_STAT::DEAD) Map().Special().PlayDeadParticle();
}

void Guardian::TriggerSkill() {
  Map().Special().PlaySkillAni();
  if (const auto hero = Map().Hero()) hero->PlaySpriteAniOnce(ENMU_SPRITE_STATE::FIGHT);
}

void Guardian::SetRadius(float r) {
  m_formation_radius = r;
  if (m_move_smoke) m_move_smoke->GetTransform().SetLocalScale(Vector3::One() * r);
}

void Guardian::FadeIn() {
  Map().ForEachUnit([](CellBase& unit) { unit.FadeIn(); });
}

void Guardian::FadeOut() {
  Map().ForEachUnit([](CellBase& unit) { unit.FadeOut(); });
  CellNoTex& special = Map().Special();
  OrderOntoSlot(special, Map().SpecialSlot(), UNBOUND, false);
  special.SetSpriteLoigicalState(ENMU_SPRITE_STATE::IDLE);
  special.PlayDeadParticle();
}

void Guardian::Update() {
  AdvanceMove();
  if (m_atk_effect_launch && !m_curBeHitEffect.empty()) UpdateHitRounds();
}

void Guardian::UpdateHitRounds() {
  const float elapsed = Engine::Time::Delta() * kMillisecondsPerSecond;
  if (m_atk_effect_dur_time <= 0) {
    m_atk_effect_next_round_interval -= elapsed;
    if (m_atk_effect_next_round_interval <= 0) StartRound();
    return;
  }
  // Runs backwards because erase shifts the later entries, which have been visited already.
  for (ptrdiff_t index = std::ssize(m_atk_effect_array) - 1; index >= 0; --index) {
    const auto effect = m_atk_effect_array.begin() + index;
    effect->delay -= elapsed;
    if (effect->delay > 0) continue;
    ShowHitEffect(*effect);
    m_atk_effect_array.erase(effect);
  }
  m_atk_effect_dur_time = std::max(0.0f, m_atk_effect_dur_time - elapsed);
  if (m_atk_effect_dur_time == 0) StartPause();
}

void Guardian::StartPause() {
  m_atk_effect_next_round_interval = static_cast<float>(m_atk_effect_param.roundInterval);
  // The chance is rolled here, for the round that follows this pause. A round that fails it still
  // lasts its full time, but queues nothing.
  m_atk_effect_this_round_trigger = Random::Value() <= m_atk_effect_param.roundTrigger;
}

void Guardian::StartRound() {
  m_atk_effect_dur_time = kRoundMilliseconds;
  if (!m_atk_effect_this_round_trigger) return;
  const AtkEffectParam& param = m_atk_effect_param;
  const int effects =
      Random::Range(std::min(param.roundMin, kMostEffectsInRound), std::min(param.roundMax, kMostEffectsInRound) + 1);
  for (int number = 1; number <= effects; ++number) {
    const float dis = Random::Range(param.disMin, param.disMax);
    const float width = Random::Range(-param.width / 2, param.width / 2);
    const auto step = static_cast<float>(Random::Range(param.singleIntervalMin, param.singleIntervalMax));
    // The delays are multiples of one step, drawn anew for each effect. If every draw were 60,
    // three effects would show after 60, 120 and 180 ms.
    m_atk_effect_array.push_back({dis, width, step * static_cast<float>(number)});
  }
}

void Guardian::ShowHitEffect(AtkSingleEffect effect) {
  // The effect is captured by value, since its array entry is erased right after this call. The
  // place is worked out in the callback, from where the root stands then: radius 2 and dis 0.5 put
  // it 2.5 ahead.
  LoadInstance(m_curBeHitEffect, {this, [effect](Guardian& self, Engine::GameObject& hit) {
                                    const Engine::Transform& root = self.GetTransform();
                                    const Vector3 place{effect.width, 0, self.m_formation_radius + effect.dis};
                                    hit.GetTransform().SetPosition(root.TransformPoint(place));
                                    hit.GetTransform().SetForward(root.Forward());
                                  }});
}

void Guardian::UpdateLod() {
  // Only files a request; the extra units are rebuilt in UpdateLodNow.
  if (IsLodChanged()) TroopsLodUpdateMgr::AddUpdateFormationRequest(*this);
}

void Guardian::UpdateLodNow() {
  Map().UpdateLod(GetCurrentLodLevel(), m_formation_state, GetUnitSpriteState(m_formation_state));
}

void Guardian::OnSpawn() {
  m_squareInfo.Clear();
  m_heros.clear();
  LoadSmoke(false);
}

void Guardian::OnDespawn() {
  ReleaseSmoke();
  m_loadFrame.Renew();
  Map().Reset();
  Map().DestroyUnit();
  ReleaseStrays();
  m_curBeHitEffect = m_beHitEffect;
  m_lastMoveAtk = false;
}

void Guardian::OnDestroy() {
  // The map isn't touched here: its own OnDestroy gives back its units.
  ReleaseSmoke();
  ReleaseStrays();
  FormationBase::OnDestroy();
}

}  // namespace Troop
