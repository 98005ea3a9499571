/*
 * Publishes the inspector to the scripts by name: its two nested records, its fields and its
 * notifications. A notification hands the callback an attribute name that is also a field name
 * here, so a script can use that name to look up the field. The two sets of strings, here and in
 * the header's `On...Change` methods, have to stay equal for that.
 */
#include "citylife/battle/debug_unit_attr_inspector.h"

#include "engine/reflect/type.h"

namespace CityLife {

using Engine::kVisibleToLua;
using Inspector = DebugUnitAttrInspector;

// The id, the type and the name are text; the cooldown field `skillCD` is the one whole number of
// the record.
void Inspector::SkillInfo::Describe(Engine::Type<SkillInfo>& type) {
  type.Field("skillId", &SkillInfo::skillId, kVisibleToLua)
      .Field("skillType", &SkillInfo::skillType, kVisibleToLua)
      .Field("skillName", &SkillInfo::skillName, kVisibleToLua)
      .Field("skillCD", &SkillInfo::skillCD, kVisibleToLua);
}

// Here too the id is text, as it is in `SkillInfo`, while the other two are whole numbers.
void Inspector::BuffInfo::Describe(Engine::Type<BuffInfo>& type) {
  type.Field("buffId", &BuffInfo::buffId, kVisibleToLua)
      .Field("seq", &BuffInfo::seq, kVisibleToLua)
      .Field("layer", &BuffInfo::layer, kVisibleToLua);
}

void Inspector::Describe(Engine::Type<Inspector>& type) {
  // `skillList` and `buffList` hold these records by value, so the records are described together
  // with the class that owns the lists.
  type.Nested<SkillInfo>("SkillInfo").Nested<BuffInfo>("BuffInfo");
  // Scripts go by the string, not by the C++ member. The odd spelling of `mGameObejct` is
  // therefore part of what scripts see: renaming the member alone changes nothing for them, while
  // changing the string breaks a script that uses it.
  type.Field("mGameObejct", &Inspector::mGameObejct, kVisibleToLua)
      .Field("unitId", &Inspector::unitId, kVisibleToLua)
      .Field("heroId", &Inspector::heroId, kVisibleToLua)
      .Field("hpCur", &Inspector::hpCur, kVisibleToLua)
      .Field("hpMax", &Inspector::hpMax, kVisibleToLua)
      .Field("hpLose", &Inspector::hpLose, kVisibleToLua)
      .Field("hpLosePercent", &Inspector::hpLosePercent, kVisibleToLua)
      .Field("healAddRate", &Inspector::healAddRate, kVisibleToLua)
      .Field("shield", &Inspector::shield, kVisibleToLua)
      .Field("attack", &Inspector::attack, kVisibleToLua)
      .Field("defense", &Inspector::defense, kVisibleToLua)
      .Field("speed", &Inspector::speed, kVisibleToLua)
      .Field("energyCur", &Inspector::energyCur, kVisibleToLua)
      .Field("energyMax", &Inspector::energyMax, kVisibleToLua)
      .Field("apPercentRoundSelf", &Inspector::apPercentRoundSelf, kVisibleToLua)
      .Field("apPercentRoundFriend", &Inspector::apPercentRoundFriend, kVisibleToLua)
      .Field("apPercentRoundEnemy", &Inspector::apPercentRoundEnemy, kVisibleToLua)
      .Field("actionPoint", &Inspector::actionPoint, kVisibleToLua)
      .Field("actionPointMax", &Inspector::actionPointMax, kVisibleToLua)
      .Field("dizzy", &Inspector::dizzy, kVisibleToLua)
      .Field("silent", &Inspector::silent, kVisibleToLua)
      .Field("sleepy", &Inspector::sleepy, kVisibleToLua)
      .Field("invincible", &Inspector::invincible, kVisibleToLua)
      .Field("frozen", &Inspector::frozen, kVisibleToLua)
      .Field("forbiddenActionPoint", &Inspector::forbiddenActionPoint, kVisibleToLua)
      .Field("forbiddenHp", &Inspector::forbiddenHp, kVisibleToLua)
      .Field("unSelectable", &Inspector::unSelectable, kVisibleToLua)
      .Field("skillList", &Inspector::skillList, kVisibleToLua)
      .Field("buffList", &Inspector::buffList, kVisibleToLua);
  // None of the notifications takes a value; each reads its field when it is called, so the field
  // must be written first. The ids, `hpMax`, `hpLose`, `hpLosePercent`, `healAddRate`,
  // `energyMax`, `actionPointMax` and the two lists have no notification, so a change of one of
  // those is seen only by reading it.
  type.Method("SetAttributeChangeCallBack", &Inspector::SetAttributeChangeCallBack)
      .Method("OnCurHPChange", &Inspector::OnCurHPChange)
      .Method("OnShieldChange", &Inspector::OnShieldChange)
      .Method("OnAttackChange", &Inspector::OnAttackChange)
      .Method("OnDefenseChange", &Inspector::OnDefenseChange)
      .Method("OnSpeedChange", &Inspector::OnSpeedChange)
      .Method("OnEnergyCurChange", &Inspector::OnEnergyCurChange)
      .Method("OnApPercentRoundSelfChange", &Inspector::OnApPercentRoundSelfChange)
      .Method("OnApPercentRoundFriendChange", &Inspector::OnApPercentRoundFriendChange)
      .Method("OnApPercentRoundEnemyChange", &Inspector::OnApPercentRoundEnemyChange)
      .Method("OnActionPointChange", &Inspector::OnActionPointChange)
      .Method("OnDizzyChange", &Inspector::OnDizzyChange)
      .Method("OnSilentChange", &Inspector::OnSilentChange)
      .Method("OnSleepyChange", &Inspector::OnSleepyChange)
      .Method("OnInvincibleChange", &Inspector::OnInvincibleChange)
      .Method("OnFrozenChange", &Inspector::OnFrozenChange)
      .Method("OnForbiddenActionPointChange", &Inspector::OnForbiddenActionPointChange)
      .Method("OnForbiddenHpChange", &Inspector::OnForbiddenHpChange)
      .Method("OnUnSelectableChange", &Inspector::OnUnSelectableChange);
}

}  // namespace CityLife
