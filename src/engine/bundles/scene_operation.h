// Loading a scene by name, between frames.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/scene.h"

namespace Engine {

class AssetBundle;

/// Operations take their turns in order, one at the start of each frame, and go on whether or not anybody holds them.
class SceneOperation {
 public:
  static constexpr float kReadyToActivate = 0.9f;

  /// From `bundle`, or with none given from the open bundles and the built-in scenes. Null for an unknown name.
  static std::shared_ptr<SceneOperation> LoadAsync(const std::string& name, LoadSceneMode mode,
                                                   std::shared_ptr<AssetBundle> bundle = nullptr);

  bool IsDone() const { return m_progress >= 1; }
  float Progress() const { return m_progress; }
  /// What is wrong with the scene's file; empty after a success.
  const std::string& GetError() const { return m_error; }
  /// Null until it is loaded.
  const std::shared_ptr<Scene>& GetScene() const { return m_scene; }

  /// While false, the progress holds at `kReadyToActivate`, and later operations wait.
  bool allowSceneActivation = true;

 private:
  static void AdvanceFirst();
  void Advance();

  std::shared_ptr<AssetBundle> m_bundle;
  std::string m_path;
  LoadSceneMode m_mode = LoadSceneMode::Single;
  float m_progress = 0;
  std::string m_error;
  std::shared_ptr<Scene> m_scene;
};

}  // namespace Engine
