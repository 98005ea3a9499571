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

namespace Ostrel {
class InitializeVersions;
}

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
  /// The content that a damaged installed manifest listed is gone, or a stored version other than the packaged one has
  /// no installed manifest to stand on: the stored version no longer holds, and the update has to fetch it again.
  void ForgetDroppedContent(const Ostrel::InitializeVersions& initialization);
  void ConfigureRuntime();
  /// False, with the cause in the log and a line on the boot screen, when the table cannot be read.
  bool ReadStartUpTexts();
  void GoOnAfterInitialization(const std::vector<std::string>& manifests);
  Engine::Routine InitializeAgain();
  /// The player may try again or leave; the cause is in the log, with the file that failed.
  void StopAtFailedInitialization(const std::string& cause);
  Engine::Routine CheckCDNVersion();
  void Follow(const VersionDocument& document);
  Engine::Routine UpdateManifests(std::vector<std::string> manifests);
  void OfferRetry(Engine::Callback<void()> retry);
};

}  // namespace App
