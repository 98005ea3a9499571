#include "worldmap/data/map_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace WorldMap {
namespace {

using Kind = CheckedMapFile::Kind;

constexpr size_t kBriefHeader = 8;

bool IsTextForm(std::string_view bytes) {
  return bytes.find('\0') == std::string_view::npos &&
         bytes.find_first_of("\x01\x02\x03\x04\x05") != std::string_view::npos;
}

struct Attempt {
  MapTables tables;
  std::optional<MapFileError> fault;

  size_t Reached(std::string_view bytes) const { return fault ? fault->Reached() : bytes.size(); }
  /// A read that ends with the file fits best, then one with no fault, then the one that got further.
  std::tuple<bool, bool, size_t> Fit(std::string_view bytes) const {
    return {!fault && tables.m_binary_end == bytes.size(), !fault, Reached(bytes)};
  }
};

Attempt Read(Kind kind, bool text, std::string_view bytes, int blockWidth) {
  Attempt attempt;
  try {
    if (kind == Kind::Brief) {
      text ? attempt.tables.ReadTextBrief(bytes, {0, 0, blockWidth})
           : attempt.tables.ReadBinaryBrief(bytes, {0, 0, blockWidth});
    } else {
      text ? attempt.tables.ReadTextTemplates(bytes, 0) : attempt.tables.ReadBinaryTemplates(bytes, 0);
    }
  } catch (const MapFileError& fault) {
    attempt.fault = fault;
  }
  return attempt;
}

/// For a binary file whose first count is negative: how many whole records follow, when they fill the file exactly.
std::optional<int> RecordsBehindANegativeCount(Kind kind, std::string_view bytes) {
  if (bytes.size() < 4) return std::nullopt;
  std::string patched(bytes);
  const int32_t most = INT32_MAX;
  for (int i = 0; i < 4; ++i) patched[i] = static_cast<char>(most >> (8 * i) & 0xff);
  const Attempt attempt = Read(kind, false, patched, 1);
  if (!attempt.fault || attempt.fault->Reached() != bytes.size()) return std::nullopt;
  const std::string ending =
      fmt::format("field {}, byte {}", kind == Kind::Brief ? "tileTypeId" : "typeId", bytes.size());
  if (!attempt.fault->Where().ends_with(ending)) return std::nullopt;
  return kind == Kind::Brief ? static_cast<int>(attempt.tables.m_dict_map_tile_brief.size())
                             : static_cast<int>(attempt.tables.m_dict_map_tile_sample_data_tile_plane.size());
}

void CheckBinaryBrief(CheckedMapFile& file, size_t size) {
  const BriefSize brief = file.tables.m_last_brief;
  if (brief.count == 0) return;
  if (brief.count % brief.rowWidth != 0) {
    file.faults.push_back(
        {"field count",
         fmt::format("{} tiles do not fill rows of {}, so the last row is short", brief.count, brief.rowWidth), true});
  }
  const int rows = (brief.count + brief.rowWidth - 1) / brief.rowWidth;
  if (brief.rowWidth > kMapTiles || rows > kMapTiles) {
    file.faults.push_back({"field rowWidth",
                           fmt::format("the brief is {} x {} tiles, and the map only {} x {}", brief.rowWidth, rows,
                                       kMapTiles, kMapTiles),
                           true});
  }
  if (file.tables.m_binary_end < size) {
    file.faults.push_back(
        {fmt::format("byte {}", file.tables.m_binary_end),
         fmt::format("{} bytes follow the last of the {} records that the count gives, and are not read",
                     size - file.tables.m_binary_end, brief.count)});
  }
}

void CheckTemplates(CheckedMapFile& file, size_t size) {
  if (!file.text && file.tables.m_binary_end < size) {
    file.faults.push_back(
        {fmt::format("byte {}", file.tables.m_binary_end),
         fmt::format("{} bytes follow the last of the {} types that typeCount gives, and are not read",
                     size - file.tables.m_binary_end, file.tables.m_dict_map_tile_sample_data_tile_plane.size())});
  }
}

void CheckTextBrief(CheckedMapFile& file) {
  for (const auto& [key, tile] : file.tables.m_dict_map_tile_brief) {
    const size_t names = tile.m_province_name_array.size();
    if (names == 1 || names == TileSimple::m_province_name_count) continue;
    file.faults.push_back(
        {fmt::format("record {} (tile {}), field names", file.tables.m_brief_origin.At(key).record, key),
         fmt::format("{} names: give one for the whole tile or four, one for each quarter", names), true});
  }
}

}  // namespace

std::optional<CheckedMapFile> CheckMapFile(std::string path, std::string_view bytes, int blockWidth) {
  CheckedMapFile file{.path = std::move(path), .text = IsTextForm(bytes)};
  Attempt chosen;
  if (file.text) {
    file.kind = bytes.find_first_of("\x04\x05") == std::string_view::npos ? Kind::Brief : Kind::Templates;
    chosen = Read(file.kind, true, bytes, blockWidth);
  } else if (bytes.find('\0') == std::string_view::npos) {
    return std::nullopt;  // counts below millions hold a zero byte
  } else {
    Attempt brief = Read(Kind::Brief, false, bytes, blockWidth);
    Attempt templates = Read(Kind::Templates, false, bytes, blockWidth);
    file.kind = brief.Fit(bytes) >= templates.Fit(bytes) ? Kind::Brief : Kind::Templates;
    chosen = std::move(file.kind == Kind::Brief ? brief : templates);
    if (chosen.fault && chosen.Reached(bytes) <= kBriefHeader) {
      const std::optional<int> records = RecordsBehindANegativeCount(file.kind, bytes);
      if (!records) return std::nullopt;
      file.faults.push_back(
          {chosen.fault->Where(), fmt::format("{}; the file holds {} records", chosen.fault->Problem(), *records)});
      file.tables = std::move(chosen.tables);
      return file;
    }
  }
  file.tables = std::move(chosen.tables);
  if (chosen.fault) {
    file.faults.push_back({chosen.fault->Where(), chosen.fault->Problem()});
    return file;
  }
  if (file.kind == Kind::Templates) {
    CheckTemplates(file, bytes.size());
  } else if (file.text) {
    CheckTextBrief(file);
  } else {
    CheckBinaryBrief(file, bytes.size());
  }
  return file;
}

void CheckMapTypes(std::vector<CheckedMapFile>& files) {
  TileTable types;
  std::vector<std::string> templateFiles;
  for (const CheckedMapFile& file : files) {
    if (file.kind != Kind::Templates) continue;
    templateFiles.push_back(file.path);
    for (const auto& [type, planes] : file.tables.m_dict_map_tile_sample_data_tile_plane) types.Set(type, planes);
  }
  if (templateFiles.empty()) return;
  for (CheckedMapFile& file : files) {
    if (file.kind != Kind::Brief) continue;
    for (const MissingType& missing : MissingTypes(file.tables.m_dict_map_tile_brief, types)) {
      file.faults.push_back({fmt::format("record {} (tile {}), field tileTypeId",
                                         file.tables.m_brief_origin.At(missing.firstKey).record, missing.firstKey),
                             fmt::format("tile type \"{}\" is in no tile template file ({}); {} tiles have it",
                                         missing.type, fmt::join(templateFiles, ", "), missing.tiles)});
    }
  }
}

std::vector<MissingType> MissingTypes(const BriefTable& brief, const TileTable& templates) {
  std::vector<MissingType> missing;
  for (const auto& [key, tile] : brief) {
    if (templates.Contains(tile.m_tile_id)) continue;
    const auto found = std::ranges::find(missing, tile.m_tile_id, &MissingType::type);
    if (found == missing.end()) {
      missing.push_back({tile.m_tile_id, key, 1});
    } else {
      ++found->tiles;
    }
  }
  return missing;
}

std::optional<std::string> WidthMismatch(const BriefSize& size, bool text, int blockWidth) {
  if (size.count == 0) return std::nullopt;
  if (!text && size.rowWidth != blockWidth) {
    return fmt::format("its rows are {} tiles long ({} tiles in all), but SetMapWidth({}) makes blocks {} tiles wide",
                       size.rowWidth, size.count, blockWidth, blockWidth);
  }
  if (text && (size.count % blockWidth != 0 || size.count > blockWidth * blockWidth)) {
    return fmt::format("its {} tiles are not whole rows of a block of {} x {}, as SetMapWidth({}) lays them out",
                       size.count, blockWidth, blockWidth, blockWidth);
  }
  return std::nullopt;
}

}  // namespace WorldMap
