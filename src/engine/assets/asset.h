// What content files become once they are loaded.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/shared.h"

namespace Engine {

class TypeInfo;

/// Held by `std::shared_ptr`, and shared by every clone that names it. To load a class from JSON, register it with
/// `Asset` as its base and describe its fields.
class Asset : public Shared {
 public:
  static void Describe(Type<Asset>& type);

  /// The file's name without its extension, unless the file or the maker gives another.
  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  /// Empty for an asset made at run time.
  const std::string& Path() const { return m_path; }
  void SetPath(std::string path) { m_path = std::move(path); }

  /// After the fields are read from JSON. Throwing here fails the load, with the file's path added to the message.
  virtual void OnLoaded() {}

  /// The piece that "path#name" means, or for an empty name this asset seen as another class (a texture as a sprite,
  /// a model as a template). Null when there is none. The same question must give the same asset.
  virtual std::shared_ptr<Asset> Piece(std::string_view /*name*/, const TypeInfo& /*wanted*/) { return nullptr; }

 private:
  std::string m_name;
  std::string m_path;
};

/// Any file that is nothing else.
class TextAsset : public Asset {
 public:
  static void Describe(Type<TextAsset>& type);

  explicit TextAsset(std::string bytes) : m_bytes(std::move(bytes)) {}

  const std::string& Bytes() const { return m_bytes; }
  /// The bytes without a UTF-8 byte order mark.
  std::string_view Text() const;

 private:
  std::string m_bytes;
};

}  // namespace Engine
