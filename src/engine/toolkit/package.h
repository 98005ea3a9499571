// Packages: the pictures, fonts and ready-made components that screens are built from.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/toolkit/package_description.h"

namespace Engine {
class Asset;
class Font;
class SkeletonData;
class Texture;
class TypeInfo;
struct TextureRegion;
template <class T>
class Type;
}  // namespace Engine

namespace Engine::Toolkit {

/// The package at "Assets/UI/Shop" is called "Shop", and its items have the addresses "ui://Shop/item". Its files are
/// "Assets/UI/Shop" + ".bytes", "Assets/UI/Shop_<atlas>" + ".png" and "Assets/UI/Shop_<skeleton>" + ".asset".
class Package : public Shared {
 public:
  static void Describe(Type<Package>& type);

  /// What to do with a file that is no longer needed: only let go of it, or hand it to the texture destroy hook too.
  enum class Disposal { Unload, Custom };
  struct File {
    std::shared_ptr<Asset> asset;  // Null when there is none.
    Disposal disposal = Disposal::Unload;
  };
  using FileLoader = Callback<File(const std::string& name, const std::string& extension, const TypeInfo& wanted)>;

  /// Reads the description and loads the assets; a package of that name that is there already stays as it is. Throws
  /// when the description is missing or damaged. What a missing atlas would show is not drawn.
  static std::shared_ptr<Package> Add(const std::string& path, FileLoader loader);
  /// Unloads its assets too. Throws for an unknown name.
  static void Remove(const std::string& name);
  /// Null for an unknown name.
  static std::shared_ptr<Package> Find(const std::string& name);
  static void SetTextureDestroyHook(Callback<void(const std::shared_ptr<Texture>&)> hook);

  /// A new copy of a component, or an image. Throws for an unknown package or item.
  static std::shared_ptr<Widget> CreateObject(const std::string& package, const std::string& item);
  /// The same in a later frame, where a failure is logged.
  static void CreateObjectAsync(std::string package, std::string item, Callback<void(std::shared_ptr<Widget>)> done);
  /// Both are null for an empty address, and with a warning for an unknown one.
  static std::shared_ptr<const TextureRegion> FindPicture(const std::string& url);
  static std::shared_ptr<Font> FindFont(const std::string& url);
  /// The same question, with no warning.
  static bool HasFont(const std::string& url);

  const std::string& Name() const { return m_name; }
  /// The address of one of its own items; an address, and no name at all, stay as they are.
  std::string Address(const std::string& item) const;
  /// Null for an unknown one, and while the assets are unloaded.
  std::shared_ptr<SkeletonData> GetSkeleton(const std::string& name) const;

  /// The widgets made from it stay, and show their pictures again after `ReloadAssets`.
  void UnloadAssets();
  void ReloadAssets();

 private:
  template <class T>
  using ByName = std::map<std::string, std::shared_ptr<T>, std::less<>>;

  Package(std::string path, FileLoader loader);

  void MakePictures();
  void MakeFonts();
  std::shared_ptr<Texture> Atlas(const std::string& name);
  template <class T>
  static std::shared_ptr<T> LookUp(const std::string& url, ByName<T> Package::*items);
  template <class T>
  static std::shared_ptr<T> FindItem(const std::string& url, ByName<T> Package::*items);

  std::string m_path;
  std::string m_name;
  FileLoader m_loader;
  PackageDescription m_description;
  ByName<TextureRegion> m_pictures;
  ByName<Font> m_fonts;
  ByName<SkeletonData> m_skeletons;
  std::map<std::string, File> m_atlases;
};

}  // namespace Engine::Toolkit
