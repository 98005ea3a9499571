/*
 * Counts the units of one authored row and kills some of them by category. The three counts share
 * a filter that skips slots of type 0, while the kill walks the slots itself, in order. A slot's
 * category comes from its unitType; whether a unit stands there comes from the CellClone beside
 * its transform, looked up afresh on each call.
 */
#include "troops/barbarian/barbarian_config.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "troops/description/troop_enums.h"
#include "troops/units/cell_base.h"
#include "troops/units/cell_clone.h"

namespace Troop {
namespace {

using Config = BarbarianConfig::UnitDummyConfig;

int CountTyped(const std::vector<Config>& configs, Engine::FunctionRef<bool(const Config&)> counts) {
  return static_cast<int>(
      std::ranges::count_if(configs, [&](const Config& config) { return config.unitType != 0 && counts(config); }));
}

}  // namespace

void BarbarianConfig::UnitDummyConfig::Describe(Engine::Type<UnitDummyConfig>& type) {
  type.Field("unitDummy", &Config::unitDummy)
      .Field("unitPrefab", &Config::unitPrefab)
      .Field("unitType", &Config::unitType);
}

CellClone& BarbarianConfig::UnitDummyConfig::Slot() const {
  return Require(Require(unitDummy, "a slot's unitDummy").GetComponent<CellClone>(), "a slot's CellClone");
}

void BarbarianConfig::Describe(Engine::Type<BarbarianConfig>& type) {
  type.Nested<UnitDummyConfig>("UnitDummyConfig")
      .Field("m_UnitDummys", &BarbarianConfig::m_UnitDummys)
      .Field("m_rowNum", &BarbarianConfig::m_rowNum);
}

// Reads only the authored types, so a slot counts even when its unit is gone, and no CellClone is
// needed.
int BarbarianConfig::UnitTotalNumByCategory(int category) const {
  return CountTyped(m_UnitDummys,
                    [&](const Config& config) { return CategoryOfUnitType(config.unitType) == category; });
}

int BarbarianConfig::UnitNumByCategory(int category) const {
  return CountTyped(m_UnitDummys, [&](const Config& config) {
    // The category test comes first, so Slot(), which throws without a CellClone, runs only for
    // slots that match.
    return CategoryOfUnitType(config.unitType) == category && config.Slot().m_unit;
  });
}

int BarbarianConfig::AllUnitNum() const {
  return CountTyped(m_UnitDummys, [](const Config& config) { return static_cast<bool>(config.Slot().m_unit); });
}

int BarbarianConfig::DieUnits(int category, int number) const {
  int died = 0;
  for (const Config& config : m_UnitDummys) {
    // Once `died` reaches `number`, no further slot is touched. A slot whose KillUnit answers
    // false uses up none of the number: with 2 to kill and three matching slots, of which only the
    // first answers false, the other two die.
    if (died < number && CategoryOfUnitType(config.unitType) == category && config.Slot().KillUnit()) ++died;
  }
  return died;
}

void BarbarianConfigHelper::Describe(Engine::Type<BarbarianConfigHelper>& type) {
  type.Field("m_HeroUnitDummys", &BarbarianConfigHelper::m_HeroUnitDummys)
      .Field("m_UnitDummys", &BarbarianConfigHelper::m_UnitDummys)
      .Field("m_isDebug", &BarbarianConfigHelper::m_isDebug);
}

}  // namespace Troop
