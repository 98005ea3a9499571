// Adds UI packages to the toolkit, counts their users, and fetches their files through the resource manager.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/toolkit/container.h"
#include "engine/toolkit/package.h"

namespace Presentation {

/// A package operation logs its failure and returns; making a panel throws.
class UIPackageManager : public Engine::Shared {
 public:
  static void Describe(Engine::Type<UIPackageManager>& type);

  /// The first use also asks for the click sound.
  static UIPackageManager& Instance();

  /// Each of these two counts one more user, and brings back the assets of a package that had none.
  void AddPackage(const std::string& name);
  void ReloadAssets(const std::string& name);
  /// Counts one user less. With none left the package stays, without its assets.
  void UnloadAssets(const std::string& name);
  void RemovePackage(const std::string& name);
  bool CheckPackageHaveAdd(const std::string& name) const { return _packageAddDict.contains(name); }

  /// Both add the package first, so each call wants an `UnloadAssets`.
  std::shared_ptr<Engine::Toolkit::Container> LoadUI(const std::string& package, const std::string& panelName,
                                                     bool batching);
  void LoadUIAsync(const std::string& package, const std::string& panelName,
                   Engine::Callback<void(std::shared_ptr<Engine::Toolkit::Container>)> loadComplete, bool batching);

  /// `path` is the asset with the language's translated strings.
  static void SetUILanguage(const std::string& path);
  static void SetButtonClickSound();
  /// Gives back one handle of a package's texture.
  void UnloadTexture(const std::shared_ptr<Engine::Texture>& texture);
  /// Gives back the handles of all skeleton data; an open package keeps the data itself.
  static void ReleaseSkeletonAssets();

 private:
  using File = Engine::Toolkit::Package::File;

  File LoadFile(const std::string& name, const std::string& extension, const Engine::TypeInfo& wanted);
  std::shared_ptr<Engine::Texture> LoadTexture(const std::string& name);

  std::unordered_map<std::string, bool> _packageAddDict;
  std::unordered_map<std::string, int> _packageRef;
  std::unordered_multimap<std::shared_ptr<Engine::Texture>, int64_t> _loadTextureAssets;  // A guid for each load.
  std::unordered_map<std::string, bool> textureExist;
  static inline std::vector<int64_t> skeletonAssets;
};

}  // namespace Presentation
