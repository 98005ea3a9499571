#include "worldmap/camera_helpers/shake_camera.h"

#include <utility>

#include "engine/device/device.h"
#include "engine/reflect/type.h"
#include "engine/rigs/impulse_source.h"

namespace WorldMap {

void ShakeCamera::Describe(Engine::Type<ShakeCamera>& type) {
  type.Field("ShakeText", &ShakeCamera::ShakeText, Engine::kVisibleToLua)
      .Method("Shake", &ShakeCamera::Shake)
      .Method("Vibrate", &ShakeCamera::Vibrate);
}

void ShakeCamera::Start() { impulse = GetGameObject().GetOrAddComponent<Engine::ImpulseSource>(); }

void ShakeCamera::Update() {
  if (std::exchange(ShakeText, false) && impulse) impulse->GenerateImpulse();
}

void ShakeCamera::Shake(float SustainTime, float AmplitudeGain, float FrequencyGain) {
  if (!impulse) return;
  impulse->definition.sustainTime = SustainTime;
  impulse->definition.amplitudeGain = AmplitudeGain;
  impulse->definition.frequencyGain = FrequencyGain;
  impulse->GenerateImpulse();
}

void ShakeCamera::Vibrate() const { Engine::Device::Current().Vibrate(); }

}  // namespace WorldMap
