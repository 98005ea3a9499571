// The texts and tables that describe formations, and the arithmetic on them.
#include <algorithm>
#include <set>

#include "support/test_support.h"
#include "troops/description/cell_datas.h"
#include "troops/description/troops_datas.h"
#include "troops/formation/row_plan.h"
#include "troops/rows/matrix_pos_provider.h"
#include "troops/rows/matrix_row_info.h"

namespace Troop {
namespace {

using Testing::Near;
using Testing::RunLua;
using enum ENMU_MATRIX_TYPE;

// Every troop size shows `figures` units.
void FileLayout(int per_row, int figures) {
  TroopsDatas& tables = TroopsDatas::Instance();
  tables.Clear();
  for (int category = 0; category < kCategoryCount; ++category) {
    tables.InitCfgRowData(0, category, per_row);
    // Slots lie 2 apart whatever `per_row` is. Forward and backward spacing add up to 3, the depth
    // of one row from which the z values expected further down are built.
    tables.InitCfgRowWidthData(0, category, 2.0f * static_cast<float>(per_row));
    tables.InitCfgForwardSpacingData(0, category, 2.5f);
    tables.InitCfgBackwardSpacingData(0, category, 0.5f);
    tables.InitNumberBySumData(0, category, 1, 0, figures);
  }
  // CellDatas answers from its own copy, so this must follow the loop. It also refuses a size
  // table that lacks a category, which is why the loop covers each one.
  CellDatas::InitSquareData_S();
}

// Readable stand-ins for the delimiters of levels 0 to 3.
std::string Text(std::string text) {
  for (int level = 0; level < 4; ++level) std::ranges::replace(text, ",;:|"[level], RecordDelimiter(level));
  return text;
}

// A unit filed under n lands in block n - 1, and the first filing wins: 101 is filed under 2, then
// 4, and appears in block 1. Counts are cut toward zero (2.9 to 2, -2.9 to -2), and the unfiled
// 999 is left out. Blocks follow the order 0, 2, 1, 4, and 402 from the third list joins 401.
TEST(FormationText, IsWrittenFromLuaTablesInBlockOrder) {
  RunLua(R"(
    local helper = Host.SquareHelper.Instance
    helper:InitUnitId()
    for _, filing in ipairs({{2, 101}, {4, 101}, {3, 201}, {5, 401}, {5, 402}}) do helper:InitUnitId(table.unpack(filing)) end
    local function Unit(id, count) return {unitId = id, unitCount = count, maxCount = 40} end
    local function Readable(text) return (text:gsub("%c", {["\1"] = ",", ["\2"] = ";", ["\3"] = ":", ["\4"] = "|"})) end
    local Write = Host.SquareHelper.GetSquareStringFromLua

    local text = Write({Unit(401, 2.9), Unit(101, -2.9), Unit(999, 1), Unit(201, 30)}, {{heroId = 7, label = 12}}, {Unit(402, 1)}, 2)
    assert(Readable(text) == "2|0:7,1,1,12;|2:201,30,40;|1:101,-2,40;|4:401,2,40;402,1,40;|", Readable(text))
    assert(helper:GetBarbarianDes(1, 55) == "1\4")
    assert(helper:GetSquareString({}, {{heroId = 3, label = "x"}}, 0) == "0\0040\0033\0011\0011\1x\2\4")

    assert(not pcall(helper.InitUnitId, helper, 1, 5) and not pcall(helper.InitUnitId, helper, 6, 5))
    assert(not pcall(Write, {{unitId = 101, unitCount = 1}}, {}, {}, 0))
    assert(not pcall(Write, {}, {{heroId = 7}}, {}, 0))
  )");
}

TEST(FormationText, MalformedOnesThrowAndSayWhichNumberIsWrong) {
  FileLayout(3, 3);
  // `says` is a part of the message. An empty one is found in any string, so category 5, a unit
  // named twice in one block and formation type 7 merely have to fail somehow.
  const struct {
    const char* text;
    const char* says;
  } cases[] = {{"", "the formation info is empty"},
               {"x|1:1,1,1;|", "the formation type: 'x' is not a valid number"},
               {"0|1:|", "block 0 of the formation info has no entries"},
               {"0|1:1,1;|", "a unit entry needs an id, a count and a maximum"},
               {"0|1:1,x,1;|", "the count of unit 1: 'x' is not a valid number"},
               {"0|1:1,9999999999,1;|", "the count of unit 1 '9999999999' is out of range (-2147483648 to 2147483647)"},
               {"0|1:1,1,-9999999999;|", "the maximum count of unit 1 '-9999999999' is out of range (-2147483648 to"},
               {"0|1:3000000000,1,1;|", "the unit id '3000000000' is out of range"},
               {"0|5:1,1,1;|", ""},
               {"0|1:1,1,1;|1:2,1,1;|", "category 1 is in the formation info twice"},
               {"0|1:1,1,1;1,2,2;|", ""},
               {"7|1:1,1,1;|", ""}};
  for (const auto& [text, says] : cases) {
    const std::string error = Testing::ErrorOf([&] { PlanBlocks(FormationInfo(Text(text))); });
    EXPECT_FALSE(error.empty()) << text;
    EXPECT_NE(error.find(says), std::string::npos) << text << ": " << error;
  }
}

TEST(FormationText, IsLoggedWithItsDelimitersWrittenOutAsScriptsWriteThem) {
  // Three digits keep a delimiter apart from the number after it: "\0042" is character 4 and then
  // a 2, while "\42" would be a single character.
  EXPECT_EQ(VisibleSeparators(Text("0|2:201,30,40;|")), R"(0\0042\003201\00130\00140\002\004)");
  RunLua(R"(assert(Host.SquareHelper.Instance:GetBarbarianDes(0, 0) == "0\004"))");
}

TEST(FormationText, ACountAboveItsMaximumIsAWarning) {
  const Testing::LogCapture log;
  WarnOfCountsAboveMaximum(FormationInfo(Text("0|0:7,1,1,x;|1:1,30,40;2,41,40;|")));
  ASSERT_EQ(log.entries.size(), 1U);
  EXPECT_EQ(log.entries[0].type, Engine::LogType::Warning);
  EXPECT_EQ(log.entries[0].message,
            "the formation info gives unit 2 of category 1 a count of 41, above its maximum count 40");
}

TEST(FormationText, AuthoredFormationsMergeCountsAndKeepTheirShareOfSlots) {
  SquareInfo counts;
  std::vector<int> heroes;
  // Category 1 may stand in two blocks here, which PlanBlocks refuses. Category 2 has a maximum of
  // 0, so its share can't be a plain quotient.
  MergeFormationInfo(FormationInfo(Text("1|0:7,1,1,a;8,1,1,b;|1:1,9,50;|1:5,10,50;1,30,50;|2:2,0,0;|")), counts,
                     heroes);
  MergeFormationInfo(FormationInfo(Text("1|0:7,1,1,a;8,1,1,b;|")), counts, heroes);
  EXPECT_EQ(heroes, (std::vector{7, 8}));
  EXPECT_EQ(SurvivingSlots(counts.At(1), 12), 5);
  EXPECT_EQ(SurvivingSlots(counts.At(2), 4), 4) << "a category that never had soldiers loses nothing";
}

// Values reach CellDatas with InitSquareData_S; a row width read earlier is an error. A later
// entry for a category replaces the former and is cut to a whole number, so 4 and then 6.9 read as
// 6. Unit types 0, 1 and 114 read category 1, types 19, 103 and 116 read category 3, and 117 and
// -1 read category 0.
TEST(LayoutTables, AreCopiedFromLua) {
  // A troop size takes the range with the highest start that it reaches: 99 shows 5, 100 is named
  // in both ranges and shows 9, and 1000000 still shows 9. A bad offset text throws but keeps the
  // pairs read before it. Army offsets outlast Clear, while the size tables don't.
  RunLua(R"(
    local tables, cells = Host.TroopsDatas.Instance, Host.CellDatas.GetInstance()
    assert(not pcall(cells.ReadUnitRowWidthByCategory, cells, 1, 0))
    tables:InitMaxNumInRow(0, {{type = 0, num = 2}, {type = 1, num = 4}, {type = 1, num = 6.9}, {type = 3, num = 8}})
    tables:InitRowWidth(0, {{type = 1, row_width = 2.5}})
    tables:InitForwardSpacing(0, {{type = 1, spacing = 0.25}})
    tables:InitBackwardSpacing(0, {{type = 1, spacing = 0.75}})
    tables:InitNumberBySum(0, {{type = 1, num = 5, range = {0, 100}}, {type = 1, num = 9, range = {100, 101, 102}}})
    assert(not pcall(Host.CellDatas.InitSquareData_S), "a size table needs every category")
    for _, category in ipairs({0, 2, 3, 4}) do tables:InitNumberBySumData(0, category, 0, 0, 1) end
    tables:InitOffset(1, "1,2;3,4")
    Host.CellDatas.InitSquareData_S()

    for unitType, perRow in pairs({[0] = 6, [1] = 6, [19] = 8, [103] = 8, [114] = 6, [116] = 8, [117] = 2, [-1] = 2}) do
      assert(cells:ReadUnitDisplayNumberInRow(unitType, 0) == perRow, unitType)
    end
    for size, figures in pairs({[-1] = 0, [0] = 5, [99] = 5, [100] = 9, [1000000] = 9}) do
      assert(cells:ReadUnitDisplayNumberByUnitSum(1, size, 0) == figures, size)
    end
    for slot, x in ipairs({1, 3, 3, 0}) do assert(cells:ReadHeroOffset(slot, 0).m_x_offset == x) end
    assert(cells:ReadUnitRowWidthByCategory(1, 0) == 2.5 and cells:ReadUnitRowBackwardSpacingByCategory(1, 0) == 0.75)
    assert(tables:GetListForwardSpacingData(0)[0].spacing == 0.25 and tables:GetListData(3) == nil)
    assert(not pcall(cells.ReadHeroOffset, cells, 5, 0) and not pcall(cells.ReadUnitRowWidthByCategory, cells, 1, 4))

    assert(not pcall(tables.InitOffset, tables, 2, "1,2;") and tables:GetSquareOffsets(2).Count == 1)
    tables:InitArmyOffset(0, 1, 2, 0)
    assert(not pcall(tables.InitArmyOffset, tables, 0, 1, 5, 5) and not pcall(tables.GetArmyOffset, tables, 0, 2))
    tables:Clear()
    local scatter = tables:GetArmyOffset(0, 1)
    assert(scatter.x == 0 and scatter.z ~= 0 and math.abs(scatter.z) <= 2)
    Host.CellDatas.InitSquareData_S()
    assert(cells:ReadUnitDisplayNumberByUnitSum(1, 50, 0) == 0)
  )");
}

// InitUnitPrefabDict_S drops the old dictionary and fills the new one entry by entry. When the id
// x throws, 4 already has its first path, and id 1 reads as empty because it is gone.
TEST(LayoutTables, TheFirstPathOfAUnitStays) {
  RunLua(R"(
    local tables, cells = Host.TroopsDatas.Instance, Host.CellDatas.GetInstance()
    tables:InitPrefabDic({{ID = 1, name = "first"}, {ID = 2, name = ""}})
    tables:InitPrefabDicByHero({{ID = 1, Prefab = "second"}, {ID = 3, Prefab = "hero"}})
    Host.SquareHelper.Instance:InitUnitPrefabDict()
    for id, path in ipairs({"first", "", "hero"}) do assert(cells:ReadUnitPrefabPathByType(id) == path) end
    assert(not pcall(Host.CellDatas.InitUnitPrefabDict_S, "4\1a\0024\1b\2x\1c\2"))
    assert(cells:ReadUnitPrefabPathByType(4) == "a" and cells:ReadUnitPrefabPathByType(1) == "")
  )");
}

// The budget is split by living counts: 30 and 10 at budget 8 give 6 and 2. Halves go to the even
// number: budget 5 gives 2.5 each, shown as 2 and 2, while 7 gives 3.5 each, shown as 4 and the 3
// that remain. A count of 0 shows one figure beside a living id but none alone. Two counts of
// 2000000000 exceed an int when added.
TEST(DisplayMap, SharesItsBudgetBetweenTheIds) {
  const struct {
    const char* entries;
    int budget;
    std::multiset<int> shown;
  } cases[] = {
      {"11,30,30;12,10,10;", 8, {11, 11, 11, 11, 11, 11, 12, 12}},
      {"11,1,1;12,1,1;13,98,98;", 4, {13, 13, 13, 13}},
      {"11,98,98;12,2,2;", 3, {11, 11, 12}},
      {"11,5,5;12,0,9;", 2, {11, 12}},
      {"11,1,1;12,1,1;", 5, {11, 11, 12, 12}},
      {"11,1,1;12,1,1;", 7, {11, 11, 11, 11, 12}},
      {"11,2000000000,1;12,2000000000,1;", 2, {11, 12}},
      {"11,0,9;", 4, {}},
  };
  for (const auto& each : cases) {
    FileLayout(4, each.budget);
    std::multiset<int> shown;
    for (const auto& row : MatrixRowInfo(Text(each.entries), 5, kInfantry, COMMON).GetDisplayUnitMap()) {
      shown.insert(row.begin(), row.end());
    }
    EXPECT_EQ(shown, each.shown) << each.entries;
  }
}

TEST(DisplayMap, IsCutIntoRowsAndWidenedNearTheCamera) {
  FileLayout(4, 5);
  MatrixRowInfo info(Text("11,3,3;12,1,1;13,1,1;"), 3, kInfantry, COMMON);
  const DisplayMap far = info.GetDisplayUnitMap();
  ASSERT_EQ(far.size(), 2U);
  EXPECT_EQ(far[0].size(), 2U);
  const DisplayMap near = info.GetExpandedUnitMap(1);
  const std::vector<int>& row = far[1];
  // Level 1 widens the row of 3 to 7 by starting over from its first figure. The sub-row lengths
  // add up to that size, 3 + 4, and level 0 makes it 10.
  EXPECT_EQ(near[1], (std::vector{row[0], row[1], row[2], row[0], row[1], row[2], row[0]}));
  EXPECT_EQ(info.GetSubRowLengths(1, near, 1), (std::vector{3, 4}));
  EXPECT_EQ(info.GetSubRowLengths(1, info.GetExpandedUnitMap(0), 0), (std::vector{3, 4, 3}));

  EXPECT_FALSE(info.UpdateUnitNumber(Text("14,1,1;")));
  EXPECT_EQ(info.GetDisplayUnitMap()[0], (std::vector{14, 14}));
  EXPECT_TRUE(info.UpdateUnitNumber(Text("14,0,1;")));
  FileLayout(0, 5);
  EXPECT_THROW(info.UpdateUnitNumber(Text("14,1,1;")), Engine::Error);
}

TEST(RowPlan, SpareRowsGoToTheNeediestAndBlocksStackBackward) {
  FileLayout(3, 8);
  // Blocks start with one row. 8 figures at 3 per row need 3 rows, so of nine spares four are
  // used. Equal need favours the earlier block, and the third, with nobody alive, gets none.
  const std::string text = Text("0|2:2,9,9;|1:1,9,9;|3:3,0,9;|");
  for (const auto& [spare, rows] : std::map<int, std::vector<int>>{{1, {2, 1, 1}}, {2, {2, 2, 1}}, {9, {3, 3, 1}}}) {
    auto blocks = PlanBlocks(FormationInfo(text));
    HandOutSpareRows(blocks, spare, COMMON);
    EXPECT_EQ((std::vector{blocks[0].rows, blocks[1].rows, blocks[2].rows}), rows);
  }
  // The hero row lies at -2.5 and ends at -3. Two infantry rows follow at -5.5 and -8.5, and Push
  // returns the rear one.
  BlockStack stack(COMMON);
  EXPECT_FLOAT_EQ(stack.Push(kHero, 1), -2.5f);
  EXPECT_FLOAT_EQ(stack.Push(kInfantry, 2), -8.5f);
}

TEST(SlotPositions, TheGridIsCentredAndReadsTheCommonTables) {
  FileLayout(3, 3);
  MatrixPosProvider provider;
  provider.SetSquareType(RALLY);
  // Four slots 2 apart, centred on 0, start at -3. Three lines share the row's depth of 3, so they
  // lie 1 apart and the first is at -1.
  EXPECT_TRUE(Near(provider.GetUnitPosition({0, 0, 3, 0, 4}, kInfantry), {-3, 0, -1}));
  // Row 2 adds 2 * 3 = 6, and the second of two lines, 1.5 apart, adds 0.75.
  EXPECT_TRUE(Near(provider.GetUnitPosition({2, 1, 2, 2, 3}, kInfantry), {2, 0, 6.75f}));
  EXPECT_TRUE(Near(provider.GetUnitPosition({2, 1, 2, 2, 3}, kHero), {}));
}

TEST(SlotPositions, ScatteringHandsOutEachRectangleOnce) {
  FileLayout(3, 3);
  MatrixPosProvider provider;
  // Area 80 is a field 8 wide and 10 deep, hence the limits of 4 and 5 below. Ten places are drawn
  // from rectangles for 12 units, so none has to be reused.
  provider.AddArea(80);
  provider.AddNum(12);
  provider.LodChanged(kFarthestLod);
  EXPECT_TRUE(Near(provider.GetUnitPosition(kInfantry), {})) << "only barbarians scatter";
  provider.SetSquareType(ENMU_MATRIX_TYPE::BARBARIAN);

  std::vector<Engine::Vector3> places;
  for (int i = 0; i < 10; ++i) {
    const auto place = i % 2 == 0 ? provider.GetUnitPosition(i % 4) : provider.GetUnitPosition(Engine::Vector3{});
    EXPECT_TRUE(std::abs(place.x) < 4 && std::abs(place.z) < 5) << ToText(place);
    for (const auto other : places) EXPECT_GT(Distance(place, other), 0.4f);
    places.push_back(place);
  }
  // The repeated true must not add up, so a single false brings the height back to 10.
  provider.SetAtkState(true);
  provider.SetAtkState(true);
  provider.SetAtkState(false);
  EXPECT_FLOAT_EQ(provider.GetHeight(), 10);
}

}  // namespace
}  // namespace Troop
