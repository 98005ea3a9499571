/*
 * Writes the formation info string that FormationInfo reads, from lists of units and heroes.
 * InitUnitId must first have filed the unit ids by category, because GetSquareString finds a
 * unit's category only by searching those lists. The same entry format also carries the prefab
 * names from TroopsDatas to CellDatas.
 */
#include "troops/description/square_helper.h"

#include <algorithm>
#include <array>

#include "engine/reflect/type.h"
#include "troops/description/cell_datas.h"
#include "troops/description/formation_info.h"
#include "troops/description/lua_records.h"
#include "troops/description/troops_datas.h"

namespace Troop {
namespace {

using Engine::kVisibleToLua;
using Engine::LuaTable;

// Blocks are stacked in this order, from the front.
constexpr std::array kBlockOrder{kHero, kCavalry, kInfantry, kArchery, kSiege};

// Joins the parts with level 0 delimiters and turns the last one into level 1: 5, 10 and 20 become
// "5 L0 10 L0 20 L1". It needs at least one part, as the last character is overwritten.
std::string Entry(std::initializer_list<std::string> parts) {
  std::string entry;
  for (const std::string& part : parts) entry += part + RecordDelimiter(0);
  entry.back() = RecordDelimiter(1);
  return entry;
}

// Appends, so several Lua lists can be gathered into one.
void ReadUnits(const LuaTable& list, std::vector<TroopsCell>& units) {
  ForEachRecord(list, [&](const LuaTable& unit) {
    units.push_back({IntegerField(unit, "unitId"), IntegerField(unit, "unitCount"), IntegerField(unit, "maxCount")});
  });
}

}  // namespace

void TroopsCell::Describe(Engine::Type<TroopsCell>& type) {
  type.Field("unitId", &TroopsCell::unitId, kVisibleToLua)
      .Field("unitCount", &TroopsCell::unitCount, kVisibleToLua)
      .Field("unitMaxCount", &TroopsCell::unitMaxCount, kVisibleToLua)
      .Field("unitType", &TroopsCell::unitType, kVisibleToLua)
      .Field("unitLevel", &TroopsCell::unitLevel, kVisibleToLua)
      .Field("unitserverId", &TroopsCell::unitserverId, kVisibleToLua);
}

void TroopsHero::Describe(Engine::Type<TroopsHero>& type) {
  type.Field("heroId", &TroopsHero::heroId, kVisibleToLua).Field("label", &TroopsHero::label, kVisibleToLua);
}

void SquareHelper::Describe(Engine::Type<SquareHelper>& type) {
  type.StaticProperty("Instance", &SquareHelper::Instance)
      .Method("InitUnitId", &SquareHelper::InitUnitId)
      .Method("InitUnitId", [](SquareHelper& /*self*/) {})
      .Static("GetSquareStringFromLua", &SquareHelper::GetSquareStringFromLua)
      .Method("GetSquareString", &SquareHelper::GetSquareString)
      .Method(
          "GetBarbarianDes",
          [](SquareHelper& self, int kind, const Engine::Argument& /*troopsId*/) { return self.GetBarbarianDes(kind); },
          {nullptr})
      .Method("InitUnitPrefabDict", &SquareHelper::InitUnitPrefabDict)
      .Method("Clear", &SquareHelper::Clear);
}

// The index is one below `type`, whereas IsValueInTable takes its index as it is: an id filed with
// type 2 is found under category 1.
void SquareHelper::InitUnitId(int type, int id) { UnitId.At(std::max(type, 0) - 1).push_back(id); }

bool SquareHelper::IsValueInTable(int v, int type) const { return std::ranges::count(UnitId.At(type), v) > 0; }

std::string SquareHelper::GetSquareStringFromLua(const LuaTable& unitsTable, const LuaTable& herosTable,
                                                 const LuaTable& airships, int type) {
  std::vector<TroopsCell> units;
  std::vector<TroopsHero> heros;
  ReadUnits(unitsTable, units);
  ForEachRecord(herosTable, [&](const LuaTable& hero) {
    heros.push_back({IntegerField(hero, "heroId"), TextField(hero, "label")});
  });
  // Airships join the units and get their category by the same search. Within a category they come
  // after the units.
  ReadUnits(airships, units);
  return Instance().GetSquareString(units, heros, type);
}

std::string SquareHelper::GetSquareString(const std::vector<TroopsCell>& units, const std::vector<TroopsHero>& heros,
                                          int type) const {
  using std::to_string;
  std::array<std::string, kCategoryCount> entries;
  for (const TroopsCell& unit : units) {
    for (int category = kInfantry; category <= kSiege; ++category) {
      // The first category that lists the id takes the unit, so it is written once even if two
      // lists hold it. A unit whose id is in no list is left out.
      if (!IsValueInTable(unit.unitId, category)) continue;
      entries[category] += Entry({to_string(unit.unitId), to_string(unit.unitCount), to_string(unit.unitMaxCount)});
      break;
    }
  }
  for (const TroopsHero& hero : heros)
    entries[kHero] += Entry({to_string(hero.heroId + hero_id_offset), "1", "1", hero.label});

  std::string info = to_string(type) + RecordDelimiter(3);
  for (const int category : kBlockOrder) {
    // Categories without entries are skipped, since FormationInfo::Block throws on a block that
    // has none. Infantry unit 5 with 10 of 20 in a formation of type 2 gives "2 L3 category L2 5
    // L0 10 L0 20 L1 L3".
    if (!entries[category].empty())
      info += to_string(category) + RecordDelimiter(2) + entries[category] + RecordDelimiter(3);
  }
  return info;
}

// Both lists are emptied first, so the answer is only the type and its delimiter, which
// FormationInfo reads as a formation with no blocks.
std::string SquareHelper::GetBarbarianDes(int type) {
  lsUnitDatas.clear();
  lsHeroDatas.clear();
  return GetSquareString(lsUnitDatas, lsHeroDatas, type);
}

void SquareHelper::InitUnitPrefabDict() const {
  std::string list;
  for (const auto& [id, prefab] : TroopsDatas::Instance().GetUnitPrefabName()) {
    // The id comes from the record, not from the map's key. A prefab with an empty name leaves a
    // record of one part, which InitUnitPrefabDict_S skips.
    list += Entry({std::to_string(prefab.id), prefab.name});
  }
  CellDatas::InitUnitPrefabDict_S(list);
}

}  // namespace Troop
