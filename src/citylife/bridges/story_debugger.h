// The runtime half of the dialogue editor's debugger. It holds that tool's settings, and does nothing in a game.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"

namespace CityLife {

class StoryDebugger : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<StoryDebugger>& type);

  void SetRunNode(const std::string& /*guid*/, const std::string& /*storyName*/) {}

  std::string targetTypeName = "Dialogue.DialogueGraph";
  std::string storyAssetPath = "Assets/Editor/DialogTool/Editor/Dialogue/Chapter";
  std::shared_ptr<Engine::Asset> storyAsset;
};

}  // namespace CityLife
