// Gives a camera the pose and lens of the best rig, and blends when another one takes over.
#pragma once

#include <optional>

#include "engine/rigs/camera_rig.h"

namespace Engine {

/// A change of rigs that is under way.
struct CameraBlend {
  static void Describe(Type<CameraBlend>& type);

  /// The share of the new rig, eased.
  float Weight() const;

  float duration = 0;
  float timeInBlend = 0;
};

class CameraBrain : public Behaviour {
 public:
  static void Describe(Type<CameraBrain>& type);

  static constexpr int kStepOrder = CameraRig::kStepOrder + 1;

  void LateUpdate() override;

  Ref<CameraRig> ActiveRig() const { return m_rig; }
  const std::optional<CameraBlend>& ActiveBlend() const { return m_blend; }

  float blendTime = 1;  // Seconds; 0 cuts.

 private:
  struct Shot {
    Vector3 position;
    Quaternion rotation;
    LensSettings lens;
  };

  Ref<CameraRig> m_rig;
  std::optional<CameraBlend> m_blend;
  std::optional<Shot> m_lastShot;
  Shot m_blendStart;
};

}  // namespace Engine
