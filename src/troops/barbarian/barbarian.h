// The companion of a `Troops` formation whose rows are authored in its template: its heroes, losses and front row.
#pragma once

#include <string_view>
#include <vector>

#include "content/resources/pool_item.h"
#include "troops/barbarian/barbarian_config.h"
#include "troops/description/formation_info.h"

namespace Troop {

class MatrixRow;

class Barbarian : public Engine::Behaviour, public Tolvane::IPoolItem {
 public:
  static void Describe(Engine::Type<Barbarian>& type);

  /// Writes the heroes into the slots of row 0. A failure is logged.
  void InitFormationData(std::string_view square_info);
  void ParseFormationData(std::string_view square_info);
  /// Kills units in proportion to the counts. A rebuild brings them back until the next call.
  void SetFormationData(std::string_view square_info);
  /// Once row 1 is wiped out, moves the first row that has units, and those behind it, up to its place.
  void CheckAndUpdateRowClear();

  int GetAllUnitTotalNumByCategory(int category) const;
  int GetAllUnitNumByCategory(int category) const;
  void DieUnitByCategory(int category, int number);

  int RowCount() const { return static_cast<int>(m_squareRows.size()); }
  /// These throw when the template lacks the row.
  BarbarianConfig& Row(int index) const;
  MatrixRow& Block(int index) const;
  MatrixRow& HeroRow() const { return Block(0); }

  /// Puts the rows and the hero slots back as they were authored.
  void OnSpawn() override;
  void OnDespawn() override {}

 private:
  static constexpr int kFrontRow = 1;

  void RememberAuthored();
  int FirstLivingRow() const;
  void OpenHeroLane(int row);

  std::vector<Engine::Ref<BarbarianConfig>> m_squareRows;  // the heroes, then the soldiers from the front
  std::vector<float> m_initRowZ;
  std::vector<BarbarianConfig::UnitDummyConfig> m_authored_heros;
  SquareInfo m_squareInfo;
  int m_curFirstRowIdx = kFrontRow;
  std::vector<int> m_heros;
};

}  // namespace Troop
