// Shows its object's trail renderer only for a stretch of time after each enable.
#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {
class TrailRenderer;
}

namespace Yelk {

class TrailRendererEx : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<TrailRendererEx>& type);

  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

  /// Hides the trail, and waits for the delay again.
  void Restart();
  void Play();
  void Stop();

  float duration = 0;  // Scaled seconds, as the delay is.
  float delayTime = 0;

 private:
  Engine::Ref<Engine::TrailRenderer> _trailRenderer;
  float _playedTime = 0;
  bool _isPlaying = false;
};

}  // namespace Yelk
