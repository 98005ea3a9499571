/*
 * Builds bundle file names from asset paths and registers the layout's folders for scripts.
 * `Describe` hands over the fixed strings as constants and the changeable ones by address, so both
 * sides work on the same copy. The naming functions read the bundle folder and extension on each
 * call, so a changed value counts from the next name on. They create the output folder as a side
 * effect, but the name they return does not contain `folder`.
 */
#include "content/resources/resources_setting.h"

#include <algorithm>

#include "engine/application/application.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"

namespace Content {
namespace {

namespace Files = Engine::Files;
using Engine::ToLowerAscii;

constexpr std::pair<const char*, const char*> kConstants[] = {
    {"ScenePath", "Assets/Scenes/level_process/"},
    {"SceneRoot_Low", "_res"},
    {"SceneRoot_Medium", "_medium"},
    {"SceneRoot_High", "_high"},
    {"SceneRoot_Scene", "scene_root"},
    {"PkgResourceCharacter", "Assets/Arts/export/character/"},
    {"PkgResourceItem", "Assets/Arts/export/item/"},
};

std::string g_bundle_folder = "DataAndroid";
std::string g_bundle_extensions = ".bundle";

/// The settings that no rule here reads.
std::pair<const char*, std::string> g_folders[] = {
    {"BundleFxFolder", "particle"},
    {"BundleSceneFolder", "scene"},
    {"BundleCinemaFolder", "cinema"},
    {"BundleUIPrefabFolder", "gui/panel"},
    {"BundleUITextureFolder", "gui/texture"},
    {"BundleUIParticleFolder", "gui/uiparticle"},
    {"BundleUIIconFolder", "gui/icon"},
    {"BundleUIPrefabResFolder", "res/"},
    {"BundleAudioFolder", "audio"},
    {"BundleConfFolder", "conf"},
    {"BundleConfPBFolder", "conf/pb"},
    {"BundleBlockFolder", "block"},
    {"BundleCharacterFolder_Ani", "character/animation"},
    {"BundleCharacterFolder_Mat", "character/material"},
    {"BundleCharacterFolder_Bone", "character/bone"},
    {"BundleCharacterFolder_Mesh", "character/mesh"},
    {"BundleItemFolder_Mat", "item/material"},
    {"BundleItemFolder_Mesh", "item/mesh"},
    {"PrefabCharacterFolder_Ani", "Assets/Arts/export/character/animation"},
    {"PrefabCharacterFolder_Mat", "Assets/Arts/export/character/material"},
    {"PrefabCharacterFolder_Bone", "Assets/Arts/export/character/bone"},
    {"PrefabCharacterFolder_Mesh", "Assets/Arts/export/character/mesh"},
    {"PrefabItemFolder_Mat", "Assets/Arts/export/item/material"},
    {"PrefabItemFolder_Mesh", "Assets/Arts/export/item/mesh"},
    {"PrefabFxFolder", "Assets/Arts/effect/prefab"},
    {"PrefabCinemaFolder", "Assets/Arts/cinema"},
    {"PrefabUIFolder", "Assets/GameRes/Prefab/panel"},
    {"PrefabFolder", "Assets/GameRes/Prefab"},
    {"UICommonFolder", "Assets/Arts/ui/common"},
    {"UIIconFolder", "Assets/GameRes/Picture/icon"},
    {"UITextureFolder", "Assets/Arts/ui/texture"},
    {"UIParticleFolder", "Assets/Arts/ui/particle"},
    {"AudioFolder", "Assets/Arts/audio"},
    {"UIIconEPackFolder", "effectpack"},
    {"UIIconSkillFolder", "skill"},
    {"PrefabBattleItemFolder", "battleitem"},
};

// With the default root, "gui/panel" creates "DataAndroid/gui/panel".
void CreateOutputFolder(const std::string& folder) { Files::CreateFolder(g_bundle_folder + "/" + folder); }

}  // namespace

void ResourcesSetting::Describe(Engine::Type<ResourcesSetting>& type) {
  for (const auto& [name, value] : kConstants) type.Constant(name, value);
  // The loop variable must be a reference: the address registered here has to be that of the
  // static array's element, not of a copy that dies with the iteration.
  for (auto& [name, value] : g_folders) type.StaticProperty(name, &value);
  type.StaticProperty("BundleFolder", &g_bundle_folder)
      .StaticProperty("BundleExtensions", &g_bundle_extensions)
      .StaticProperty("AppDataPath", &AppDataPath)
      .Static("GetPrefabBundleName", &GetPrefabBundleName)
      .Static("GetBundleName", &GetBundleName)
      .Static("GetBlockBundleName", &GetBlockBundleName)
      .Static("GetExtensions", &GetExtensions);
}

std::string ResourcesSetting::GetPrefabBundleName(const std::string& path, const std::string& folder,
                                                  const std::string& suffix) {
  // The folder is created before the name is built, so it exists even if the caller never writes
  // the bundle.
  CreateOutputFolder(folder);
  // Only the stem is lowered; `suffix` is taken as given. "Arts/Hero.prefab" with "_low" gives
  // "hero_low.bundle".
  return fmt::format("{0}{1}{2}", ToLowerAscii(Files::Stem(path)), suffix, g_bundle_extensions);
}

std::string ResourcesSetting::GetBundleName(const std::string& path, const std::string& folder, bool isRes) {
  const std::string prefix = isRes ? "res/" : "";
  // For a resource the "res/" part is a real subfolder, so it has to be created along with
  // `folder`.
  CreateOutputFolder(folder + "/" + prefix);
  // Unlike the other two, this keeps the asset's own extension in the name, so "Icon.png" and
  // "Icon.jpg" get different bundles.
  std::string name = ToLowerAscii(Files::Name(path));
  // Replaced before the bundle extension is added, whose dot must survive: "Icon#1.png" becomes
  // "icon_1_png.bundle", or "res/icon_1_png.bundle" for a resource.
  std::ranges::replace(name, '.', '_');
  std::ranges::replace(name, '#', '_');
  return prefix + name + g_bundle_extensions;
}

std::string ResourcesSetting::GetBlockBundleName(const std::string& path, const std::string& folder) {
  CreateOutputFolder(folder);
  // "Block_01.prefab" gives "block_01_obs.bundle".
  return fmt::format("{0}_obs{1}", ToLowerAscii(Files::Stem(path)), g_bundle_extensions);
}

std::string ResourcesSetting::GetExtensions(const std::string& path, const std::string& name) {
  // The ".png" only completes a file path whose folder can be taken. A `name` with a subfolder
  // thus moves the search: "icon" and "skill/fire" list "icon/skill".
  const std::string folder(Files::Folder(fmt::format("{0}/{1}.png", path, name)));
  for (const std::string& file : Files::List(folder)) {
    // Compared with the folder in front, since `name` may hold a subfolder that the bare file name
    // lacks. The match is case-sensitive, and the listing's order decides between several hits.
    if ((folder + "/" + file).find(name) != std::string::npos) return std::string(Files::Extension(file));
  }
  return ".png";
}

std::string ResourcesSetting::AppDataPath() { return ToLowerAscii(Engine::Application::DataPath()); }

}  // namespace Content
