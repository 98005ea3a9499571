/*
 * Serves the toolkit's packages from the resource manager and keeps a user count for each package
 * name. `AddPackage` hands the toolkit `LoadFile`, which fetches a package's files by extension. A
 * load yields an asset and a guid, and the guid must go back through `Recycle`: at once for
 * `.bytes`, on destruction for textures, in one sweep for `.asset` files. The panel makers go
 * through `AddPackage` first, so they share the same counts. `TheManager` holds the one lasting
 * instance and sets the texture hook before anyone can reach it.
 */
#include "presentation/packages/ui_package_manager.h"

#include "content/resources/assets_util.h"
#include "content/versions/versions.h"
#include "engine/base/lasting.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/reflect/type.h"
#include "engine/render/texture.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/translations.h"

namespace Presentation {
namespace {

using Engine::Toolkit::Container;
using Engine::Toolkit::Package;
using Engine::Toolkit::Widget;
using Tolvane::AssetsUtil;
namespace Log = Engine::Log;

constexpr int kApplicant = 0;
constexpr const char* kPackageFolder = "Assets/GameRes/UI/";
constexpr const char* kClickSound = "Assets/GameRes/Audio/sound/SFX_UI_Click.wav";

// `_Instance` is initialised before the constructor's body runs, so the raw pointer given to the
// hook is already valid. The body must not call `UIPackageManager::Instance()`, which would ask
// for this object while it is still being made.
struct TheManager {
  TheManager() {
    UIPackageManager::SetButtonClickSound();
    Package::SetTextureDestroyHook({_Instance.get(), &UIPackageManager::UnloadTexture});
  }

  std::shared_ptr<UIPackageManager> _Instance = std::make_shared<UIPackageManager>();
};

struct Loaded {
  int64_t guid = 0;  // 0 when the load failed.
  std::shared_ptr<Engine::Asset> asset;
};

// Whoever calls this owes a `Recycle` for a guid other than 0. On failure `item` is not touched.
Loaded Load(const std::string& path, const Engine::TypeInfo& type) {
  AssetsUtil::Handle item;
  const int64_t guid = AssetsUtil::LoadResourceItem(kApplicant, path, type, &item);
  return guid != 0 ? Loaded{guid, item->GetAsset()} : Loaded();
}

// A null widget fails the cast too, so a panel that could not be made throws here as well.
std::shared_ptr<Container> AsPanel(const std::shared_ptr<Widget>& widget, const std::string& name, bool batching) {
  auto panel = std::dynamic_pointer_cast<Container>(widget);
  if (!panel) throw Engine::Error("\"{}\" is not a component", name);
  panel->batching = batching;
  return panel;
}

// For names that are in `_packageAddDict`. A throw from here ends in the caller's `catch` and is
// logged.
Package& Added(const std::string& name) { return Engine::Require(Package::Find(name), "the package"); }

}  // namespace

// The default argument of `UnloadAssets` exists only in this description; C++ callers must pass a
// name.
void UIPackageManager::Describe(Engine::Type<UIPackageManager>& type) {
  type.StaticProperty("Instance", &Instance)
      .Static("SetUILanguage", &SetUILanguage)
      .Static("ReleaseSkeletonAssets", &ReleaseSkeletonAssets)
      .Method("AddPackage", &UIPackageManager::AddPackage)
      .Method("CheckPackageHaveAdd", &UIPackageManager::CheckPackageHaveAdd)
      .Method("UnloadAssets", &UIPackageManager::UnloadAssets, {""})
      .Method("ReloadAssets", &UIPackageManager::ReloadAssets)
      .Method("RemovePackage", &UIPackageManager::RemovePackage)
      .Method("LoadUI", &UIPackageManager::LoadUI)
      .Method("LoadUIAsync", &UIPackageManager::LoadUIAsync)
      .Method("UnloadTexture", &UIPackageManager::UnloadTexture);
}

UIPackageManager& UIPackageManager::Instance() { return *Engine::Lasting<TheManager>()._Instance; }

// A repeated add only counts. Two adds give 2, two unloads bring it to 0 and drop the assets, and
// a third add reloads them and gives 1.
void UIPackageManager::AddPackage(const std::string& name) {
  if (CheckPackageHaveAdd(name)) return ReloadAssets(name);
  try {
    Package::Add(kPackageFolder + name, {this, &UIPackageManager::LoadFile});
    // Recorded only once `Package::Add` has returned, so a failed add leaves no entry and the next
    // call tries again.
    _packageAddDict[name] = true;
    _packageRef[name] = 1;
  } catch (const std::exception& error) {
    Log::Error("无法加载{}包，请检查是否存在 {}", name, error.what());
  }
}

void UIPackageManager::ReloadAssets(const std::string& name) {
  if (!CheckPackageHaveAdd(name)) return;
  try {
    // The count goes up after the reload. If the reload throws, it stays 0 and the next user tries
    // again.
    if (_packageRef[name] == 0) Added(name).ReloadAssets();
    ++_packageRef[name];
  } catch (const std::exception& error) {
    Log::Error("资源重载错误:{}", error.what());
  }
}

void UIPackageManager::UnloadAssets(const std::string& name) {
  if (name.empty() || !CheckPackageHaveAdd(name)) return;
  // Keeps the count from going below 0, where a later reload would no longer see the 0 that makes
  // it fetch the assets.
  if (_packageRef[name] == 0) return Log::Error("{} 可能被重复释放", name);
  try {
    if (--_packageRef[name] == 0) Added(name).UnloadAssets();
  } catch (const std::exception& error) {
    Log::Error("释放UI包{}异常:{}", name, error.what());
  }
}

// Drops the count whatever it was, so a later `AddPackage` starts again at 1. Users who still hold
// the package are not asked.
void UIPackageManager::RemovePackage(const std::string& name) {
  Engine::Guarded([&] { Package::Remove(name); });
  _packageAddDict.erase(name);
  _packageRef.erase(name);
}

std::shared_ptr<Container> UIPackageManager::LoadUI(const std::string& package, const std::string& panelName,
                                                    bool batching) {
  // A failed add is only logged, so the caller learns of it through the panel: a null widget makes
  // `AsPanel` throw.
  AddPackage(package);
  return AsPanel(Package::CreateObject(package, panelName), panelName, batching);
}

void UIPackageManager::LoadUIAsync(const std::string& package, const std::string& panelName,
                                   Engine::Callback<void(std::shared_ptr<Container>)> loadComplete, bool batching) {
  AddPackage(package);
  Package::CreateObjectAsync(
      package, panelName,
      [panelName, batching, loadComplete = std::move(loadComplete)](const std::shared_ptr<Widget>& widget) {
        loadComplete(AsPanel(widget, panelName, batching));
      });
}

void UIPackageManager::SetUILanguage(const std::string& path) {
  // A missing file is logged and the current translations stay in use.
  if (!Ostrel::Versions::GetAsset(path)) return Log::Error("缺少ui语言文件{},需要配表和使用工具导出", path);
  const auto [guid, asset] = Load(path, Engine::TypeOf<Engine::TextAsset>());
  // The handle can go back before the text is read, because `asset` holds the object until the
  // function ends.
  AssetsUtil::Recycle(guid);
  Engine::Toolkit::Translations::SetSource(
      Engine::Require(std::dynamic_pointer_cast<Engine::TextAsset>(asset), path).Text());
}

void UIPackageManager::SetButtonClickSound() {
  if (!Ostrel::Versions::GetAsset(kClickSound)) {
    return Log::Warning("There is no click sound: add {} (a WAV) to the content. Until then buttons click in silence.",
                        kClickSound);
  }
  AssetsUtil::LoadAudioAsync(kApplicant, kClickSound, [](Tolvane::ResourceItem& item) {
    Engine::Toolkit::Button::SetClickSound(item.GetAudioClip());
  });
}

void UIPackageManager::UnloadTexture(const std::shared_ptr<Engine::Texture>& texture) {
  // Takes out one entry even if the texture was loaded several times: with two guids stored, the
  // first call recycles one and the second the other. For a texture not in the map nothing
  // happens.
  if (const auto entry = _loadTextureAssets.extract(texture)) AssetsUtil::Recycle(entry.mapped());
}

void UIPackageManager::ReleaseSkeletonAssets() {
  // The list is emptied before the loop, so no guid is recycled twice.
  for (const int64_t guid : std::exchange(skeletonAssets, {})) AssetsUtil::Recycle(guid);
}

// The toolkit calls this for a package's files, with the extension split off and its dot kept. An
// unknown extension is logged and yields an empty file.
UIPackageManager::File UIPackageManager::LoadFile(const std::string& name, const std::string& extension,
                                                  const Engine::TypeInfo& wanted) {
  // Marked for custom disposal because the guid stays in `_loadTextureAssets` until
  // `UnloadTexture` gives it back.
  if (extension == ".png") return {LoadTexture(name), Package::Disposal::Custom};
  if (extension == ".bytes") {
    const auto [guid, asset] = Load(name + extension, wanted);
    // The returned pointer keeps the data alive, so the handle need not be kept.
    AssetsUtil::Recycle(guid);
    return {asset};
  }
  if (extension == ".asset") {
    // Backslashes become slashes before the lookup: `a\b` with `.asset` is loaded as `a/b.asset`.
    const auto [guid, asset] = Load(Engine::ReplaceAll(name, "\\", "/") + extension, wanted);
    if (guid != 0) skeletonAssets.push_back(guid);
    return {asset};
  }
  Log::Error(" load error res {}  ,  {}    ,   {} ", name, extension, wanted.FullName());
  return {};
}

std::shared_ptr<Engine::Texture> UIPackageManager::LoadTexture(const std::string& name) {
  const std::string path = name + ".png";
  // The answer is kept by name, yes or no, so each name is looked up once. A texture found missing
  // stays missing for this manager and returns null without a log.
  if (!textureExist.contains(name)) textureExist[name] = Ostrel::Versions::GetAsset(path) != nullptr;
  if (!textureExist[name]) return nullptr;

  const auto [guid, asset] = Load(path, Engine::TypeOf<Engine::Texture>());
  auto texture = std::dynamic_pointer_cast<Engine::Texture>(asset);
  if (texture) {
    // The key is a shared pointer, so the map itself keeps the texture alive until its entry is
    // taken out.
    _loadTextureAssets.emplace(texture, guid);
  } else {
    Log::Error("UI加载纹理 {}, 但是asset是空 {}", name, Engine::ToText(static_cast<float>(Engine::Time::Real())));
  }
  return texture;
}

}  // namespace Presentation
