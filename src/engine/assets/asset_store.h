// Where assets come from: a set of files, and the importers that turn each into an asset.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/assets/asset.h"
#include "engine/reflect/type_info.h"

namespace Engine {

/// Imports each file once and keeps the result for as long as it lives itself.
///
/// A file whose extension has an importer goes to that. Any other that is a JSON object with a "type" is read through
/// that class's description; the rest, and every ".bytes", ".txt" and ".xml", is a `TextAsset`.
class AssetStore {
 public:
  virtual ~AssetStore() = default;

  /// `path` may end in "#piece". Null when there is no such file or it is not a `type`; `GameObject` asks for a
  /// `Template`. A damaged file throws, naming its path and field.
  std::shared_ptr<Asset> Load(std::string_view path, const TypeInfo& type);
  template <class T>
  std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(Load(path, TypeOf<T>()));
  }

  /// Loads what one of this store's files refers to, from whichever store has it. Throws where `Load` gives null.
  std::shared_ptr<Asset> Resolve(std::string_view path, const TypeInfo& type);

  /// None when the store has no such file.
  virtual std::optional<std::string> ReadFile(const std::string& path) = 0;

  /// Lets go of the assets that nothing else holds, those that only they held included; a later load imports them
  /// anew. Not from inside an import. True when it let go of any.
  bool ForgetUnused();

 protected:
  /// The store in which to follow a reference to `path`.
  virtual AssetStore& StoreOf(const std::string& /*path*/) { return *this; }

 private:
  std::shared_ptr<Asset> Import(const std::string& path);

  std::unordered_map<std::string, std::shared_ptr<Asset>> m_assets;  // Null while the file is being imported.
};

/// The files under one folder.
class FolderStore : public AssetStore {
 public:
  explicit FolderStore(std::string folder) : m_folder(std::move(folder)) {}
  std::optional<std::string> ReadFile(const std::string& path) override;

 private:
  std::string m_folder;
};

/// Throws on a damaged file; the store adds the path to the message, and sets the asset's name and path.
using Importer = std::shared_ptr<Asset> (*)(const std::string& path, const std::string& bytes, AssetStore& store);

/// `extension` is in lower case, with its dot.
void AddImporter(std::string extension, Importer importer);

}  // namespace Engine
