// Mirrors a battle unit's attributes for a developer, and reports a change of one back to the scripts.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace CityLife {

/// Whoever changes a field from outside the scripts calls its `On...Change` afterwards.
class DebugUnitAttrInspector : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<DebugUnitAttrInspector>& type);

  /// A flag is reported as 1 or -1.
  using ChangeCallback = Engine::Callback<void(const std::string& attribute, float value)>;

  // One entry of `skillList`. Changing an entry reports nothing, since the lists have no
  // notification.
  struct SkillInfo {
    static void Describe(Engine::Type<SkillInfo>& type);

    std::string skillId;
    std::string skillType;
    std::string skillName;
    int skillCD = 0;
  };

  struct BuffInfo {
    static void Describe(Engine::Type<BuffInfo>& type);

    std::string buffId;
    int seq = 0;
    int layer = 0;
  };

  // Filled in on creation, so a script that holds the inspector can get from it to the object it
  // sits on.
  void OnCreate() override { mGameObejct = GetGameObject(); }
  // Lets go of the scripts' callback, so that a destroyed inspector does not hold on to it.
  void OnDestroy() override { m_changed = nullptr; }

  // There is one callback at a time: a second call replaces the first.
  void SetAttributeChangeCallBack(ChangeCallback action) { m_changed = std::move(action); }

  void OnCurHPChange() const { Report("hpCur", hpCur); }
  void OnShieldChange() const { Report("shield", shield); }
  void OnAttackChange() const { Report("attack", attack); }
  void OnDefenseChange() const { Report("defense", defense); }
  void OnSpeedChange() const { Report("speed", speed); }
  void OnEnergyCurChange() const { Report("energyCur", energyCur); }
  void OnApPercentRoundSelfChange() const { Report("apPercentRoundSelf", apPercentRoundSelf); }
  void OnApPercentRoundFriendChange() const { Report("apPercentRoundFriend", apPercentRoundFriend); }
  void OnApPercentRoundEnemyChange() const { Report("apPercentRoundEnemy", apPercentRoundEnemy); }
  void OnActionPointChange() const { Report("actionPoint", actionPoint); }
  void OnDizzyChange() const { Report("dizzy", dizzy); }
  void OnSilentChange() const { Report("silent", silent); }
  void OnSleepyChange() const { Report("sleepy", sleepy); }
  void OnInvincibleChange() const { Report("invincible", invincible); }
  void OnFrozenChange() const { Report("frozen", frozen); }
  void OnForbiddenActionPointChange() const { Report("forbiddenActionPoint", forbiddenActionPoint); }
  void OnForbiddenHpChange() const { Report("forbiddenHp", forbiddenHp); }
  void OnUnSelectableChange() const { Report("unSelectable", unSelectable); }

  Engine::Ref<Engine::GameObject> mGameObejct;
  std::string unitId;
  std::string heroId;
  int hpCur = 0;
  int hpMax = 0;
  // Nothing here works out one field from another. Whoever writes `hpCur` or `hpMax` has to bring
  // `hpLose` and `hpLosePercent` into line as well.
  int hpLose = 0;
  float hpLosePercent = 0;
  float healAddRate = 0;
  int shield = 0;
  float attack = 0;
  float defense = 0;
  float speed = 0;
  int energyCur = 0;
  int energyMax = 0;
  float apPercentRoundSelf = 0;
  float apPercentRoundFriend = 0;
  float apPercentRoundEnemy = 0;
  int actionPoint = 0;
  int actionPointMax = 0;
  bool dizzy = false;
  bool silent = false;
  bool sleepy = false;
  bool invincible = false;
  bool frozen = false;
  bool forbiddenActionPoint = false;
  bool forbiddenHp = false;
  bool unSelectable = false;
  std::vector<SkillInfo> skillList;
  std::vector<BuffInfo> buffList;

 private:
  // The two overloads below end here, as the callback takes nothing but a float.
  void Report(const char* attribute, float value) const { m_changed(attribute, value); }
  // The cast is what selects the float overload; without it the call would choose this one again
  // and never end. A float holds whole numbers exactly up to 16,777,216, so 16,777,217 would
  // arrive as 16,777,216.
  void Report(const char* attribute, int value) const { Report(attribute, static_cast<float>(value)); }
  // Both branches are ints, so this goes on to the int overload. With `dizzy` true the path is
  // bool, then int 1, then float, and the callback gets "dizzy" and 1.
  void Report(const char* attribute, bool value) const { Report(attribute, value ? 1 : -1); }

  ChangeCallback m_changed;
};

}  // namespace CityLife
