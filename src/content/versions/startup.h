// The content runtime's own boot component, for a game that has no boot sequence, and the steps that both share.
#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/behaviour.h"

namespace Ostrel {

class Operation;

enum class LoadMode : int32_t { LoadByName, LoadByNameWithoutExtension, LoadByCustom };

/// The other name of a path that contains one of `keys`: its file name, as `mode` says. Empty for none.
std::string AliasOf(const std::string& assetPath, const std::vector<std::string>& keys, LoadMode mode);

/// Logs the failure of a finished operation of the start; false when it did not fail.
bool LogIfFailed(const Operation& operation);
/// Logs how the initialisation ended, and the registry's versions and folders.
void LogInitialization(const Operation& initialization);

class Startup : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<Startup>& type);

  void Start() override { StartRoutine(Run()); }
  void Update() override;

  std::string downloadURL = "http://127.0.0.1:8787/";
  bool autoUpdate = false;
  bool loggable = false;
  std::vector<std::string> keys{"Scenes", "Prefabs"};
  LoadMode loadMode = LoadMode::LoadByNameWithoutExtension;
  Engine::Event<void()> onFinished;

 private:
  Engine::Routine Run();
};

}  // namespace Ostrel
