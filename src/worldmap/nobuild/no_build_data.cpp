/*
 * Answers from a binary file whether a cell is closed to building: after a header comes one byte a
 * cell, and 0 means closed. Blocks are read on demand and cached until the file closes or the
 * cache is full.
 */
#include "worldmap/nobuild/no_build_data.h"

#include <cerrno>

#include "engine/application/application.h"
#include "engine/base/error.h"
#include "engine/base/log.h"

namespace WorldMap {

const std::string& NoBuildData::dataFileFullName() {
  if (m_dataFileFullName.empty() && !m_dataFileName.empty()) {
    m_dataFileFullName = fmt::format("{0}/{1}", Engine::Application::DataPath(), m_dataFileName);
  }
  return m_dataFileFullName;
}

void NoBuildData::OpenDataFile() {
  CloseDataFile();
  m_binaryReader.reset(std::fopen(dataFileFullName().c_str(), "rb"));
  if (!m_binaryReader && errno == EACCES) throw Engine::Error("access to {} is denied", m_dataFileFullName);
}

void NoBuildData::CloseDataFile() {
  m_binaryReader.reset();
  m_blocks.clear();
}

bool NoBuildData::IsGridNoBuild(int cell) {
  if (!m_binaryReader) return false;
  // Cell 300 lies at byte 316, which is offset 60 of block 1. The sum is 64-bit, so the largest
  // cell number cannot overflow it.
  if (const int64_t offset = int64_t{cell} + HEADER_SIZE; offset >= 0) {
    const Block& block = BlockAt(offset / kBlockSize);
    if (offset % kBlockSize < block.size) return Engine::At(block.bytes, offset % kBlockSize) == 0;
  }
  Engine::Log::Warning("cannot read cell {} of {}", cell, m_dataFileFullName);
  // From here on every cell counts as free until the file is opened again, so the warning does not
  // repeat for each cell.
  CloseDataFile();
  return false;
}

const NoBuildData::Block& NoBuildData::BlockAt(int64_t index) {
  // Clearing destroys the blocks handed out earlier, so a returned reference holds only until the
  // next call.
  if (m_blocks.size() >= kMostBlocks) m_blocks.clear();
  const auto [entry, isNew] = m_blocks.try_emplace(index);
  Block& block = entry->second;
  // After a failed seek or an empty read the size is 0, which the caller treats as a cell that the
  // file does not hold.
  if (isNew && std::fseek(m_binaryReader.get(), index * kBlockSize, SEEK_SET) == 0) {
    block.size = static_cast<int64_t>(std::fread(block.bytes.data(), 1, kBlockSize, m_binaryReader.get()));
  }
  return block;
}

}  // namespace WorldMap
