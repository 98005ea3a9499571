/*
 * Keeps the layout tables that scripts hand in and answers lookups on them. The calls that take a
 * script table or a text go through it piece by piece and pass each piece to a call that files one
 * entry, so scripts may use either way in. Layout rows are appended to the vector of their group,
 * while asset names and scatter ranges are keyed by id and filed once. Refilling a layout table
 * therefore takes a `Clear` first, or the new rows stand behind the old ones.
 */
#include "troops/description/troops_datas.h"

#include <climits>

#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "troops/description/lua_records.h"

namespace Troop {
namespace {

using Engine::kVisibleToLua;
using Engine::LuaTable;

// A table as a field, with the test for a group and the reader of one, which gives nil for a missing group.
template <auto kTable>
void DescribeTable(Engine::Type<TroopsDatas>& type, const char* field, const char* has, const char* get) {
  // The member pointer is a template argument, so the two lambdas capture nothing and each table
  // gets its own pair of them.
  type.Property(field, kTable)
      .Method(has, [](TroopsDatas& self, int group) { return (self.*kTable).Contains(group); })
      .Method(get, [](TroopsDatas& self, int group) { return (self.*kTable).Find(group); });
}

// Reads the category as an integer and the column `field` as a float, for the three tables that
// hold fractions. `file` is only borrowed for the length of the call, so a caller may pass a
// temporary lambda.
void FileEach(const LuaTable& table, const char* field, Engine::FunctionRef<void(int category, float value)> file) {
  ForEachRecord(table, [&](const LuaTable& row) { file(IntegerField(row, "type"), row.Get<float>(field)); });
}

}  // namespace

// Two integers fill `type` and `num`, the first two members, so the order of the struct's members
// matters here. The factory is the way to a row with a spacing instead, where `num` stays 0.
void TroopsData::Describe(Engine::Type<TroopsData>& type) {
  type.Field("type", &TroopsData::type, kVisibleToLua)
      .Field("num", &TroopsData::num, kVisibleToLua)
      .Field("numRowWidth", &TroopsData::numRowWidth, kVisibleToLua)
      .Field("spacing", &TroopsData::spacing, kVisibleToLua)
      .Constructor<int, int>()
      .Factory([](int category, float spacing) { return TroopsData{.type = category, .spacing = spacing}; });
}

void DatabyNumberbySum::Describe(Engine::Type<DatabyNumberbySum>& type) {
  type.Field("type", &DatabyNumberbySum::type, kVisibleToLua)
      .Field("range", &DatabyNumberbySum::range, kVisibleToLua)
      .Field("rangeMax", &DatabyNumberbySum::rangeMax, kVisibleToLua)
      .Field("num", &DatabyNumberbySum::num, kVisibleToLua);
}

void MatrixOffset::Describe(Engine::Type<MatrixOffset>& type) {
  type.Field("type", &MatrixOffset::type, kVisibleToLua)
      .Field("x_offset", &MatrixOffset::x_offset, kVisibleToLua)
      .Field("z_offset", &MatrixOffset::z_offset, kVisibleToLua);
}

void Matrix_Prefab::Describe(Engine::Type<Matrix_Prefab>& type) {
  type.Field("id", &Matrix_Prefab::id, kVisibleToLua).Field("name", &Matrix_Prefab::name, kVisibleToLua);
}

// The strings are the names scripts call by, so they have to stay when a C++ member is renamed.
// `PrefabOf` and `FindPrefab` are not among them and serve C++ callers alone.
void TroopsDatas::Describe(Engine::Type<TroopsDatas>& type) {
  using Self = TroopsDatas;
  DescribeTable<&Self::dicRowData>(type, "dicRowData", "IsHaveListData", "GetListData");
  DescribeTable<&Self::dicRowWidthData>(type, "dicRowWidthData", "IsHaveListRow_Width", "GetListRow_Width");
  DescribeTable<&Self::dicForwardSpacingData>(type, "dicForwardSpacingData", "IsHaveGetListForwardSpacingData",
                                              "GetListForwardSpacingData");
  DescribeTable<&Self::dicBackward_spacingData>(type, "dicBackward_spacingData", "IsHaveGetListBackward_spacingData",
                                                "GetListBackward_spacingData");
  DescribeTable<&Self::dicNumberbySumData>(type, "dicNumberbySumData", "IsHaveGetListDatabyNumberbyData",
                                           "GetListDatabyNumberbyData");
  type.StaticProperty("Instance", &Self::Instance)
      .Property("dicSquareOffset", &Self::dicSquareOffset)
      .Property("dicArmyOffset", &Self::dicArmyOffset)
      .Property("dicSquare_prefab", &Self::dicSquare_prefab)
      .Method("InitMaxNumInRow", &Self::InitMaxNumInRow)
      .Method("InitRowWidth", &Self::InitRowWidth)
      .Method("InitForwardSpacing", &Self::InitForwardSpacing)
      .Method("InitBackwardSpacing", &Self::InitBackwardSpacing)
      .Method("InitNumberBySum", &Self::InitNumberBySum)
      .Method("InitOffset", &Self::InitOffset)
      .Method("InitPrefabDic", &Self::InitPrefabDic)
      .Method("InitPrefabDicByHero", &Self::InitPrefabDicByHero)
      .Method("InitPrefab", &Self::InitPrefab)
      .Method("InitArmyOffset", &Self::InitArmyOffset)
      .Method("InitCfgRowData", &Self::InitCfgRowData)
      .Method("InitCfgRowWidthData", &Self::InitCfgRowWidthData)
      .Method("InitCfgForwardSpacingData", &Self::InitCfgForwardSpacingData)
      .Method("InitCfgBackwardSpacingData", &Self::InitCfgBackwardSpacingData)
      .Method("InitNumberBySumData", &Self::InitNumberBySumData)
      .Method("InitSquareOffset", &Self::InitSquareOffset)
      .Method("InitPrefabs", &Self::InitPrefabs)
      .Method("Clear", &Self::Clear)
      .Method("GetSquareOffsets", &Self::GetSquareOffsets)
      .Method("GetUnitPrefabName", &Self::GetUnitPrefabName)
      .Method("GetArmyOffset", &Self::GetArmyOffset);
}

// Does not go through `FileEach`, because that reads its column as a float and `num` is a whole
// number.
void TroopsDatas::InitMaxNumInRow(int group, const LuaTable& table) {
  ForEachRecord(
      table, [&](const LuaTable& row) { InitCfgRowData(group, IntegerField(row, "type"), IntegerField(row, "num")); });
}

void TroopsDatas::InitRowWidth(int group, const LuaTable& table) {
  FileEach(table, "row_width", [&](int type, float width) { InitCfgRowWidthData(group, type, width); });
}

void TroopsDatas::InitForwardSpacing(int group, const LuaTable& table) {
  FileEach(table, "spacing", [&](int type, float spacing) { InitCfgForwardSpacingData(group, type, spacing); });
}

// Reads the same column, "spacing", as the forward table does, so only the method called tells the
// two tables apart.
void TroopsDatas::InitBackwardSpacing(int group, const LuaTable& table) {
  FileEach(table, "spacing", [&](int type, float spacing) { InitCfgBackwardSpacingData(group, type, spacing); });
}

void TroopsDatas::InitNumberBySum(int group, const LuaTable& table) {
  ForEachRecord(table, [&](const LuaTable& row) {
    const auto range = row.Get<LuaTable>("range");
    // A range of two numbers is bounded and one of any other length is open at the top: {1, 100}
    // covers sizes 1 to 99, and {100} covers 100 and up, with INT_MAX as its limit.
    const int limit = range.Length() == 2 ? IntegerField(range, 2) : INT_MAX;
    InitNumberBySumData(group, IntegerField(row, "type"), IntegerField(range, 1), limit, IntegerField(row, "num"));
  });
}

// Slots are numbered by their place in the text, from 1: "1,2;3,4" files slot 1 at x 1, z 2 and
// slot 2 at x 3, z 4. The count starts again with each call, so a second text for the same group
// adds a second slot 1. An empty text does not even create the group.
void TroopsDatas::InitOffset(int group, std::string_view info) {
  if (info.empty()) return;
  int slot = 0;
  for (const std::string_view pair : Engine::Split(info, ';')) {
    const auto numbers = Engine::Split(pair, ',');
    InitSquareOffset(group, ++slot, Engine::Parse<float>(numbers[0]), Engine::Parse<float>(Engine::At(numbers, 1)));
  }
}

void TroopsDatas::InitPrefabDic(const LuaTable& table) {
  ForEachRecord(table, [&](const LuaTable& row) { InitPrefab(IntegerField(row, "ID"), TextField(row, "name")); });
}

// Differs from `InitPrefabDic` in the column that holds the asset, and files into the same table.
// Heroes and units therefore share one range of ids, and where both use an id the one filed first
// stays.
void TroopsDatas::InitPrefabDicByHero(const LuaTable& table) {
  ForEachRecord(table, [&](const LuaTable& row) { InitPrefab(IntegerField(row, "ID"), TextField(row, "Prefab")); });
}

// The pair is stored as x = `offset` and y = `offset2`, which `GetArmyOffset` reads crosswise.
// `Clear` keeps these entries, so filing the same group and category again throws even after it.
void TroopsDatas::InitArmyOffset(int group, int id, float offset, float offset2) {
  dicArmyOffset.GetOrAdd(group).Add(id, {offset, offset2});
}

// The group comes into being with its first row, so a table without rows leaves the group missing
// and `IsHaveListData` answers false. A category filed twice has two rows, in the order of filing.
void TroopsDatas::InitCfgRowData(int group, int type, int num) {
  dicRowData.GetOrAdd(group).push_back({.type = type, .num = num});
}

void TroopsDatas::InitCfgRowWidthData(int group, int type, float num) {
  dicRowWidthData.GetOrAdd(group).push_back({.type = type, .numRowWidth = num});
}

void TroopsDatas::InitCfgForwardSpacingData(int group, int type, float num) {
  dicForwardSpacingData.GetOrAdd(group).push_back({.type = type, .spacing = num});
}

void TroopsDatas::InitCfgBackwardSpacingData(int group, int type, float num) {
  dicBackward_spacingData.GetOrAdd(group).push_back({.type = type, .spacing = num});
}

// The values fill the row by position, so their order must match the members of
// `DatabyNumberbySum`.
void TroopsDatas::InitNumberBySumData(int group, int type, int range, int rangeMax, int num) {
  dicNumberbySumData.GetOrAdd(group).push_back({type, range, rangeMax, num});
}

// Here `type` is the hero slot and not a category, and `y` ends up as the offset along z.
void TroopsDatas::InitSquareOffset(int group, int type, float x, float y) {
  dicSquareOffset.GetOrAdd(group).push_back({type, x, y});
}

void TroopsDatas::InitPrefabs(const Matrix_Prefab& prefabs) {
  // The test comes first because `Add` throws on a key that is already there, and a repeated id is
  // allowed here.
  if (!dicSquare_prefab.Contains(prefabs.id)) dicSquare_prefab.Add(prefabs.id, prefabs);
}

void TroopsDatas::Clear() {
  // These four share one type, so one loop can empty them; the two below hold other row types.
  for (auto* table : {&dicRowData, &dicRowWidthData, &dicForwardSpacingData, &dicBackward_spacingData}) table->Clear();
  dicNumberbySumData.Clear();
  dicSquareOffset.Clear();
}

// The argument is used as the group key unchanged, so the hero offsets of formation type 0 are
// found under 1. The result is a copy, which later filing or clearing does not touch, and is empty
// for a missing group.
std::vector<MatrixOffset> TroopsDatas::GetSquareOffsets(int type) const {
  const auto* offsets = dicSquareOffset.Find(type);
  return offsets ? *offsets : std::vector<MatrixOffset>();
}

// Answers with a reference into the table and not with a copy. `FindPrefab` is the one to use
// where a missing id is an ordinary case.
const std::string& TroopsDatas::PrefabOf(int id) const {
  const Matrix_Prefab* prefab = dicSquare_prefab.Find(id);
  if (!prefab) throw Engine::Error("no template is filed for the unit id {}", id);
  return prefab->name;
}

const std::string* TroopsDatas::FindPrefab(int id) const {
  const Matrix_Prefab* prefab = dicSquare_prefab.Find(id);
  return prefab ? &prefab->name : nullptr;
}

// Draws a new point at each call, so a caller that needs the same place again must keep the
// result. With `offset` 1 and `offset2` 3 filed, x lies between -3 and 3 and z between -1 and 1. A
// missing group and a missing category throw the same error.
Engine::Vector3 TroopsDatas::GetArmyOffset(int group, int type) const {
  const auto* ranges = dicArmyOffset.Find(group);
  const Engine::Vector2* range = ranges ? ranges->Find(type) : nullptr;
  if (!range) throw Engine::Error("no army offset is filed for category {} of group {}", type, group);
  return {Engine::Random::Range(-range->y, range->y), 0, Engine::Random::Range(-range->x, range->x)};
}

}  // namespace Troop
