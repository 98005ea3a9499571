// A light and a shadow for chosen characters alone.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/rigs/camera_brain.h"
#include "engine/scene/behaviour.h"

namespace Engine {
class Material;
}

namespace QuilEngine {

/// Sits on a camera that draws the characters' depth into its target texture from where the light is, and in every
/// frame hands that camera's values to the characters' own materials.
class CharacterLight : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<CharacterLight>& type);

  /// After whatever moves its camera, so that the matrices are those with which the frame's depth is drawn.
  static constexpr int kStepOrder = Engine::CameraBrain::kStepOrder + 1;

  /// Lights it at once. Throws when the camera has no target texture; the receiver is added all the same.
  void AddToShadowRecievers(Engine::Ref<Engine::GameObject> go);
  /// It stays lit until the next one is added.
  void RemoveFromShadowReceivers(Engine::Ref<Engine::GameObject> go);

  void Start() override { ResetMaterials(); }
  void LateUpdate() override { PushValues(); }
  /// Forgets the receivers but not their materials, which are lit again when it is enabled.
  void OnDisable() override;

 private:
  void ResetMaterials();
  void PushValues() const;

  Engine::Color _characterLightColor = Engine::Color::White();
  float _characterLightIntensity = 3;
  float DepthBias = 1;
  float NormalBias = 1;

  std::vector<Engine::Ref<Engine::GameObject>> _shadowReceivers;
  std::vector<std::weak_ptr<Engine::Material>> _materials;  // They end with their renderers.
};

}  // namespace QuilEngine
