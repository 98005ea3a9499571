// A glTF model as an asset.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace Engine {

class AssetStore;

/// Its path stands for its template, or for its first mesh where a mesh is wanted; "path#name" is one of its clips,
/// meshes or materials. It is mirrored in x on the way in, so it looks as it did and still faces +z.
class Model : public Asset {
 public:
  /// The importer of ".glb" and ".gltf" files.
  static std::shared_ptr<Asset> Import(const std::string& path, const std::string& bytes, AssetStore& store);

  explicit Model(std::vector<std::shared_ptr<Asset>> pieces) : m_pieces(std::move(pieces)) {}

  std::shared_ptr<Asset> Piece(std::string_view name, const TypeInfo& wanted) override;

 private:
  std::vector<std::shared_ptr<Asset>> m_pieces;
};

}  // namespace Engine
