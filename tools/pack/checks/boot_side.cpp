// What the boot flow looks up before any script runs: the boot scene with its `AppStartup`, the update scene with its
// `UpdateScreen` and that screen's children, the dialog's children, and the start scene with its `Globals`. A mistake
// there leaves the player a black window, a blank dialog or an update screen that never ends, so it stops the pack.
#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>

#include "content/boot/app_startup.h"
#include "content/boot/app_version.h"
#include "content/boot/message_box.h"
#include "content/boot/update_screen.h"
#include "engine/assets/json.h"
#include "engine/assets/template.h"
#include "engine/base/files.h"
#include "engine/bundles/builtin_content.h"
#include "framework/host/globals.h"
#include "framework/host/lua_const.h"
#include "pack/checks.h"
#include "pack/content_set.h"
#include "pack/content_store.h"

namespace Pack::Checks {
namespace {

namespace Files = Engine::Files;
using Engine::Search;

constexpr const char* kAppVersion = "Settings/AppVersion.json";
constexpr std::string_view kSceneExtension = ".scene";

class BootFlow {
 public:
  BootFlow(const ContentTree& tree, Problems& problems) : m_tree(tree), m_store(tree), m_problems(problems) {}

  void Check() {
    CheckBootScene();
    CheckDialog();
    App::AppVersion defaults;
    const App::AppVersion* version = &defaults;
    if (const auto settings = m_tree.settings.find(kAppVersion); settings != m_tree.settings.end()) {
      // As the packer writes them, without comments.
      const auto document = nlohmann::json::parse(settings->second, nullptr, false, /*ignore_comments=*/true);
      if (document.is_discarded()) return;  // the settings check says why
      std::shared_ptr<Engine::Asset> read;
      Engine::CheckJson(kAppVersion, document.dump(), m_store, &read);
      m_version = std::dynamic_pointer_cast<App::AppVersion>(read);
      // The client then takes the defaults, as it does without the file.
      if (m_version) version = m_version.get();
      m_defaults_because = m_version ? "" : " (the default: the file states no \"type\": \"AppVersion\")";
    }
    const std::string update = Scene("updateScene", version->updateScene);
    if (!update.empty()) CheckUpdateScene(update);
    const std::string start = Scene("startScene", version->startScene);
    if (!start.empty()) CheckStartScene(start);
  }

 private:
  /// As far as it reads: the parts that are there are checked even while another mistake in the file stands, which
  /// the templates check reports.
  template <class T>
  std::shared_ptr<T> Read(const std::string& path) {
    const auto found = m_tree.assets.find(path);
    if (found == m_tree.assets.end()) return nullptr;
    std::shared_ptr<Engine::Asset> asset;
    Engine::CheckJson(path, found->second, m_store, &asset);
    return std::dynamic_pointer_cast<T>(asset);
  }

  static std::vector<Engine::Ref<Engine::Component>> Holders(const Engine::SceneAsset& scene,
                                                             const Engine::TypeInfo& type) {
    return scene.Objects().Root().GetComponents(type, Search::AllChildren);
  }

  void CheckParts(const std::string& file, const Engine::Transform& root, const std::vector<App::ChildPart>& parts) {
    for (const std::string& missing : App::MissingParts(root, parts)) {
      m_problems.Error(file, "", fmt::format("{} has {}", root.Name(), missing));
    }
  }

  /// The client starts from the built-in scene of this name.
  void CheckBootScene() {
    const std::string name = fmt::format("{}{}", Engine::BuiltinContent::kFirstScene, kSceneExtension);
    const std::string file = BuiltinScene(name);
    if (file.empty()) {
      m_problems.Error(fmt::format("{}{}", kBuiltinFolder, name), "",
                       "there is no boot scene, from which the client starts");
      return;
    }
    const auto scene = Read<Engine::SceneAsset>(file);
    if (!scene) return;
    const auto startups = Holders(*scene, Engine::TypeOf<App::AppStartup>());
    if (startups.empty()) {
      m_problems.Error(file, "", "no object has an AppStartup, which runs the boot");
      return;
    }
    m_boot_scene = scene;
    m_startup = startups.front().As<App::AppStartup>();
  }

  void CheckDialog() {
    const std::string file = App::MessageBox::kTemplate;
    if (!m_tree.assets.contains(file)) {
      m_problems.Error(file, "", "there is no dialog, with which the boot asks the player");
      return;
    }
    const auto dialog = Read<Engine::Template>(file);
    if (dialog) CheckParts(file, dialog->Root().GetTransform(), App::MessageBox::Parts());
  }

  void CheckUpdateScene(const std::string& file) {
    const auto scene = Read<Engine::SceneAsset>(file);
    if (!scene) return;
    const auto screens = Holders(*scene, Engine::TypeOf<App::UpdateScreen>());
    if (screens.empty()) m_problems.Error(file, "", "no object has an UpdateScreen, which enters the start scene");
    for (const auto& screen : screens) CheckParts(file, screen->GetTransform(), App::UpdateScreen::Parts());
  }

  void CheckStartScene(const std::string& file) {
    const auto scene = Read<Engine::SceneAsset>(file);
    if (!scene) return;
    if (Holders(*scene, Engine::TypeOf<Framework::Globals>()).empty()) {
      m_problems.Error(file, "", "no object has a Globals, which starts the scripts");
      return;
    }
    const std::string module = fmt::format("{}.bytes", Framework::LuaConst::LuaEntranceScript);
    for (const std::string_view root : Framework::LuaConst::LuaSearchRoots) {
      if (m_tree.assets.contains(fmt::format("Assets/{}{}", root, module))) return;
    }
    m_problems.Error(
        fmt::format("Assets/{}{}.lua", Framework::LuaConst::LuaSearchRoots[0], Framework::LuaConst::LuaEntranceScript),
        "",
        fmt::format("there is no entry module '{}', which the start scene's Globals requires",
                    Framework::LuaConst::LuaEntranceScript));
  }

  /// The scene file that the client loads for `name`, the value of the settings' `field`; a problem when there is none.
  std::string Scene(const std::string& field, const std::string& name) {
    const std::string file = SceneFile(name);
    if (!file.empty()) return file;
    std::string hint;
    const std::string completed = name + std::string(kSceneExtension);
    if (Files::Extension(name).empty() && m_tree.assets.contains(completed)) {
      hint = fmt::format(": a scene in a bundle is named with its extension, as {}", completed);
    }
    m_problems.Error(kAppVersion, field, fmt::format("there is no scene '{}'{}{}", name, hint, m_defaults_because));
    return "";
  }

  /// As the client finds it: a scene of a bundle by its path or by its alias, or else a built-in one by its name.
  std::string SceneFile(std::string name) {
    if (const auto alias = Aliases().find(name); alias != Aliases().end()) name = alias->second;
    if (!name.starts_with(kBuiltinFolder) && m_tree.assets.contains(name)) {
      const std::string file = fmt::format("{}/{}{}", Files::Folder(name), Files::Stem(name), kSceneExtension);
      return m_tree.assets.contains(file) ? file : "";
    }
    return BuiltinScene(fmt::format("{}{}", Files::Stem(name), kSceneExtension));
  }

  std::string BuiltinScene(const std::string& file_name) const {
    for (auto file = m_tree.assets.lower_bound(std::string(kBuiltinFolder));
         file != m_tree.assets.end() && file->first.starts_with(kBuiltinFolder); ++file) {
      if (Files::Name(file->first) == file_name) return file->first;
    }
    return "";
  }

  /// The other names that the boot scene's `AppStartup` gives; the first path of a name keeps it.
  const std::map<std::string, std::string>& Aliases() {
    if (m_aliases || !m_startup) return m_aliases ? *m_aliases : m_no_aliases;
    m_aliases.emplace();
    for (const auto& [path, content] : m_tree.assets) {
      if (path.starts_with(kBuiltinFolder)) continue;
      const std::string alias = m_startup->loadMode == App::LoadMode::LoadByName ? m_startup->LoadByName(path)
                                : m_startup->loadMode == App::LoadMode::LoadByNameWithoutExtension
                                    ? m_startup->LoadByNameWithoutExtension(path)
                                    : "";
      if (!alias.empty()) m_aliases->emplace(alias, path);
    }
    return *m_aliases;
  }

  const ContentTree& m_tree;
  ContentStore m_store;
  Problems& m_problems;
  std::shared_ptr<App::AppVersion> m_version;
  std::string m_defaults_because = " (the default, as there is no such file)";
  std::shared_ptr<Engine::SceneAsset> m_boot_scene;  // holds the objects of `m_startup`
  Engine::Ref<App::AppStartup> m_startup;
  std::optional<std::map<std::string, std::string>> m_aliases;
  std::map<std::string, std::string> m_no_aliases;
};

}  // namespace

void BootSide(const ContentTree& tree, Problems& problems) { BootFlow(tree, problems).Check(); }

}  // namespace Pack::Checks
