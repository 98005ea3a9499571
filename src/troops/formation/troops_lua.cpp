// What scripts see of a troop formation.
#include <array>

#include "engine/lua/lua_env.h"
#include "engine/reflect/type.h"
#include "troops/description/formation_info.h"
#include "troops/formation/troops.h"
#include "troops/units/cell.h"

namespace Troop {
namespace {

namespace Log = Engine::Log;
using Engine::Color;
using Engine::Vector3;
using Self = Engine::Ref<Troops>;
using TextOrNil = std::optional<std::string>;  // nil reads as empty

// Picks the name by position, so the array must follow the numeric order of the enumerators. A
// value outside it is printed as a number: 9 gives "9", and -1 becomes a huge index, fails the
// bound and gives "-1".
std::string NameOf(ENMU_SQUARE_STAT state) {
  constexpr std::array kNames{"IDLE", "MOVE", "FIGHT", "DEAD", "SET_AROUND", "NUMBER"};
  const auto index = static_cast<size_t>(state);
  return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int>(state));
}

// Builds the tail of a log message, and nothing at all when the place is unknown, so that the
// message still reads well.
std::string Place(const std::string& place) { return place.empty() ? "" : " (called at " + place + ")"; }

// These three take text and numbers from the server, so one bad message must not stop the script that relays it. The
// info strings are logged with their delimiters written out, so that one can be pasted into a script.
void InitFormationS(Self self, const TextOrNil& formation_info, Color unit_color) try {
  // Recorded before the build starts, because blocks arrive in later frames, when the calling
  // script can no longer be asked. The load callbacks and `SetFormationInfo` quote it in their
  // messages.
  self->SetBuiltFrom(Engine::ScriptCallSite());
  // The text made by `value_or` lives only until this statement ends, so `InitFormation` must not
  // keep the view it gets.
  self->InitFormation(formation_info.value_or(""), unit_color);
} catch (const std::exception& error) {
  // Parameters are still alive in the handler of a function's try block, so `self` can be used
  // here. It is tested first, so that a null one can be logged too.
  Log::Error("InitFormationS   formation_info: {} Callback Error: {}{}", VisibleSeparators(formation_info.value_or("")),
             error.what(), Place(self ? self->BuiltFrom() : ""));
}

// An order that throws stops halfway: blocks that already took the new state keep it, and the
// formation's own state may still be the old one.
void SetStateS(Self self, ENMU_SQUARE_STAT state, Vector3 current_pos, Vector3 target_pos, float move_speed) try {
  self->SetState(state, current_pos, target_pos, move_speed);
} catch (const std::exception& error) {
  // An order does its work within the call, so the script's position can be asked for here and
  // needn't be stored as it is for a build.
  Log::Error("SetStateS   state: {} Callback Error: {}{}", NameOf(state), error.what(),
             Place(Engine::ScriptCallSite()));
}

// `SetFormationInfo` throws when the string names a category without a row block, and that ends up
// here as a log line. Blocks named earlier in the string have their new counts by then.
void SetFormationInfoS(Self self, const TextOrNil& formation_info) try {
  self->SetFormationInfo(formation_info.value_or(""));
} catch (const std::exception& error) {
  Log::Error("SetFormationInfoS {} Callback Error: {}{}", VisibleSeparators(formation_info.value_or("")), error.what(),
             Place(Engine::ScriptCallSite()));
}

// Dropped without a message unless the formation is fighting. The test comes here, and
// `Troops::RageFull` itself doesn't look at the state.
void RageFullS(Self self) {
  if (self && self->State() == ENMU_SQUARE_STAT::FIGHT) self->RageFull();
}

void TriggerSkillS(Self self, int heroId, Vector3 pos, const TextOrNil& effect, float radius) {
  // A destroyed formation compares as null, so a script that still holds one gets no effect
  // instead of an error.
  if (self) self->TriggerSkill(heroId, pos, effect.value_or(""), radius);
}

void SetHeroLevelUpEffectiveS(Self self, const std::string& effectName) {
  if (self) self->SetHeroLevelUpEffective(effectName);
}

// Scripts reach the enumerators by these strings, so renaming one breaks the scripts that use it.
// A new square state needs an entry both here and in `NameOf`.
void DescribeEnumerations(Engine::Type<Troops>& type) {
  using Stat = ENMU_SQUARE_STAT;
  using Matrix = ENMU_MATRIX_TYPE;
  using Category = ENUM_SQUARE_CATEGORY;
  using Camp = ENUM_FORMATION_CAMP;
  using Priority = ENUM_HERO_PRIORITY;
  using Find = FIND_TARGET_TYPE;
  // Each name is tied to its enumerator, so the order of this list doesn't matter, unlike that in
  // `NameOf`.
  type.Enum<Stat>("ENMU_SQUARE_STAT", {{"IDLE", Stat::IDLE},
                                       {"MOVE", Stat::MOVE},
                                       {"FIGHT", Stat::FIGHT},
                                       {"DEAD", Stat::DEAD},
                                       {"SET_AROUND", Stat::SET_AROUND},
                                       {"NUMBER", Stat::NUMBER}})
      .Enum<Matrix>("ENMU_MATRIX_TYPE", {{"COMMON", Matrix::COMMON},
                                         {"BARBARIAN", Matrix::BARBARIAN},
                                         {"RALLY", Matrix::RALLY},
                                         {"SHAMAN_GUARDIAN", Matrix::SHAMAN_GUARDIAN}})
      .Enum<Category>("ENUM_SQUARE_CATEGORY", {{"Hero", Category::Hero},
                                               {"Infantry", Category::Infantry},
                                               {"Cavalry", Category::Cavalry},
                                               {"Archery", Category::Archery},
                                               {"Siege", Category::Siege},
                                               {"NUMBER", Category::NUMBER}})
      .Enum<Camp>("ENUM_FORMATION_CAMP", {{"Mine", Camp::Mine}, {"Ally", Camp::Ally}, {"Enemy", Camp::Enemy}})
      .Enum<Priority>("ENUM_HERO_PRIORITY", {{"Prio1", Priority::Prio1}, {"Prio2", Priority::Prio2}})
      .Enum<Find>("FIND_TARGET_TYPE", {{"FirstRow", Find::FirstRow}, {"Random", Find::Random}});
}

// Static entry points take the formation as their first argument. In the last two, `void()` gives
// the conditional a second branch of the same type, so that a null formation does nothing.
void DescribeEntryPoints(Engine::Type<Troops>& type) {
  type.Static("InitFormationS", &InitFormationS)
      .Static("SetStateS", &SetStateS)
      .Static("SetFormationInfoS", &SetFormationInfoS)
      .Static("InitPositionS", [](Self self, Vector3 current, Vector3 target) { self->InitPoisition(current, target); })
      .Static("ChangeUnitColorS", [](Self self, Color unit_color) { self->ChangeUnitColor(unit_color); })
      .Static("SetHeroLevelUpEffectiveS", &SetHeroLevelUpEffectiveS)
      .Static("RageFullS", &RageFullS)
      .Static("TriggerSkillS", &TriggerSkillS)
      .Static("EnterAttackStateS", [](Self self) { self ? self->EnterAttackState() : void(); })
      .Static("ExitAttackStateS", [](Self self) { self ? self->ExitAttackState() : void(); });
}

}  // namespace

// Has to be a member of the class, since it takes pointers to private fields.
void Troops::Describe(Engine::Type<Troops>& type) {
  using Engine::kVisibleToLua;
  DescribeEnumerations(type);
  DescribeEntryPoints(type);
  // Names are matched as text, so the spelling of `InitPoisition` is part of what scripts rely on,
  // beside the static `InitPositionS`. `howToFindTarget` is how a script chooses the row matching
  // that `CalcAttackTarget` applies.
  type.Field("m_formation_last_state", &Troops::m_formation_last_state, kVisibleToLua)
      .Field("isHide", &Troops::isHide, kVisibleToLua)
      .Field("howToFindTarget", &Troops::howToFindTarget, kVisibleToLua)
      .Field("hero", &Troops::hero, kVisibleToLua)
      .Method("SetHeroLevelUpEffective", &Troops::SetHeroLevelUpEffective)
      .Method("SetState", &Troops::SetState)
      .Method("TransformAtkFormationImmediately", &Troops::TransformAtkFormationImmediately)
      .Method("InitPoisition", &Troops::InitPoisition)
      .Method("UpdateLodNow", &Troops::UpdateLodNow)
      .Method("ReCalcTarget", &Troops::ReCalcTarget)
      .Method("SetAttackTarget", &Troops::SetAttackTarget)
      .Method("CalcAttackTarget", &Troops::CalcAttackTarget)
      .Method("GetAllRows", &Troops::GetAllRows)
      .Method("GetHeroDefend", &Troops::GetHeroDefend)
      .Method("GetDefendRow", &Troops::GetDefendRow)
      .Method("AddAttacker", &Troops::AddAttacker)
      .Method("ClearTargets", &Troops::ClearTargets)
      .Method("RemoveAttacker", &Troops::RemoveAttacker)
      .Method("SetAttackCity", &Troops::SetAttackCity)
      .Method("AttackCity", &Troops::AttackCity)
      .Method("Hide", &Troops::Hide)
      .Method("EnterAttackState", &Troops::EnterAttackState)
      .Method("ExitAttackState", &Troops::ExitAttackState);
  for (const char* name :
       {"ReservedFunc1", "ReservedFunc2", "ReservedFunc3", "ReservedFunc4", "ReservedFunc5", "ReservedFunc6"}) {
    // The same empty function is registered under all six names, so a script may call any of them
    // with an argument and nothing happens.
    type.Method(name, [](Troops& /*self*/, const Engine::Argument& /*param*/) {}, {nullptr});
  }
}

}  // namespace Troop
