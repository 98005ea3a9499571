/*
 * Brings the content system up without the boot: it starts the logger, updater and version tables,
 * then registers one manifest and the place of each of its bundles. Test files are first packed
 * into the scratch folder, while the sample is mounted from where the build left it.
 */
#include "support/content_support.h"

#include "content/resources/assets_util.h"
#include "content/runtime/logger.h"
#include "content/runtime/updater.h"
#include "content/versions/startup.h"
#include "content/versions/versions.h"
#include "engine/application/application.h"
#include "pack/content_set.h"

namespace Testing {
namespace {

using Ostrel::Versions;

/// Registers the manifest that lies in `folder` under a name of its own, with its bundles where they are.
void Mount(const std::string& folder) {
  Ostrel::Logger::Loggable = false;
  Ostrel::Updater::InitializeOnLoad();
  Tolvane::AssetsUtil::Init();
  Versions::InitializeOnLoad();
  Versions::customLoadPath = [](const std::string& path) {
    return Ostrel::AliasOf(path, {"Scenes", "Prefabs"}, Ostrel::LoadMode::LoadByName);
  };

  const auto manifest = std::make_shared<Ostrel::Manifest>();
  // The folder serves as the name, so the sample and the test's own files are registered under
  // different ones.
  manifest->name = folder;
  manifest->onReadAsset = &Versions::OnReadAsset;
  manifest->Load(fmt::format("{}/{}", folder, Pack::kManifestName));
  Versions::Override(manifest);
  for (const Ostrel::BundleInfo& bundle : manifest->bundles) {
    Versions::SetBundlePathOrURl(bundle.name, folder + "/" + bundle.name);
  }
}

}  // namespace

void UseContent(const ContentFiles& files) {
  // Kept for the whole process: each call packs all files so far again into the same folder, and a
  // path given twice takes its latest content.
  static ContentFiles all;
  for (const auto& [path, content] : files) all[path] = content;
  Pack::ContentTree tree;
  for (const auto& [path, content] : all) tree.AddFile(path, content);
  const std::string folder = ScratchFolder() + "/packed";
  Pack::ContentSet::Build(tree, Pack::Scope::Everything).Write(folder, 0, "");
  Mount(folder);
}

void UseSampleContent() { Mount(SampleFolder() + "/Content/Bundles"); }

std::string SampleFolder() { return BuildFolder() + "/sample/app"; }

}  // namespace Testing
