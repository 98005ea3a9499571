// A parsed glTF file, with checked access to its binary data.
#pragma once

#include <tiny_gltf.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace Engine {

class AssetStore;

/// Everything throws on a damaged file.
class GltfFile {
 public:
  /// Binary or text. The files that it names are read from `store`, beside `path`.
  GltfFile(const std::string& path, const std::string& bytes, AssetStore& store);

  const tinygltf::Model& Document() const { return m_document; }

  /// An accessor's elements, with missing components taken from `fill`; each column of a matrix counts as one element.
  std::vector<Vector4> Elements(int accessor, Vector4 fill = {}) const;
  /// The bytes of an image's PNG or JPG file.
  std::string_view ImageFile(int image) const;

 private:
  std::string_view View(int buffer_view) const;

  tinygltf::Model m_document;
};

}  // namespace Engine
