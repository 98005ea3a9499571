// The map's coordinates, files, provinces, no-build grid and tree scatter tool.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/application/application.h"
#include "engine/base/files.h"
#include "pack/checks/map_data.h"
#include "pack/content_tree.h"
#include "pack/map_binary.h"
#include "worldmap/data/map_check.h"
#include "worldmap/map_fixture.h"
#include "worldmap/nobuild/no_build_grids.h"
#include "worldmap/scatter/gizmos_tool.h"
#include "worldmap/streaming/edge_fillers.h"

namespace WorldMap {
namespace {

using Engine::Vector3;
using namespace Testing;

const MapObjects& ObjectsOf(const TileTable& table, const std::string& key) { return table.At(key).Objects(); }

TEST(PosHelper, TruncatesInSinglePrecisionAndPicksOverloadsByTheKindOfNumber) {
  RunLua(R"(
    local P = Host.PosHelper
    assert(P.ServerUnitToClientUnit(-150) == -1 and P.ServerUnitToClientUnit(150.0) == 1.5)
    assert(P.ServerUnitToClientUnit(16777217) == 167772)
    assert(P.ServerUnitToClientPos(599) == 0 and P.ServerUnitToClientPos(600) == 1)
    assert(P.ServerUnitToClientGrid(2999) == 0 and P.ServerUnitToClientGrid(3000) == 1)
    assert(P.ClientUnitToServerUnit(0.53) == 52)
    assert(P.ClientUnitToClientPos(Host.Engine.Vector3(13, 99, -7)).y == -1)
    local p = Host.PosInfo()
    p.x, p.y = -599, 1200
    assert(P.ServerPosToLocal(p).x == 0 and P.ServerPosToLocal(p).y == 2 and P.ServerUnitToClientUnit(p).z == 12)
    for index, tile in pairs({ [0] = { -1, 0 }, [400] = { 399, 0 }, [401] = { 0, 1 } }) do
      assert(P.FogIndexToTile(index).x == tile[1] and P.FogIndexToTile(index).y == tile[2])
    end
    assert(P.TileToWorldPos(399, 0).x == 7191)
  )");
}

TEST(MapFiles, BinaryBriefPlacesItsBlockAndKeepsTheFirstRecordOfATile) {
  MapBytes file;
  // The header gives three records in rows of two. Block (1, 2) with blocks 30 tiles wide starts
  // at tile (30, 60), so the records land on 30_60, 31_60 and 30_61.
  file.Add(3, 2).Add("a", 90.0f, true, false, true, uint8_t{1}, "all");
  file.Add("b", 0.0f, false, true, false, uint8_t{0}, "sw", "se", "nw", "ne")
      .Add("c", 0.0f, true, true, false, uint8_t{1}, "");
  MapTables tables;
  tables.ReadBinaryBrief(file.bytes, {1, 2, 30});
  // This second brief covers the same block. It adds only 31_61, because the other tiles are
  // taken.
  tables.ReadBinaryBrief(PlainBrief(2), {1, 2, 30});

  const BriefTable& brief = tables.m_dict_map_tile_brief;
  EXPECT_EQ(brief.At("30_60").m_tile_rot, 90);
  EXPECT_EQ(brief.At("30_61").m_tile_id, "c");
  EXPECT_EQ(brief.At("31_61").m_tile_id, "Tile_A");
  // Tiles are 180 units wide, so a position just below 31 * 180 still belongs to tile 30, whose
  // single name covers it all. The next tile has four names, ordered sw, se, nw, ne, and changes
  // from one to the next at its middle, 90.
  EXPECT_EQ(ProvinceAt(brief, {31 * 180 - 0.1f, 60 * 180 + 100}), "all");
  EXPECT_EQ(ProvinceAt(brief, {31 * 180, 60 * 180 + 100}), "nw");
  EXPECT_EQ(ProvinceAt(brief, {31 * 180 + 90, 60 * 180}), "se");
  EXPECT_EQ(ProvinceAt(brief, {-1, 0}), "");
  // Only the first record sets the third flag, which asks for a label. The label stands in the
  // tile's middle: 30 * 180 + 90 = 5490 and 60 * 180 + 90 = 10890.
  ASSERT_EQ(ProvinceLabels(brief).size(), 1U);
  EXPECT_TRUE(Near(ProvinceLabels(brief)[0].m_pos, Vector3{5490, 0, 10890}));
}

TEST(MapFiles, BinaryTemplatesAreMeasuredFromTheCornerAndSortedByKind) {
  MapTables tables;
  tables.ReadBinaryTemplates(PlainTemplates(), 1);
  const MapObjects& planes = ObjectsOf(tables.m_dict_map_tile_sample_data_tile_plane, "Tile_A");
  ASSERT_EQ(planes.size(), 5U);
  EXPECT_EQ(planes[1].m_pos, (Vector3{45, 0, 135}));
  EXPECT_EQ(planes[4].m_template_id, "rock");
  // The level comes from the argument of the read and is stamped on each object.
  EXPECT_EQ(planes[4].m_lod, 1);
  EXPECT_EQ(ObjectsOf(tables.m_dict_map_tile_sample_data_adorning, "Tile_A").size(), 16U);
  EXPECT_EQ(ObjectsOf(tables.m_dict_map_tile_sample_data_rpgnpc, "Tile_A")[0].m_pos, (Vector3{10, 0, 20}));
  // A tile type may be read only once into the same tables, unlike a tile of a binary brief, where
  // the first record is kept.
  EXPECT_THROW(tables.ReadBinaryTemplates(PlainTemplates(), 1), Engine::Error);
}

TEST(MapFiles, EveryTruncationAndEveryLyingCountFails) {
  // Each shorter prefix must throw, including the empty one, so no field may be read without a
  // check of the bytes left.
  const std::string templates = PlainTemplates();
  for (size_t length = 0; length < templates.size(); ++length) {
    EXPECT_THROW(MapTables().ReadBinaryTemplates(templates.substr(0, length), 0), Engine::Error) << length;
  }
  const std::string hugeText = MapBytes().Add(1, 1).bytes + "\xff\xff\xff\xff\x7f";
  // A huge count, rows of no tiles and a text length running past the end must each fail as an
  // Engine::Error, not as a failed allocation.
  for (const std::string& brief : {MapBytes().Add(INT32_MAX, 1).bytes, MapBytes().Add(1, 0).bytes, hugeText}) {
    EXPECT_THROW(MapTables().ReadBinaryBrief(brief, {}), Engine::Error);
  }

  MapTables partial;
  const std::string brief = PlainBrief(2);
  // A failed read is not rolled back: the three whole records before the cut one stay in the
  // table.
  EXPECT_THROW(partial.ReadBinaryBrief(brief.substr(0, brief.size() - 1), {}), Engine::Error);
  EXPECT_EQ(partial.m_dict_map_tile_brief.size(), 3U);
}

/// Spells the five delimiters , ; | / #
std::string Delimited(std::string text) {
  for (char& c : text) {
    // The position in the string plus one is the byte written, so a comma becomes 1 and a hash 5.
    // Other characters pass through.
    if (const size_t level = std::string_view(",;|/#").find(c); level != std::string_view::npos)
      c = static_cast<char>(level + 1);
  }
  return text;
}

TEST(MapFiles, TextForms) {
  MapTables tables;
  // The empty record between the two bars takes no tile, so b is still tile 1_0 and c starts the
  // second row.
  tables.ReadTextBrief(Delimited("a;90.5;1;0;1;one||b;0;0;1;0;x,y|c;0;1;1;1;n"), {0, 0, 2});
  EXPECT_EQ(ProvinceAt(tables.m_dict_map_tile_brief, {100, 100}), "one");
  // The second tile has two names, which fill the sw and se quarters. At x 280, 100 units into the
  // tile, the lower half answers y, and the upper half has no name.
  EXPECT_EQ(ProvinceAt(tables.m_dict_map_tile_brief, {280, 0}), "y");
  EXPECT_EQ(ProvinceAt(tables.m_dict_map_tile_brief, {280, 100}), "");
  EXPECT_EQ(
      tables.DumpBrief(),
      "brief\r\n\t0_0\ta\t180\r\n bridge True\r\n\t1_0\tb\t180\r\n bridge False\r\n\t0_1\tc\t180\r\n bridge True\r\n");
  // The text form refuses a tile that is already placed, where the binary form keeps the first.
  EXPECT_THROW(tables.ReadTextBrief(Delimited("a;0;1;1;1;n"), {0, 0, 2}), Engine::Error);
  EXPECT_THROW(tables.ReadTextBrief(Delimited("a;zero;1;1;1;n"), {5, 5, 2}), Engine::Error);

  tables.ReadTextTemplates(Delimited("t/a|b|c|d/river;1,2,3,0,1,1,1,-1;0,0,0,0,1,1,1,-1,9|x_tree_1;0,0,0,0,1,1,1|"
                                     "Grove_tree_;0,0,0,0,1,1,1|lonely#empty//"),
                           0);
  const MapObjects& planes = ObjectsOf(tables.m_dict_map_tile_sample_data_tile_plane, "t");
  // Four ground pieces, two river placements and one tree make seven. The entry without a
  // placement yields no object, and the type with empty fields is still entered.
  ASSERT_EQ(planes.size(), 7U);
  EXPECT_EQ(planes[3].m_pos, (Vector3{30, 0, 90}));
  EXPECT_EQ(planes[4].m_pos, (Vector3{1, 2, 3}));
  // A last number of -1 in eighth place turns the river's flow off. The next placement has a ninth
  // number after it and keeps the flow on.
  EXPECT_FALSE(planes[4].m_river_flow_direction);
  EXPECT_TRUE(planes[5].m_river_flow_direction);
  // A name with a number after _tree_ is replaced by a fixed template and sorted with the planes.
  // Without the number the name stays and goes to the adornments.
  EXPECT_EQ(planes[6].m_template_id, "Tile_31e-f890-446d-b07b-3fc2a7cf9c82_tree_0");
  EXPECT_EQ(ObjectsOf(tables.m_dict_map_tile_sample_data_adorning, "t")[0].m_template_id, "Grove_tree_");
  EXPECT_TRUE(ObjectsOf(tables.m_dict_map_tile_sample_data_tile_plane, "empty").empty());
}

/// A brief of `records` tiles of `type` in rows of `rowWidth`, whose count says `count`.
std::string BriefOf(int count, int rowWidth, int records, const char* type = "Tile_A") {
  MapBytes file;
  file.Add(count, rowWidth);
  // Each record takes 22 bytes with a six-letter type: 7 for the type, 4 for the rotation, 3
  // flags, 1 for the number of names and 7 for the name.
  for (int i = 0; i < records; ++i) file.Add(type, 0.0f, true, true, false, uint8_t{1}, "300200");
  return file.bytes;
}

TEST(MapFiles, AFaultNamesItsRecordFieldAndByte) {
  enum Form { kBinaryBrief, kTextBrief, kBinaryTemplates, kTextTemplates };
  const std::string brief = PlainBrief(2);  // records of 22 bytes from byte 8
  // The byte in a message is where the faulty field starts, not where the data ran out. Record 3
  // starts at 8 + 3 * 22 = 74 and its names 15 bytes later, at 89, though the file ends at 95.
  // Text faults give no byte.
  const std::tuple<Form, std::string, std::string> cases[] = {
      {kBinaryBrief, brief.substr(0, brief.size() - 1),
       "record 3 (tile 1_1), field names, byte 89: unexpected end of the map data, which ends at byte 95"},
      {kBinaryBrief, brief.substr(0, 30),
       "record 1 (tile 1_0), field tileTypeId, byte 30: unexpected end of the map "
       "data, which ends at byte 30"},
      {kBinaryBrief, BriefOf(-5, 6, 36), "field count, byte 0: a count of -5 is negative"},
      {kBinaryBrief, BriefOf(4, 0, 4), "field rowWidth, byte 4: rows of 0 tiles cannot be laid out"},
      {kBinaryBrief, MapBytes().Add(1, 1).bytes + "\xff\xff\xff\xff\x7f",
       "record 0 (tile 0_0), field tileTypeId, byte 8: unexpected end of the map data, which ends at byte 13"},
      {kTextBrief, Delimited("a;zero;1;1;1;n"), "record 0 (tile 0_0), field rotation: 'zero' is not a decimal number"},
      {kTextBrief, Delimited("a;0;1;1;1;n|b;0;1"),
       "record 1 (tile 1_0), field riverFlow: the record has 3 fields, and this is field 3 (from 0)"},
      {kBinaryTemplates, MapBytes().Add(1, "T", -2).bytes,
       "type 0 (T), field planeCount, byte 6: a count of -2 is "
       "negative"},
      {kBinaryTemplates, PlainTemplates().substr(0, 100),
       "type 0 (Tile_A), plane object 2, field templateName, byte 91: unexpected end of the map data, which ends at "
       "byte 100"},
      {kBinaryTemplates, PlainTemplates() + PlainTemplates().substr(4),
       "type 0 (Tile_A), field typeId: tile type Tile_A is given twice"},
      {kTextTemplates, Delimited("t/a/river;1,2,x,0,1,1,1"),
       "type 0 (t), dressing 0 (river), placement 0, field z: 'x' is not a decimal number"},
      {kTextTemplates, Delimited("t/a/#u/b"),
       "type 1 (u), field dressings: the record has 2 fields, and this is field "
       "2 (from 0)"},
  };
  for (const auto& [form, bytes, message] : cases) {
    MapTables tables;
    // The count in the header covers only the first copy, so the appended one would not be read as
    // another type. Reading the templates beforehand makes the second read meet a type that is
    // already there.
    if (form == kBinaryTemplates && bytes.starts_with(PlainTemplates() + PlainTemplates().substr(4, 4))) {
      tables.ReadBinaryTemplates(PlainTemplates(), 0);
    }
    // Only MapFileError is caught, so a fault reported by another exception type fails the test,
    // as does a read that succeeds.
    try {
      switch (form) {
        case kBinaryBrief:
          tables.ReadBinaryBrief(bytes, {0, 0, 2});
          break;
        case kTextBrief:
          tables.ReadTextBrief(bytes, {0, 0, 2});
          break;
        case kBinaryTemplates:
          tables.ReadBinaryTemplates(bytes, 0);
          break;
        case kTextTemplates:
          tables.ReadTextTemplates(bytes, 0);
          break;
      }
      ADD_FAILURE() << message;
    } catch (const MapFileError& fault) {
      EXPECT_EQ(fault.what(), message);
    }
  }
}

TEST(MapCheck, TellsTheKindOfAFileAndWhatReadsWellButLaysTheMapOutWrongly) {
  using Kind = CheckedMapFile::Kind;
  // Puts each fault on one line as its place and message, with a mark for warnings, so that whole
  // lists can be compared.
  const auto faults = [](const std::optional<CheckedMapFile>& file) {
    std::vector<std::string> found;
    for (const MapFileFault& fault : file->faults)
      found.push_back(fmt::format("{}{}: {}", fault.warning ? "warning " : "", fault.where, fault.message));
    return found;
  };
  const auto brief = CheckMapFile("b", PlainBrief(2), 30);
  ASSERT_TRUE(brief && brief->kind == Kind::Brief && !brief->text);
  EXPECT_TRUE(brief->faults.empty());
  const auto templates = CheckMapFile("t", PlainTemplates(), 30);
  ASSERT_TRUE(templates && templates->kind == Kind::Templates && !templates->text);
  // The reader accepts two names and leaves two quarters without one, so the checker reports this
  // only as a warning.
  const auto textBrief = CheckMapFile("tb", Delimited("a;0;1;1;1;n,e|b;0;1;1;1;n"), 30);
  ASSERT_TRUE(textBrief && textBrief->kind == Kind::Brief && textBrief->text);
  EXPECT_EQ(faults(textBrief), std::vector<std::string>{"warning record 0 (tile 0_0), field names: 2 names: give one "
                                                        "for the whole tile or four, one for each quarter"});
  const auto textTemplates = CheckMapFile("tt", Delimited("t/a/"), 30);
  ASSERT_TRUE(textTemplates && textTemplates->kind == Kind::Templates && textTemplates->text);
  // A file that is neither a brief nor templates gives no result at all, rather than a result with
  // faults.
  EXPECT_FALSE(CheckMapFile("fog", std::string(100, '\xff'), 30));
  EXPECT_FALSE(CheckMapFile("notes", "plain words", 30));

  // When the count cannot be right, the checker works out how many records the bytes hold and adds
  // that to the message.
  EXPECT_EQ(faults(CheckMapFile("b", BriefOf(-5, 6, 36), 30)),
            std::vector<std::string>{"field count, byte 0: a count of -5 is negative; the file holds 36 records"});
  // Two records end at byte 8 + 2 * 22 = 52, and the two left over make 44 bytes. The reader would
  // ignore them, but here they are a fault.
  EXPECT_EQ(faults(CheckMapFile("b", BriefOf(2, 2, 4), 30)),
            std::vector<std::string>{"byte 52: 44 bytes follow the last of the 2 records that the count gives, and "
                                     "are not read"});
  EXPECT_EQ(faults(CheckMapFile("b", BriefOf(7, 2, 7), 30)),
            std::vector<std::string>{"warning field count: 7 tiles do not fill rows of 2, so the last row is short"});
  // The map is 7200 units wide, so it has 40 tiles of 180, and a row of 50 runs over its edge.
  EXPECT_EQ(faults(CheckMapFile("b", BriefOf(50, 50, 50), 30)),
            std::vector<std::string>{"warning field rowWidth: the brief is 50 x 1 tiles, and the map only 40 x 40"});
  // Only the place is compared, since the rest of the message is tested with the readers.
  EXPECT_EQ(faults(CheckMapFile("t", PlainTemplates().substr(0, 100), 30)).at(0).substr(0, 36),
            "type 0 (Tile_A), plane object 2, fie");

  std::vector<CheckedMapFile> files{*CheckMapFile("b", BriefOf(4, 2, 4, "Tile_B"), 30), *templates};
  // Types can be checked only with the files side by side. The missing type is reported once, at
  // the first tile that has it, with the number of tiles concerned.
  CheckMapTypes(files);
  EXPECT_EQ(faults(files[0]), std::vector<std::string>{"record 0 (tile 0_0), field tileTypeId: tile type \"Tile_B\" is "
                                                       "in no tile template file (t); 4 tiles have it"});
  // A binary brief carries its own row width, which must match the block's. A text brief carries
  // none, so its tile count must divide into whole rows: 36 tiles do not fill rows of 8. An empty
  // brief matches any width.
  EXPECT_EQ(WidthMismatch({36, 6}, false, 8),
            "its rows are 6 tiles long (36 tiles in all), but SetMapWidth(8) makes blocks 8 tiles wide");
  EXPECT_EQ(WidthMismatch({36, 8}, true, 8),
            "its 36 tiles are not whole rows of a block of 8 x 8, as SetMapWidth(8) lays them out");
  EXPECT_FALSE(WidthMismatch({64, 8}, true, 8) || WidthMismatch({64, 8}, false, 8) || WidthMismatch({0, 0}, false, 8));
  // Rows of 0 tiles are a fault only when there are tiles to lay out.
  EXPECT_TRUE(faults(CheckMapFile("b", BriefOf(0, 0, 0), 30)).empty());
}

TEST(PackCheck, ReportsEachFileWithItsRecordAndField) {
  Pack::ContentTree tree;
  tree.AddFile("Assets/Arts/land/MapData/brief.bytes", BriefOf(4, 2, 4, "Tile_B"));
  tree.AddFile("Assets/Arts/land/MapData/cut.bytes", PlainBrief(2).substr(0, 40));
  tree.AddFile("Assets/Arts/land/MapData/tiles.bytes", PlainTemplates());
  // Two files must stay unreported: this one, which is no map file, and the last one, which lies
  // outside the map folder and is not looked at despite its negative count.
  tree.AddFile("Assets/Arts/land/MapData/explored.bytes", std::string(64, '\xff'));
  tree.AddFile("Assets/Elsewhere/brief.bytes", BriefOf(-1, 2, 0));
  Pack::Problems problems;
  Pack::CheckMapData(tree, problems);
  ASSERT_EQ(problems.List().size(), 2U);
  const Pack::Problem& missing = problems.List()[0];
  EXPECT_EQ(missing.file, "Assets/Arts/land/MapData/brief.bytes");
  EXPECT_EQ(missing.where, "record 0 (tile 0_0), field tileTypeId");
  EXPECT_EQ(missing.message,
            "tile type \"Tile_B\" is in no tile template file (Assets/Arts/land/MapData/tiles.bytes); 4 tiles have it");
  // Record 1 starts at byte 30 and its rotation at 37. That field needs four bytes, and the file
  // ends after 40.
  EXPECT_EQ(problems.List()[1].where, "record 1 (tile 1_0), field rotation, byte 37");
  EXPECT_TRUE(problems.HasErrors());
}

TEST(PackMapBinary, TheBinaryFormReadsAsTheTextFormDid) {
  const std::string briefText = Delimited("a;90.5;1;0;1;one|b;0;0;1;0;sw,se,nw,ne|c;0;1;1;1;n");
  const std::string templatesText =
      Delimited("t/a|b/river;1,2,3,0,1,1,1,-1;4,0,6,30,2,2,2|Grove_x;10,0,20,0,1,1,1|x_tree_1;5,0,5,0,1,1,1#u//");
  MapTables text;
  text.ReadTextBrief(briefText, {0, 0, 2});
  text.ReadTextTemplates(templatesText, 0);
  MapTables binary;
  // The text has no row width of its own, so the converter is given the 2 that the binary header
  // needs.
  binary.ReadBinaryBrief(Pack::MapToBinary(briefText, 2), {0, 0, 2});
  binary.ReadBinaryTemplates(Pack::MapToBinary(templatesText, 2), 0);

  // The sizes are compared first, because the loop walks only the text table and would not notice
  // extra tiles in the binary one.
  ASSERT_EQ(binary.m_dict_map_tile_brief.size(), 3U);
  for (const auto& [key, tile] : text.m_dict_map_tile_brief) {
    const TileSimple& read = binary.m_dict_map_tile_brief.At(key);
    EXPECT_EQ(std::tie(read.m_tile_id, read.m_tile_rot, read.m_enable_bridge, read.m_river_flow_direction,
                       read.m_show_province_name, read.m_province_name_array),
              std::tie(tile.m_tile_id, tile.m_tile_rot, tile.m_enable_bridge, tile.m_river_flow_direction,
                       tile.m_show_province_name, tile.m_province_name_array))
        << key;
  }
  // Compares the objects in order and with exact numbers, so the conversion may neither reorder
  // nor round them.
  const auto same = [](const TileTable& a, const TileTable& b) {
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [type, objects] : a) {
      const MapObjects& others = b.At(type).Objects();
      ASSERT_EQ(objects.Objects().size(), others.size()) << type;
      for (size_t i = 0; i < others.size(); ++i) {
        const MapObjectData& x = objects.Objects()[i];
        const MapObjectData& y = others[i];
        EXPECT_EQ(std::tie(x.m_template_id, x.m_pos, x.m_rot_y, x.m_scale, x.m_river_flow_direction),
                  std::tie(y.m_template_id, y.m_pos, y.m_rot_y, y.m_scale, y.m_river_flow_direction))
            << type << " " << i;
      }
    }
  };
  same(text.m_dict_map_tile_sample_data_tile_plane, binary.m_dict_map_tile_sample_data_tile_plane);
  same(text.m_dict_map_tile_sample_data_adorning, binary.m_dict_map_tile_sample_data_adorning);

  try {
    // The text reader takes two names, but the binary form has no way to say which quarters they
    // belong to, so the conversion refuses them.
    Pack::MapToBinary(Delimited("a;0;1;1;1;n|b;0;1;1;1;x,y"), 2);
    ADD_FAILURE();
  } catch (const MapFileError& fault) {
    EXPECT_STREQ(fault.what(),
                 "record 1 (tile 1_0), field names: 2 names: the binary form holds one for the whole tile "
                 "or four");
  }
  EXPECT_THROW(Pack::MapToBinary(Delimited("a;zero;1;1;1;n"), 2), MapFileError);
  // Input that is already binary is refused instead of being converted again.
  EXPECT_THROW(Pack::MapToBinary(PlainBrief(2), 2), Engine::Error);
}

TEST(TileData, PlacingTurnsClockwiseAndLeavesTheTemplateAlone) {
  const TileData sample({{.m_pos = {180, 7, 90}, .m_rot_y = 10}});
  TileData placed = sample.DeepClone();
  // Tile (2, 1) has its corner at (360, 180) and its centre at (450, 270). The object lies 90
  // units along x from the centre; a clockwise quarter turn points it along negative z, so it ends
  // at (450, 180). Its own angle grows from 10 to 100.
  placed.GenerateMapObjectData(2, 1, 90, 180, true, false);
  EXPECT_TRUE(Near(placed.Objects()[0].m_pos, Vector3{450, 7, 180}));
  EXPECT_EQ(placed.Objects()[0].m_rot_y, 100);
  EXPECT_FALSE(placed.Objects()[0].m_river_flow_direction);
  EXPECT_EQ(sample.Objects()[0].m_rot_y, 10);
  // The half is picked at random. A thousand coin tosses stray from 500 by about 16, so a
  // tolerance of 80 leaves room for an unlucky draw.
  EXPECT_NEAR(static_cast<double>(TileData(MapObjects(1000)).DeepCloneHalf().Objects().size()), 500, 80);
}

TEST(Provinces, ZonesAndTheirLevels) {
  // The zone is the number less 300199, and the cases stand at the edges of the levels: zone 6 is
  // level 1, 7 and 9 are level 2, and 10 is level 3. Blanks around the number are ignored. The
  // name -1 has no zone but level 3, and text that is no number gives 0 for both.
  const std::tuple<const char*, int, int> cases[] = {{"300200", 1, 1},   {"300205", 6, 1},  {"300206", 7, 2},
                                                     {" 300208 ", 9, 2}, {"300209", 10, 3}, {"-1", 0, 3},
                                                     {"north", 0, 0},    {"", 0, 0}};
  for (const auto& [name, zone, level] : cases) {
    EXPECT_EQ(ZoneOf(name), zone) << name;
    EXPECT_EQ(ZoneLevelOf(name), level) << name;
  }
}

TEST(PlacedTiles, EachLevelKeepsItsOwnTables) {
  MapTables tables;
  tables.ReadBinaryBrief(PlainBrief(10), {});
  tables.ReadBinaryTemplates(PlainTemplates(), 0);
  PlacedTiles placed;
  placed.ReadData(tables, {5, 5}, 0, 45, 90);
  const MapObjectData* carried = ObjectsOf(placed.Planes(), "5_5").data();
  placed.ReadData(tables, {6, 5}, 1, 45, 90);
  // The same address shows that a tile in both views is carried over and not built again. Tile 4_5
  // is no longer next to the centre and is dropped.
  EXPECT_EQ(ObjectsOf(placed.Planes(), "5_5").data(), carried);
  EXPECT_FALSE(placed.Planes().Contains("4_5"));

  placed.ReadData(tables, {5, 5}, 3, 45, 90);
  EXPECT_EQ(placed.Planes().size(), 9U);
  EXPECT_EQ(placed.GetMapDataTile(3).size(), 16U);
  EXPECT_EQ(ObjectsOf(placed.GetMapDataTile(3), "3_6")[0].m_template_id, "Tile_A_lod3.prefab");
  // Reading level 6 must leave the table of level 3 untouched.
  placed.ReadData(tables, {0, 0}, 6, 45, 90);
  EXPECT_EQ(placed.GetMapDataTile(3).size(), 16U);
  // The huge distance has to be limited to the brief's 10 by 10 tiles before it becomes a tile
  // number, or the conversion would overflow.
  placed.ReadData(tables, {5, 5}, 4, 1e30f, 90);
  EXPECT_TRUE(placed.Planes().empty());
  EXPECT_EQ(placed.GetMapDataTile(4).size(), 100U);
  EXPECT_EQ(std::next(placed.GetMapDataTile(4).begin())->first, "0_1");
}

TEST(EdgeFillers, StandBeyondSidesAndCorners) {
  // Collects the places in a set ordered by x, so begin() is the filler farthest west, and fillers
  // that share a place count once.
  const auto places = [](Vector3 tile, int level) {
    std::set<std::pair<float, float>> found;
    for (const MapObjectData& filler : EdgeFillers({.m_pos = tile}, level))
      found.emplace(filler.m_pos.x, filler.m_pos.z);
    return found;
  };
  EXPECT_TRUE(places({90, 0, 1890}, 2).empty());
  EXPECT_TRUE(places({270, 0, 1890}, 5).empty());
  // A tile centred at 90 touches the western edge. Its filler stands 360 units further out, at 90
  // - 360 = -270, and at level 5 the farthest is at 90 - 1080 = -990. The tile at 270 is one step
  // inside and gets none.
  EXPECT_EQ(places({90, 0, 1890}, 3), (std::set<std::pair<float, float>>{{-270, 1890}}));
  EXPECT_EQ(places({90, 0, 1890}, 5).begin()->first, -990);
  const auto corner = places({7110, 0, 7110}, 4);
  // At a corner the fillers of both sides and of the diagonal come together, and the total holds
  // only if no two share a place.
  EXPECT_EQ(corner.size(), 12U + 3 + 2);
  EXPECT_TRUE(corner.contains({7290, 7290}) && corner.contains({7830, 7650}) && corner.contains({7110, 7470}));
}

TEST(NoBuild, ListsCellsColumnByColumnAndStopsAtTheEndOfTheFile) {
  constexpr int kRow = 180 * 3;
  // After 16 bytes of header there is one byte a cell, in rows of 3 tiles with 180 cells each. A
  // zero marks a cell that may not be built on.
  std::string file(16 + kRow * 360, '\1');
  for (const int cell : {181 + 180 * kRow, 180 + 181 * kRow, 180 + 180 * kRow}) file[16 + cell] = 0;
  Engine::Files::Write(Engine::Application::DataPath() + "/grid.bytes", file);
  NoBuildData data("grid.bytes");
  data.OpenDataFile();
  NoBuildGrids tile(1, 1);
  tile.Collect(data, 3);
  // Cells are listed with y running fastest, so (180, 181) comes before (181, 180) although its
  // index is larger.
  EXPECT_EQ(tile.Grids(), (std::vector{180 + 180 * kRow, 180 + 181 * kRow, 181 + 180 * kRow}));

  const LogCapture log;
  // This index is one past the last cell. After such a read the file is no longer used, so even a
  // cell found closed before now answers false.
  EXPECT_FALSE(data.IsGridNoBuild(kRow * 360));
  EXPECT_FALSE(data.IsGridNoBuild(180 + 180 * kRow));
  NoBuildData missing("none.bytes");
  missing.OpenDataFile();
  EXPECT_FALSE(missing.IsGridNoBuild(0));
  // The read past the end, the missing file and the question to it leave one log entry between
  // them.
  EXPECT_EQ(log.entries.size(), 1U);
}

TEST(TreeScatter, KeepsTreesInsideTheirTrianglesAndApart) {
  const auto tool = Make<GizmosTool>();
  // The points are taken in threes, so two of them make no triangle.
  EXPECT_THROW(tool->SetData({{}, {}}), Engine::Error);
  // Two triangles form a square of 40 by 40, and the third has no area and must get no trees.
  tool->SetData({{0, 0, 0}, {40, 0, 0}, {0, 0, 40}, {40, 0, 0}, {40, 0, 40}, {0, 0, 40}, {}, {}, {}});
  tool->SetDensity(0.5f);
  tool->SetTrees(1, 4);

  const std::vector<TreeBox>& band = tool->m_autoTreeBoxes;
  // The boxes form a ring, in which the first follows the last. The links point into the vector
  // itself, so its elements must not move once linked.
  EXPECT_EQ(band[0].Previous(), &band[2]);
  EXPECT_NEAR(band[1].Density(), band[0].Density(), 0.1);
  EXPECT_TRUE(band[2].ExistentTree().empty());
  // The long side of the first triangle is the line x + z = 40, and the small excess allows for
  // rounding.
  for (const Vector3 tree : band[0].ExistentTree()) EXPECT_LE(tree.x + tree.z, 40.001f);
  const auto trees = tool->GetTreesPoint();
  // Without enough trees the distance check below would pass without testing anything.
  ASSERT_GT(trees.size(), 30U);
  for (size_t i = 0; i < trees.size(); ++i) {
    for (size_t j = 0; j < i; ++j) EXPECT_GE(Distance(trees[i], trees[j]), 4);
  }
  // A point on an edge counts as inside.
  EXPECT_TRUE(GizmosTool::PointinTriangle({}, {4, 0, 0}, {0, 0, 4}, {2, 0, 0}));
}

}  // namespace
}  // namespace WorldMap
