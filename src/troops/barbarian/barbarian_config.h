// One authored row of a barbarian formation: its slots, and the unit that each holds.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace Troop {

class CellClone;

/// Sits beside the row's `MatrixRow`. A slot's category follows from its `unitType`, even when that is a hero's id.
class BarbarianConfig : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<BarbarianConfig>& type);

  struct UnitDummyConfig {
    static void Describe(Engine::Type<UnitDummyConfig>& type);

    /// Throws when there is none.
    CellClone& Slot() const;

    Engine::Ref<Engine::Transform> unitDummy;
    std::string unitPrefab;
    int unitType = 0;
  };

  /// The counts leave out slots of type 0.
  int UnitTotalNumByCategory(int category) const;
  int UnitNumByCategory(int category) const;
  int AllUnitNum() const;
  /// Kills in authored order; answers how many died.
  int DieUnits(int category, int number) const;
  /// 0 marks the hero row.
  int RowNum() const { return m_rowNum; }

  std::vector<UnitDummyConfig> m_UnitDummys;

 private:
  int m_rowNum = 0;
};

/// An artist's notes on a barbarian template; nothing reads them.
class BarbarianConfigHelper : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<BarbarianConfigHelper>& type);

  using UnitDummyConfig = BarbarianConfig::UnitDummyConfig;

 private:
  std::vector<UnitDummyConfig> m_HeroUnitDummys;
  std::vector<UnitDummyConfig> m_UnitDummys;
  bool m_isDebug = false;
};

}  // namespace Troop
