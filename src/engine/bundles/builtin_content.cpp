#include "engine/bundles/builtin_content.h"

#include "engine/application/application.h"
#include "engine/assets/template.h"
#include "engine/base/lasting.h"
#include "engine/bundles/asset_bundle.h"
#include "engine/render/bitmap.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"

namespace Engine::BuiltinContent {
namespace {

struct Opened {
  std::shared_ptr<AssetBundle> bundle;
  bool scenes_changed = false;
};

/// The boot screens' pictures need not outlive their scenes: once a single load has destroyed the scenes before it,
/// and their objects are freed, the bundle lets go of what they alone used. Loading one of them again imports it anew.
void ForgetWhatScenesLeft() {
  Scenes::Loaded().Add([](Scene&, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) Lasting<Opened>().scenes_changed = true;
  });
  Frame::On(Frame::Phase::Events).Add([] {
    Opened& opened = Lasting<Opened>();
    if (std::exchange(opened.scenes_changed, false) && opened.bundle) opened.bundle->ForgetUnused();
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
