// The boot sequence: from the first frame to the update scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/versions/startup.h"

namespace Engine {
class Text;
class TextAsset;
}  // namespace Engine

namespace App {

struct VersionDocument;
using LoadMode = Ostrel::LoadMode;

/// Lives for the whole process, on a root object of the boot scene.
class AppStartup : public Engine::Behaviour {
 public:
  static constexpr double TIME_OUT = 5;  // seconds for the version document

  static void Describe(Engine::Type<AppStartup>& type);
  /// Cancels the downloads and quits.
  static void Quit();

  void Start() override { StartRoutine(Boot()); }
  void Update() override;

  // The alias of a path that contains one of `keys`; empty for any other.
  std::string LoadByName(const std::string& assetPath) const;
  std::string LoadByNameWithoutExtension(const std::string& assetPath) const;

  std::vector<std::string> keys{"Scenes", "Prefabs"};
  LoadMode loadMode = LoadMode::LoadByNameWithoutExtension;
  Engine::Ref<Engine::Text> version;
  std::shared_ptr<Engine::TextAsset> language;

 private:
  Engine::Routine Boot();
  void ReadSettings();
  void ConfigureRuntime();
  Engine::Routine CheckCDNVersion();
  void Follow(const VersionDocument& document);
  Engine::Routine UpdateManifests(std::vector<std::string> manifests);
  void OfferRetry(Engine::Callback<void()> retry);
};

}  // namespace App
