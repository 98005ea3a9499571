// Where a glTF file keeps its JSON.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace Engine {

inline bool IsBinaryGltf(std::string_view file) { return file.starts_with("glTF"); }

/// The whole of a text file, and the first chunk of a binary one.
inline std::string_view GltfDocument(std::string_view file) {
  constexpr size_t kLengthAt = 12;
  constexpr size_t kChunkAt = 20;
  if (!IsBinaryGltf(file) || file.size() < kChunkAt) return file;
  uint32_t length = 0;
  std::memcpy(&length, file.data() + kLengthAt, sizeof(length));
  return file.substr(kChunkAt, length);
}

}  // namespace Engine
