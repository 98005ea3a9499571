// Lets scripts shake the picture and the device.
#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {
class ImpulseSource;
}

namespace WorldMap {

class ShakeCamera : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<ShakeCamera>& type);

  void Start() override;
  void Update() override;

  /// Does nothing before its first frame.
  void Shake(float SustainTime, float AmplitudeGain, float FrequencyGain);
  void Vibrate() const;

  /// For trying the shake out: set it to get one.
  bool ShakeText = false;

 private:
  Engine::Ref<Engine::ImpulseSource> impulse;
};

}  // namespace WorldMap
