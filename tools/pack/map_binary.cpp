/*
 * Turns a map data file from its text form into bytes. MapToBinary has the text read and checked
 * by the client's own reader, stops at the first fault that is not a warning, and hands the
 * resulting tables to Brief or Templates according to the kind of file. Both append to a
 * ByteWriter field by field, with no tags or padding, so the order of the calls is the file format
 * and must match what the reader expects.
 */
#include "pack/map_binary.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "worldmap/data/map_check.h"

namespace Pack {
namespace {

using WorldMap::MapObjectData;

class ByteWriter {
 public:
  void Int(int32_t value) {
    // Lowest byte first, whatever the machine: 300 gives 2C 01 00 00. The cast to unsigned comes
    // before the shift, so negative values work on their bit pattern and -1 gives four FF bytes.
    for (int i = 0; i < 4; ++i) m_bytes += static_cast<char>(static_cast<uint32_t>(value) >> (8 * i) & 0xffU);
  }
  // The float's bits are kept exactly: 1.0 is 0x3F800000 and gives 00 00 80 3F.
  void Float(float value) { Int(std::bit_cast<int32_t>(value)); }
  void Flag(bool value) { m_bytes += static_cast<char>(value ? 1 : 0); }
  void Byte(uint8_t value) { m_bytes += static_cast<char>(value); }

  void Text(std::string_view text) {
    // The length in bytes goes first, seven bits at a time from the low end, with the top bit set
    // while more follow. A length of 300 gives AC 02, and an empty text still gives one zero byte.
    for (size_t length = text.size();; length >>= 7) {
      const bool more = length >= 0x80;
      m_bytes += static_cast<char>((length & 0x7fU) | (more ? 0x80U : 0));
      if (!more) break;
    }
    m_bytes += text;
  }

  const std::string& Bytes() const { return m_bytes; }

 private:
  std::string m_bytes;
};

std::string Brief(const WorldMap::MapTables& tables, int rowWidth) {
  ByteWriter file;
  file.Int(static_cast<int32_t>(tables.m_dict_map_tile_brief.size()));
  file.Int(rowWidth);
  for (const auto& [key, tile] : tables.m_dict_map_tile_brief) {
    const auto& names = tile.m_province_name_array;
    // This has to come before names[0] is read below, as it also rules out an empty list.
    if (names.size() != WorldMap::TileSimple::m_province_name_count) {
      throw WorldMap::MapFileError(
          fmt::format("record {} (tile {}), field names", tables.m_brief_origin.At(key).record, key),
          fmt::format("{} names: the binary form holds one for the whole tile or four", names.size()));
    }
    file.Text(tile.m_tile_id);
    file.Float(tile.m_tile_rot);
    file.Flag(tile.m_enable_bridge);
    file.Flag(tile.m_river_flow_direction);
    file.Flag(tile.m_show_province_name);
    // Four equal names shrink to a count of 1 and a single name; if one differs, the byte is 0 and
    // all are written.
    const bool one = std::ranges::count(names, names[0]) == std::ssize(names);
    file.Byte(one ? 1 : 0);
    for (size_t i = 0; i < (one ? 1 : names.size()); ++i) file.Text(names[i]);
  }
  return file.Bytes();
}

/// Every object is written as a dressing, which keeps its height and river flag, and which the reader sorts into the
/// same list by its name.
void Dressing(ByteWriter& file, const MapObjectData& object) {
  // Moves x and z back by half a tile, while the height in y stays as it is.
  constexpr float kToCentre = WorldMap::kTileWidth / 2;
  file.Text(object.m_template_id);
  for (const float value : {object.m_pos.x - kToCentre, object.m_pos.y, object.m_pos.z - kToCentre, object.m_rot_y,
                            object.m_scale.x, object.m_scale.y, object.m_scale.z}) {
    file.Float(value);
  }
  file.Flag(object.m_river_flow_direction);
}

std::string Templates(const WorldMap::MapTables& tables) {
  ByteWriter file;
  file.Int(static_cast<int32_t>(tables.m_dict_map_tile_sample_data_tile_plane.size()));
  for (const auto& [type, planes] : tables.m_dict_map_tile_sample_data_tile_plane) {
    const WorldMap::TileData& groves = tables.m_dict_map_tile_sample_data_adorning.At(type);
    file.Text(type);
    file.Int(0);
    // This count must equal the number of Dressing calls that follow, planes first and then
    // groves.
    file.Int(static_cast<int32_t>(planes.Objects().size() + groves.Objects().size()));
    for (const MapObjectData& object : planes.Objects()) Dressing(file, object);
    for (const MapObjectData& object : groves.Objects()) Dressing(file, object);
    file.Int(0);
  }
  return file.Bytes();
}

}  // namespace

std::string MapToBinary(std::string_view text, int rowWidth) {
  if (rowWidth <= 0) throw Engine::Error("rows of {} tiles cannot be laid out", rowWidth);
  const std::optional<WorldMap::CheckedMapFile> file = WorldMap::CheckMapFile("", text, rowWidth);
  if (!file || !file->text) throw Engine::Error("this is no map data file in the text form");
  // Warnings are passed over; the first real fault ends the conversion, before any bytes are made.
  for (const WorldMap::MapFileFault& fault : file->faults) {
    if (!fault.warning) throw WorldMap::MapFileError(fault.where, fault.message);
  }
  return file->kind == WorldMap::CheckedMapFile::Kind::Brief ? Brief(file->tables, rowWidth) : Templates(file->tables);
}

}  // namespace Pack
