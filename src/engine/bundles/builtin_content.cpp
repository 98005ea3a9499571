#include "engine/bundles/builtin_content.h"

#include "engine/application/application.h"
#include "engine/assets/template.h"
#include "engine/base/lasting.h"
#include "engine/bundles/asset_bundle.h"
#include "engine/scene/scene.h"

namespace Engine::BuiltinContent {
namespace {

struct Opened {
  std::shared_ptr<AssetBundle> bundle;
};

}  // namespace

std::shared_ptr<AssetBundle> Bundle() {
  std::shared_ptr<AssetBundle>& bundle = Lasting<Opened>().bundle;
  if (!bundle) bundle = AssetBundle::LoadFromFile({.path = fmt::format("{}/{}", Application::DataPath(), kFileName)});
  return bundle;
}

bool LoadFirstScene() {
  const std::shared_ptr<AssetBundle> bundle = Bundle();
  const auto scene = bundle ? bundle->Load<SceneAsset>(bundle->ScenePath(std::string(kFirstScene))) : nullptr;
  if (scene) Scenes::Load(*scene);
  return scene != nullptr;
}

}  // namespace Engine::BuiltinContent
