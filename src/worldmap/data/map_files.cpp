#include "worldmap/data/map_files.h"

#include <bit>
#include <cstdint>

#include "engine/base/text.h"

namespace WorldMap {
namespace {

using Engine::At;
using Engine::Vector3;
using Fields = std::vector<std::string_view>;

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

/// Little-endian values, one after another. Throws at the end of the data.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : m_rest(bytes) {}

  uint8_t Byte() { return static_cast<uint8_t>(Take(1)[0]); }
  bool Flag() { return Byte() != 0; }
  float Float() { return std::bit_cast<float>(Int()); }
  Vector3 Vector() { return {Float(), Float(), Float()}; }

  int32_t Int() {
    uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= uint32_t{Byte()} << shift;
    return static_cast<int32_t>(value);
  }

  /// Its length comes first, seven bits to a byte.
  std::string Text() {
    size_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      const uint8_t group = Byte();
      length |= size_t{group & 0x7fU} << shift;
      if (group < 0x80) return std::string(Take(length));
    }
    throw Engine::Error("a text in the map data has a malformed length");
  }

 private:
  std::string_view Take(size_t count) {
    if (count > m_rest.size()) throw Engine::Error("unexpected end of the map data");
    const std::string_view taken = m_rest.substr(0, count);
    m_rest.remove_prefix(count);
    return taken;
  }

  std::string_view m_rest;
};

Fields SplitDroppingEmpties(std::string_view text, char delimiter) {
  Fields fields = Engine::Split(text, delimiter);
  std::erase(fields, std::string_view());
  return fields;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

TileSimple TileAt(int index, int rowWidth, BriefBlock block) {
  if (rowWidth <= 0) throw Engine::Error("the map brief has rows of {} tiles", rowWidth);
  TileSimple tile;
  tile.m_x = static_cast<int>(index % rowWidth + int64_t{block.x} * block.width);
  tile.m_y = static_cast<int>(index / rowWidth + int64_t{block.y} * block.width);
  return tile;
}

/// The binary form measures from the tile's centre.
Vector3 FromCorner(Vector3 fromCentre) {
  return {fromCentre.x + kTileWidth / 2, fromCentre.y, fromCentre.z + kTileWidth / 2};
}

/// The lists of one tile type while it is read.
struct TypeObjects {
  void AddDressing(MapObjectData object) {
    (Contains(object.m_template_id, "Grove") ? groves : planes).push_back(std::move(object));
  }

  void MoveInto(MapTables& tables, const std::string& type) {
    if (tables.m_dict_map_tile_sample_data_tile_plane.Contains(type))
      throw Engine::Error("tile type {} is given twice", type);
    tables.m_dict_map_tile_sample_data_tile_plane.Add(type, TileData(std::move(planes)));
    tables.m_dict_map_tile_sample_data_adorning.Add(type, TileData(std::move(groves)));
    tables.m_dict_map_tile_sample_data_brief.Add(type, TileData());
  }

  MapObjects planes;
  MapObjects groves;
};

MapObjectData ParsePlacement(std::string_view name, std::string_view placement, int level) {
  constexpr size_t kRiverField = 7;
  const Fields fields = SplitDroppingEmpties(placement, DATA_DELIMITER_LEVEL_0);
  const auto number = [&](int index) { return Engine::Parse<float>(At(fields, index)); };
  return {.m_template_id = std::string(Contains(name, "_tree_") && !Contains(name, "Grove") ? kCommonTree : name),
          .m_pos = {number(0), number(1), number(2)},
          .m_rot_y = number(3),
          .m_scale = {number(4), number(5), number(6)},
          .m_river_flow_direction = fields.size() != kRiverField + 1 || fields[kRiverField] != "-1",
          .m_lod = level};
}

MapObjects ParsePlanes(std::string_view list, int level) {
  constexpr float kCell = kTileWidth / m_tile_piece_count_in_row;
  MapObjects planes;
  for (const std::string_view name : SplitDroppingEmpties(list, DATA_DELIMITER_LEVEL_2)) {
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

void MapTables::ReadBinaryBrief(std::string_view bytes, BriefBlock block) {
  ByteReader reader(bytes);
  const int count = reader.Int();
  const int rowWidth = reader.Int();
  for (int i = 0; i < count; ++i) {
    TileSimple tile = TileAt(i, rowWidth, block);
    tile.m_tile_id = reader.Text();
    tile.m_tile_rot = reader.Float();
    tile.m_enable_bridge = reader.Flag();
    tile.m_river_flow_direction = reader.Flag();
    tile.m_show_province_name = reader.Flag();
    if (reader.Byte() == kOneNameForAllQuarters) {
      tile.m_province_name_array.assign(TileSimple::m_province_name_count, reader.Text());
    } else {
      for (std::string& name : tile.m_province_name_array) name = reader.Text();
    }
    const std::string key = GetDataKey(tile.m_x, tile.m_y);
    if (!m_dict_map_tile_brief.Contains(key)) m_dict_map_tile_brief.Add(key, std::move(tile));
  }
}

void MapTables::ReadTextBrief(std::string_view text, BriefBlock block) {
  int index = 0;
  for (const std::string_view record : SplitDroppingEmpties(text, DATA_DELIMITER_LEVEL_2)) {
    const Fields fields = SplitDroppingEmpties(record, DATA_DELIMITER_LEVEL_1);
    TileSimple tile = TileAt(index++, block.width, block);
    tile.m_tile_id = At(fields, 0);
    tile.m_tile_rot = Engine::Parse<float>(At(fields, 1));
    tile.m_enable_bridge = At(fields, 2) == "1";
    tile.m_river_flow_direction = At(fields, 3) == "1";
    tile.m_show_province_name = At(fields, 4) == "1";
    const Fields names = SplitDroppingEmpties(At(fields, 5), DATA_DELIMITER_LEVEL_0);
    if (names.size() == 1) {
      tile.m_province_name_array.assign(TileSimple::m_province_name_count, std::string(names[0]));
    } else {
      tile.m_province_name_array = {names.begin(), names.end()};
    }
    const std::string key = GetDataKey(tile.m_x, tile.m_y);
    if (m_dict_map_tile_brief.Contains(key)) throw Engine::Error("map tile {} is given twice", key);
    m_dict_map_tile_brief.Add(key, std::move(tile));
  }
}

void MapTables::ReadBinaryTemplates(std::string_view bytes, int level) {
  ByteReader reader(bytes);
  for (int types = reader.Int(); types > 0; --types) {
    const std::string type = reader.Text();
    TypeObjects objects;
    for (int left = reader.Int(); left > 0; --left) {
      objects.planes.push_back({.m_template_id = reader.Text(),
                                .m_pos = FromCorner({reader.Float(), 0, reader.Float()}),
                                .m_rot_y = reader.Float(),
                                .m_scale = reader.Vector(),
                                .m_lod = level});
    }
    for (int left = reader.Int(); left > 0; --left) {
      objects.AddDressing({.m_template_id = reader.Text(),
                           .m_pos = FromCorner(reader.Vector()),
                           .m_rot_y = reader.Float(),
                           .m_scale = reader.Vector(),
                           .m_river_flow_direction = reader.Flag(),
                           .m_lod = level});
    }
    MapObjects npcs;
    for (int left = reader.Int(); left > 0; --left) {
      std::string name = reader.Text();
      npcs.push_back({.m_pos = FromCorner(reader.Vector()), .m_lod = level, .m_rpgNpcName = std::move(name)});
    }
    objects.MoveInto(*this, type);
    m_dict_map_tile_sample_data_rpgnpc.Add(type, TileData(std::move(npcs)));
  }
}

void MapTables::ReadTextTemplates(std::string_view text, int level) {
  for (const std::string_view record : SplitDroppingEmpties(text, DATA_DELIMITER_LEVEL_4)) {
    const Fields lists = Engine::Split(record, DATA_DELIMITER_LEVEL_3);
    TypeObjects objects{.planes = ParsePlanes(At(lists, 1), level), .groves = {}};
    for (const std::string_view entry : SplitDroppingEmpties(At(lists, 2), DATA_DELIMITER_LEVEL_2)) {
      const Fields fields = SplitDroppingEmpties(entry, DATA_DELIMITER_LEVEL_1);
      for (size_t i = 1; i < fields.size(); ++i) objects.AddDressing(ParsePlacement(fields[0], fields[i], level));
    }
    objects.MoveInto(*this, std::string(lists[0]));
  }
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
