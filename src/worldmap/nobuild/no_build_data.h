// The file that says, for every one-unit cell of the map, whether one may build there.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>

namespace WorldMap {

class NoBuildData {
 public:
  static constexpr int HEADER_SIZE = 16;

  /// `fileName` is relative to the application's data folder.
  explicit NoBuildData(std::string fileName) : m_dataFileName(std::move(fileName)) {}

  const std::string& dataFileFullName();
  /// A missing file is no failure: every cell is then free. Throws when access is refused.
  void OpenDataFile();
  void CloseDataFile();
  void Dispose() { CloseDataFile(); }

  /// A cell that the file does not hold is logged and closes the file.
  bool IsGridNoBuild(int cell);

 private:
  // A tile is scanned column by column, and so needs one or two blocks of each of its rows again and again.
  static constexpr int kBlockSize = 256;
  static constexpr size_t kMostBlocks = 1024;

  struct Block {
    std::array<uint8_t, kBlockSize> bytes{};
    int64_t size = 0;
  };
  struct CloseFile {
    void operator()(std::FILE* file) const { static_cast<void>(std::fclose(file)); }
  };

  const Block& BlockAt(int64_t index);

  std::string m_dataFileName;
  std::string m_dataFileFullName;
  std::unique_ptr<std::FILE, CloseFile> m_binaryReader;
  std::unordered_map<int64_t, Block> m_blocks;
};

}  // namespace WorldMap
