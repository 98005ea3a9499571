// Writes formation info strings, and the unit template list, for scripts.
#pragma once

#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/base/shared.h"
#include "engine/scene/object.h"
#include "framework/singleton/t_singleton.h"
#include "troops/description/troop_enums.h"

namespace Engine {
class LuaTable;
}

namespace Troop {

/// One stack of units.
struct TroopsCell {
  static void Describe(Engine::Type<TroopsCell>& type);

  int unitId = 0;
  int unitCount = 0;
  int unitMaxCount = 0;
  // The scripts' own.
  int unitType = 0;
  int unitLevel = 0;
  int unitserverId = 0;
};

struct TroopsHero {
  static void Describe(Engine::Type<TroopsHero>& type);

  int heroId = 0;
  std::string label;  // written as it is, so it must hold no record delimiter
};

class SquareHelper : public Engine::Shared, public Tolvane::TSingleton<SquareHelper> {
 public:
  static void Describe(Engine::Type<SquareHelper>& type);

  /// Files a unit id under the category `type` - 1. Throws unless `type` is 2 to 5.
  void InitUnitId(int type, int id);
  bool IsValueInTable(int v, int type) const;

  /// Units are {unitId, unitCount, maxCount} and heroes {heroId, label}; airships count as units.
  static std::string GetSquareStringFromLua(const Engine::LuaTable& unitsTable, const Engine::LuaTable& herosTable,
                                            const Engine::LuaTable& airships, int type);
  /// A unit whose id was never filed is left out.
  std::string GetSquareString(const std::vector<TroopsCell>& units, const std::vector<TroopsHero>& heros,
                              int type) const;
  /// The type alone.
  std::string GetBarbarianDes(int type);

  /// Hands the unit asset table of `TroopsDatas` to `CellDatas`.
  void InitUnitPrefabDict() const;
  void Clear() { dicUnitMaxCount.Clear(); }

 private:
  friend class Tolvane::TSingleton<SquareHelper>;
  SquareHelper() = default;

  Engine::OrderedMap<int, std::vector<int>> UnitId{{kInfantry, {}}, {kCavalry, {}}, {kArchery, {}}, {kSiege, {}}};
  int hero_id_offset = 0;
  std::vector<TroopsCell> lsUnitDatas;
  std::vector<TroopsHero> lsHeroDatas;
  Engine::OrderedMap<int, Engine::OrderedMap<int, int>> dicUnitMaxCount;
};

}  // namespace Troop
