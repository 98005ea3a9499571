#include "engine/bundles/builtin_content.h"

#include "engine/application/application.h"
#include "engine/assets/template.h"
#include "engine/base/lasting.h"
#include "engine/bundles/asset_bundle.h"
#include "engine/render/bitmap.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"

namespace Engine::BuiltinContent {
namespace {

struct Opened {
  std::shared_ptr<AssetBundle> bundle;
};

/// The boot screens' pictures need not outlive their scenes: once a single load has destroyed and freed the scenes
/// before it, the bundle lets go of what they alone used, before the new scene's objects are made. Loading one of them
/// again imports it anew.
void ForgetWhatScenesLeft() {
  Scenes::Emptied().Add([] {
    // A scene's asset keeps objects of its own, which hold pictures until they are freed in turn.
    const auto& bundle = Lasting<Opened>().bundle;
    while (bundle && bundle->ForgetUnused()) Lifecycle::FreeDestroyed();
  });
}

std::string FilePath() { return fmt::format("{}/{}", Application::DataPath(), kFileName); }

}  // namespace

std::shared_ptr<AssetBundle> Bundle() {
  std::shared_ptr<AssetBundle>& bundle = Lasting<Opened>().bundle;
  if (!bundle) {
    bundle = AssetBundle::LoadFromFile({.path = FilePath()});
    if (bundle) ForgetWhatScenesLeft();
  }
  return bundle;
}

bool LoadFirstScene() {
  const std::shared_ptr<AssetBundle> bundle = Bundle();
  const auto scene = bundle ? bundle->Load<SceneAsset>(bundle->ScenePath(std::string(kFirstScene))) : nullptr;
  if (scene) Scenes::Load(*scene);
  return scene != nullptr;
}

void DecodePicturesAhead() {
  // The bundle itself stays closed: the order in which bundles open decides which of them a path resolves to.
  // Its few other files are no pictures, and are passed over there.
  Bitmap::DecodeAhead([path = FilePath()] {
    std::vector<std::string> files;
    const std::unique_ptr<Archive> archive = Archive::Open({.path = path});
    for (size_t index = 0; archive && index < archive->Names().size(); ++index) files.push_back(archive->Read(index));
    return files;
  });
}

}  // namespace Engine::BuiltinContent
