// One cloud over the map: it fades in, drifts east while it grows, and fades out. Its manager steps it.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"

namespace WorldMap {

class MapCloud : public Engine::Behaviour {
 public:
  enum class CloudState { None, FadeIn, Idle, FadeOut, Destroy };

  void SetStart(float fadeTime) { Enter(CloudState::FadeIn, fadeTime); }
  /// Does nothing to a cloud that is fading out or dead.
  void SetFadeOut(float fadeTime);
  bool NeedDestroy() const { return m_state == CloudState::Destroy; }
  CloudState State() const { return m_state; }

  void UpdateCloud();
  void UpdateMove() const;
  void UpdateScale();

  float m_speed = 0;             // World units a second.
  Engine::Vector2 m_size{1, 1};  // For the test whether it is still in view.
  float m_idleTime = 0;
  float m_scale = 1;       // The fraction of its full scale that it has reached.
  float m_scaleRate = 1;   // Its full scale.
  float m_scaleSpeed = 1;  // Growth of `m_scale` a second.
  bool m_needAdjustScalePos = false;

 private:
  void Enter(CloudState state, float length);
  void SetAlpha(float alpha) const;
  bool IsOutOfView() const;

  CloudState m_state = CloudState::FadeIn;
  float m_stateMaxTime = 0;
  float m_stateTime = 0;
};

}  // namespace WorldMap
