/*
 * Turns brief and template files, binary or text, into the tables of `MapTables`. The binary
 * readers take fields strictly in file order from a `ByteReader`, which moves one offset forward;
 * the text readers split on control characters and pick fields by index from a `TextRecord`. Both
 * brief readers place tiles with `TileAt`, and both template readers store through `TypeObjects`,
 * with positions measured from the tile's corner. A tile or type is stored only once its record is
 * read whole, so a `MapFileError` leaves complete entries behind. The tables grow from call to
 * call, so a duplicate may clash with an earlier file.
 */
#include "worldmap/data/map_files.h"

#include <bit>
#include <cstdint>
#include <optional>

#include "engine/base/text.h"

namespace WorldMap {
namespace {

using Engine::At;
using Engine::Vector3;
using Fields = std::vector<std::string_view>;

// Both text forms nest their lists by these, the higher level outside. In a brief, level 2 parts
// the records, level 1 the fields and level 0 the names. In templates, level 4 parts the types,
// level 3 the lists of a type, level 2 the planes or dressings, level 1 a dressing's name and its
// placements, and level 0 the numbers of a placement.
constexpr char DATA_DELIMITER_LEVEL_0 = '\x01';
constexpr char DATA_DELIMITER_LEVEL_1 = '\x02';
constexpr char DATA_DELIMITER_LEVEL_2 = '\x03';
constexpr char DATA_DELIMITER_LEVEL_3 = '\x04';
constexpr char DATA_DELIMITER_LEVEL_4 = '\x05';

constexpr uint8_t kOneNameForAllQuarters = 1;
/// The text form lays a tile's planes out on a grid of this many cells a row.
constexpr int m_tile_piece_count_in_row = 3;
/// The text form shows every tree as this one.
constexpr std::string_view kCommonTree = "Tile_31e-f890-446d-b07b-3fc2a7cf9c82_tree_0";

/// Little-endian values, one after another, each read under the name that the file's layout gives it. Throws a
/// `MapFileError` that names the record, the field and its first byte.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : m_all(bytes) {}

  /// Names the record that the next fields belong to; empty for the file's own fields. Ends any part.
  void Enter(std::string record) {
    m_record = std::move(record);
    m_part = {};
  }
  /// Names a part of the record, or a record of a brief, which `tileKey` must outlive. Only a fault spells it out.
  void Part(std::string_view kind, int index, std::string_view tileKey = {}) {
    m_part = kind;
    m_partIndex = index;
    m_tileKey = tileKey;
  }

  uint8_t Byte(std::string_view field) {
    const size_t start = m_offset;
    return static_cast<uint8_t>(Take(1, field, start)[0]);
  }
  bool Flag(std::string_view field) { return Byte(field) != 0; }
  float Float(std::string_view field) { return std::bit_cast<float>(Int(field)); }

  int32_t Int(std::string_view field) {
    const size_t start = m_offset;
    const std::string_view bytes = Take(4, field, start);
    uint32_t value = 0;
    // The last byte is the highest, so it goes in first: 2C 01 00 00 gives 0x0000012C, which is
    // 300.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[i]);
    return static_cast<int32_t>(value);
  }

  /// A number of records, which cannot be negative.
  int32_t Count(std::string_view field) {
    const size_t start = m_offset;
    const int32_t count = Int(field);
    if (count < 0) Fail(field, start, fmt::format("a count of {} is negative", count));
    return count;
  }

  /// Its length comes first, seven bits to a byte.
  std::string Text(std::string_view field) {
    const size_t start = m_offset;
    size_t length = 0;
    // The low group comes first, and a set top bit means that another follows: AC 02 gives 0x2C +
    // (2 << 7) = 44 + 256 = 300. A fifth byte with its top bit still set ends the loop and leads
    // to the fault below.
    for (int shift = 0; shift < 35; shift += 7) {
      const uint8_t group = static_cast<uint8_t>(Take(1, field, start)[0]);
      length |= size_t{group & 0x7fU} << shift;
      if (group < 0x80) return std::string(Take(length, field, start));
    }
    Fail(field, start, "a text has a malformed length");
  }

  size_t Offset() const { return m_offset; }

  // `byte` is where the field starts, while `m_offset`, handed on as `Reached()`, may lie past it,
  // as when a length was read but its text runs off the end.
  [[noreturn]] void Fail(std::string_view field, size_t byte, std::string problem) const {
    std::string where = m_record.empty() ? "" : m_record + ", ";
    if (!m_part.empty()) {
      where += fmt::format("{} {}", m_part, m_partIndex);
      if (!m_tileKey.empty()) where += fmt::format(" (tile {})", m_tileKey);
      where += ", ";
    }
    throw MapFileError(fmt::format("{}field {}, byte {}", where, field, byte), std::move(problem), m_offset);
  }

 private:
  std::string_view Take(size_t count, std::string_view field, size_t start) {
    // Compares with what is left instead of adding to `m_offset`, so a huge length cannot wrap
    // round. `m_offset` never passes the end, which keeps the subtraction from wrapping too.
    if (count > m_all.size() - m_offset) {
      Fail(field, start, fmt::format("unexpected end of the map data, which ends at byte {}", m_all.size()));
    }
    const std::string_view taken = m_all.substr(m_offset, count);
    m_offset += count;
    return taken;
  }

  std::string_view m_all;
  size_t m_offset = 0;
  std::string m_record;
  std::string_view m_part;
  int m_partIndex = 0;
  std::string_view m_tileKey;
};

/// The fields of one record of a text form, by the names that the layout gives them.
class TextRecord {
 public:
  TextRecord(std::string where, Fields fields) : m_where(std::move(where)), m_fields(std::move(fields)) {}

  size_t Size() const { return m_fields.size(); }
  const std::string& Where() const { return m_where; }

  std::string_view Field(size_t index, std::string_view name) const {
    if (index >= m_fields.size()) {
      Fail(name, fmt::format("the record has {} fields, and this is field {} (from 0)", m_fields.size(), index));
    }
    return m_fields[index];
  }

  float Number(size_t index, std::string_view name) const {
    const std::string_view text = Field(index, name);
    const std::optional<float> number = Engine::TryParse<float>(text);
    if (!number) Fail(name, fmt::format("'{}' is not a decimal number", text));
    return *number;
  }

  [[noreturn]] void Fail(std::string_view name, std::string problem) const {
    throw MapFileError(fmt::format("{}, field {}", m_where, name), std::move(problem));
  }

 private:
  std::string m_where;
  Fields m_fields;
};

// The fields are views into `text`, which must outlive them. An empty field keeps no place: "a",
// "", "b" gives a at 0 and b at 1. Lists whose position counts even when they are empty are
// therefore split with `Engine::Split` directly.
Fields SplitDroppingEmpties(std::string_view text, char delimiter) {
  Fields fields = Engine::Split(text, delimiter);
  std::erase(fields, std::string_view());
  return fields;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// `rowWidth` wraps the index within the file, while `block.width` only shifts the whole block; a
// binary brief may give the two different values. Index 7 in rows of 5, in block (1, 0) of width
// 5, gives x = 2 + 5 = 7 and y = 1 + 0 = 1. `rowWidth` must not be zero.
TileSimple TileAt(int index, int rowWidth, BriefBlock block) {
  TileSimple tile;
  tile.m_x = static_cast<int>(index % rowWidth + int64_t{block.x} * block.width);
  tile.m_y = static_cast<int>(index / rowWidth + int64_t{block.y} * block.width);
  return tile;
}

/// The binary form measures from the tile's centre.
Vector3 FromCorner(Vector3 fromCentre) {
  // Half a tile on both ground axes moves the origin to the south-west corner, from which
  // `MapObjectData` measures; the height stays.
  return {fromCentre.x + kTileWidth / 2, fromCentre.y, fromCentre.z + kTileWidth / 2};
}

/// The lists of one tile type while it is read.
struct TypeObjects {
  // Groves end up in the adorning table; all other dressings join the planes.
  void AddDressing(MapObjectData object) {
    (Contains(object.m_template_id, "Grove") ? groves : planes).push_back(std::move(object));
  }

  // The three tables gain their keys together, so looking in one is enough. The check comes before
  // the first `Add`, so a repeated type changes nothing. The lists are moved out, so this may be
  // called once for each `TypeObjects`.
  void MoveInto(MapTables& tables, const std::string& type, const std::string& where) {
    if (tables.m_dict_map_tile_sample_data_tile_plane.Contains(type))
      throw MapFileError(where + ", field typeId", fmt::format("tile type {} is given twice", type));
    tables.m_dict_map_tile_sample_data_tile_plane.Add(type, TileData(std::move(planes)));
    tables.m_dict_map_tile_sample_data_adorning.Add(type, TileData(std::move(groves)));
    tables.m_dict_map_tile_sample_data_brief.Add(type, TileData());
  }

  MapObjects planes;
  MapObjects groves;
};

MapObjectData ParsePlacement(std::string_view name, const TextRecord& placement, int level) {
  constexpr size_t kRiverField = 7;
  const auto number = [&](int index, std::string_view field) { return placement.Number(index, field); };
  // Trees outside a grove all take the common template, whose name lacks "Grove", so `AddDressing`
  // puts them with the planes. The river flag is clear only for a record of exactly eight fields
  // that ends in "-1"; seven fields, or an eighth of "1", leave it set.
  return {
      .m_template_id = std::string(Contains(name, "_tree_") && !Contains(name, "Grove") ? kCommonTree : name),
      .m_pos = {number(0, "x"), number(1, "y"), number(2, "z")},
      .m_rot_y = number(3, "rotY"),
      .m_scale = {number(4, "scaleX"), number(5, "scaleY"), number(6, "scaleZ")},
      .m_river_flow_direction = placement.Size() != kRiverField + 1 || placement.Field(kRiverField, "river") != "-1",
      .m_lod = level};
}

MapObjects ParsePlanes(std::string_view list, int level) {
  constexpr float kCell = kTileWidth / m_tile_piece_count_in_row;
  MapObjects planes;
  for (const std::string_view name : SplitDroppingEmpties(list, DATA_DELIMITER_LEVEL_2)) {
    // The number of planes so far is the cell of the next one, filling rows from the south-west
    // corner. The fifth name has cell 4, so column 1 and row 1, and its centre lies 1.5 cells
    // along both axes.
    const int cell = static_cast<int>(planes.size());
    const Engine::Vector2 corner =
        ToVector({cell % m_tile_piece_count_in_row, cell / m_tile_piece_count_in_row}) * kCell;
    planes.push_back(
        {.m_template_id = std::string(name), .m_pos = {corner.x + kCell / 2, 0, corner.y + kCell / 2}, .m_lod = level});
  }
  return planes;
}

std::string DumpTable(std::string_view title, const TileTable& table) {
  std::string text(title);
  for (const auto& [type, tile] : table) {
    text += fmt::format("\t{}\r\n", type);
    for (const MapObjectData& object : tile.Objects()) text += fmt::format("\t\t{}\r\n", object.m_template_id);
  }
  return text;
}

}  // namespace

std::string GetDataKey(int x, int y) { return fmt::format("{}_{}", x, y); }

Pos2 GetTileXY(std::string_view key) {
  const Fields halves = Engine::Split(key, '_');
  return {Engine::Parse<int>(At(halves, 0)), Engine::Parse<int>(At(halves, 1))};
}

// The base class is initialised first, so both texts are formatted before the members move them
// away.
MapFileError::MapFileError(std::string where, std::string problem, size_t reached)
    : Engine::Error(fmt::format("{}: {}", where, problem)),
      m_where(std::move(where)),
      m_problem(std::move(problem)),
      m_reached(reached) {}

void MapTables::ReadBinaryBrief(std::string_view bytes, BriefBlock block, std::string_view file) {
  ByteReader reader(bytes);
  const int count = reader.Int("count");
  const int rowWidth = reader.Int("rowWidth");
  // Must come before `TileAt` divides by `rowWidth`. A brief without records may give zero, as it
  // lays out no tile. The 4 is the field's own offset, behind the four bytes of `count`.
  if (rowWidth <= 0 && count > 0) {
    reader.Fail("rowWidth", 4, fmt::format("rows of {} tiles cannot be laid out", rowWidth));
  }
  if (count < 0) reader.Fail("count", 0, fmt::format("a count of {} is negative", count));
  // Set before the records are read, so after a fault it still holds the count that the file
  // declares, not the number of tiles stored.
  m_last_brief = {count, rowWidth};
  for (int i = 0; i < count; ++i) {
    TileSimple tile = TileAt(i, rowWidth, block);
    const std::string key = GetDataKey(tile.m_x, tile.m_y);
    // The reader keeps only a view of `key`, so each round has to name its record before its first
    // read.
    reader.Part("record", i, key);
    tile.m_tile_id = reader.Text("tileTypeId");
    tile.m_tile_rot = reader.Float("rotation");
    tile.m_enable_bridge = reader.Flag("bridge");
    tile.m_river_flow_direction = reader.Flag("riverFlow");
    tile.m_show_province_name = reader.Flag("showProvinceName");
    if (reader.Byte("nameMode") == kOneNameForAllQuarters) {
      tile.m_province_name_array.assign(TileSimple::m_province_name_count, reader.Text("names"));
    } else {
      for (std::string& name : tile.m_province_name_array) name = reader.Text("names");
    }
    // Even a record that is dropped has been read in full, which leaves the reader at the start of
    // the next. The indexes of one file give different tiles, so a key that is present came from
    // an earlier read, such as a neighbouring block with rows wider than `block.width`.
    if (!m_dict_map_tile_brief.Contains(key)) {
      m_dict_map_tile_brief.Add(key, std::move(tile));
      m_brief_origin.Set(key, {std::string(file), i});
    }
  }
  // Not reached when a fault ends the read; the error's `Reached()` gives the place then.
  m_binary_end = reader.Offset();
}

void MapTables::ReadTextBrief(std::string_view text, BriefBlock block, std::string_view file) {
  if (block.width <= 0)
    throw MapFileError("the whole file", fmt::format("rows of {} tiles cannot be laid out", block.width));
  const Fields records = SplitDroppingEmpties(text, DATA_DELIMITER_LEVEL_2);
  m_last_brief = {static_cast<int>(records.size()), block.width};
  int index = 0;
  for (const std::string_view line : records) {
    TileSimple tile = TileAt(index, block.width, block);
    const std::string key = GetDataKey(tile.m_x, tile.m_y);
    const TextRecord record(fmt::format("record {} (tile {})", index, key),
                            SplitDroppingEmpties(line, DATA_DELIMITER_LEVEL_1));
    tile.m_tile_id = record.Field(0, "tileTypeId");
    tile.m_tile_rot = record.Number(1, "rotation");
    tile.m_enable_bridge = record.Field(2, "bridge") == "1";
    tile.m_river_flow_direction = record.Field(3, "riverFlow") == "1";
    tile.m_show_province_name = record.Field(4, "showProvinceName") == "1";
    const Fields names = SplitDroppingEmpties(record.Field(5, "names"), DATA_DELIMITER_LEVEL_0);
    // A single name stands for all four quarters. Otherwise the list is taken as it is, so its
    // length may differ from four, and users of the array must check their index.
    if (names.size() == 1) {
      tile.m_province_name_array.assign(TileSimple::m_province_name_count, std::string(names[0]));
    } else {
      tile.m_province_name_array = {names.begin(), names.end()};
    }
    if (m_dict_map_tile_brief.Contains(key)) record.Fail("tileTypeId", fmt::format("map tile {} is given twice", key));
    m_dict_map_tile_brief.Add(key, std::move(tile));
    m_brief_origin.Set(key, {std::string(file), index});
    ++index;
  }
}

void MapTables::ReadBinaryTemplates(std::string_view bytes, int level) {
  ByteReader reader(bytes);
  const int typeCount = reader.Count("typeCount");
  for (int t = 0; t < typeCount; ++t) {
    reader.Enter(fmt::format("type {}", t));
    const std::string type = reader.Text("typeId");
    const std::string record = fmt::format("type {} ({})", t, type);
    // Entered again now that the type's name is known, so later faults can give it.
    reader.Enter(record);
    TypeObjects objects;
    const int planeCount = reader.Count("planeCount");
    for (int i = 0; i < planeCount; ++i) {
      reader.Part("plane object", i);
      // Braced initialisers run from left to right, so these reads follow the file's order.
      // Passing the same reads as plain function arguments would leave their order open.
      objects.planes.push_back({.m_template_id = reader.Text("templateName"),
                                .m_pos = FromCorner({reader.Float("x"), 0, reader.Float("z")}),
                                .m_rot_y = reader.Float("rotY"),
                                .m_scale = {reader.Float("scaleX"), reader.Float("scaleY"), reader.Float("scaleZ")},
                                .m_lod = level});
    }
    // Ends the last plane's part; otherwise a fault in the next count would be blamed on that
    // object.
    reader.Enter(record);
    const int dressingCount = reader.Count("dressingCount");
    for (int i = 0; i < dressingCount; ++i) {
      reader.Part("dressing object", i);
      objects.AddDressing({.m_template_id = reader.Text("templateName"),
                           .m_pos = FromCorner({reader.Float("x"), reader.Float("y"), reader.Float("z")}),
                           .m_rot_y = reader.Float("rotY"),
                           .m_scale = {reader.Float("scaleX"), reader.Float("scaleY"), reader.Float("scaleZ")},
                           .m_river_flow_direction = reader.Flag("river"),
                           .m_lod = level});
    }
    reader.Enter(record);
    MapObjects npcs;
    const int npcCount = reader.Count("npcCount");
    for (int i = 0; i < npcCount; ++i) {
      reader.Part("NPC point", i);
      // Read ahead of the object because the name comes first in the file, while `m_rpgNpcName` is
      // declared after `m_pos` and so must be initialised after it.
      std::string name = reader.Text("npcName");
      npcs.push_back({.m_pos = FromCorner({reader.Float("x"), reader.Float("y"), reader.Float("z")}),
                      .m_lod = level,
                      .m_rpgNpcName = std::move(name)});
    }
    objects.MoveInto(*this, type, record);
    m_dict_map_tile_sample_data_rpgnpc.Add(type, TileData(std::move(npcs)));
  }
  m_binary_end = reader.Offset();
}

void MapTables::ReadTextTemplates(std::string_view text, int level) {
  int index = 0;
  for (const std::string_view line : SplitDroppingEmpties(text, DATA_DELIMITER_LEVEL_4)) {
    // Keeps empty lists, so a type without planes still has its dressings at index 2.
    const Fields lists = Engine::Split(line, DATA_DELIMITER_LEVEL_3);
    const std::string record = fmt::format("type {} ({})", index++, lists[0]);
    const TextRecord type(record, lists);
    TypeObjects objects{.planes = ParsePlanes(type.Field(1, "planes"), level), .groves = {}};
    int entryIndex = 0;
    for (const std::string_view entry : SplitDroppingEmpties(type.Field(2, "dressings"), DATA_DELIMITER_LEVEL_2)) {
      const Fields fields = SplitDroppingEmpties(entry, DATA_DELIMITER_LEVEL_1);
      // Field 0 is the template name, shared by all the placements after it.
      for (size_t i = 1; i < fields.size(); ++i) {
        const TextRecord placement(
            fmt::format("{}, dressing {} ({}), placement {}", record, entryIndex, fields[0], i - 1),
            SplitDroppingEmpties(fields[i], DATA_DELIMITER_LEVEL_0));
        objects.AddDressing(ParsePlacement(fields[0], placement, level));
      }
      ++entryIndex;
    }
    objects.MoveInto(*this, std::string(lists[0]), record);
  }
}

// Both tables go together because they share keys. The templates stay, as do `m_last_brief` and
// `m_binary_end`.
void MapTables::ClearBrief() {
  m_dict_map_tile_brief.Clear();
  m_brief_origin.Clear();
}

std::string MapTables::DumpBrief() const {
  std::string text = "brief\r\n";
  for (const auto& [key, tile] : m_dict_map_tile_brief) {
    text += fmt::format("\t{}\t{}\t{}\r\n bridge {}\r\n", key, tile.m_tile_id, Engine::ToText(tile.m_tile_width),
                        Engine::ToText(tile.m_enable_bridge));
  }
  return text;
}

std::string MapTables::DumpTemplates() const {
  return DumpTable("tile_plane", m_dict_map_tile_sample_data_tile_plane) +
         DumpTable("adorning", m_dict_map_tile_sample_data_adorning) +
         DumpTable("brief", m_dict_map_tile_sample_data_brief);
}

}  // namespace WorldMap
