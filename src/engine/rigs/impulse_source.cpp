#include "engine/rigs/impulse_source.h"

#include <vector>

#include "engine/base/lasting.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"

namespace Engine {
namespace {

constexpr float kAmplitude = 0.15f;           // Units, at a gain of 1.
constexpr Vector2 kRadiansPerSecond{61, 83};  // Unrelated, so that the path never repeats.

struct Impulse {
  ImpulseDefinition definition;
  double start = 0;

  float Age() const { return static_cast<float>(Time::Now() - start); }
};

struct Shake {
  std::vector<Impulse> impulses;
  Ref<Transform> camera;  // While it is displaced.
  Vector3 steadyPosition;
  Vector3 shakenPosition;
};

}  // namespace

void ImpulseDefinition::Describe(Type<ImpulseDefinition>& type) {
  type.Field("sustainTime", &ImpulseDefinition::sustainTime, kVisibleToLua)
      .Field("decayTime", &ImpulseDefinition::decayTime, kVisibleToLua)
      .Field("amplitudeGain", &ImpulseDefinition::amplitudeGain, kVisibleToLua)
      .Field("frequencyGain", &ImpulseDefinition::frequencyGain, kVisibleToLua);
}

Vector3 ImpulseDefinition::OffsetAt(float seconds) const {
  const float strength = 1 - Mathf::InverseLerp(sustainTime, sustainTime + decayTime, seconds);
  const Vector2 phase = kRadiansPerSecond * (seconds * frequencyGain);
  const Vector3 offset = Vector3{std::sin(phase.x), std::sin(phase.y), 0} * (kAmplitude * amplitudeGain * strength);
  return IsFinite(offset) ? offset : Vector3{};
}

void ImpulseSource::Describe(Type<ImpulseSource>& type) {
  type.Field("definition", &ImpulseSource::definition, kVisibleToLua)
      .Method("GenerateImpulse", &ImpulseSource::GenerateImpulse);
}

void ImpulseSource::GenerateImpulse() const { Lasting<Shake>().impulses.push_back({definition, Time::Now()}); }

void ImpulseSource::ShakeMainCamera() {
  Shake& shake = Lasting<Shake>();
  std::erase_if(shake.impulses, [](const Impulse& impulse) { return impulse.definition.IsOverAt(impulse.Age()); });
  const Ref<Camera> camera = shake.impulses.empty() ? nullptr : Camera::Main();
  if (!camera) return;

  Vector3 offset;
  for (const Impulse& impulse : shake.impulses) offset += impulse.definition.OffsetAt(impulse.Age());
  shake.camera = camera->GetTransform();
  shake.steadyPosition = shake.camera->LocalPosition();
  shake.camera->Translate(offset);
  shake.shakenPosition = shake.camera->LocalPosition();
}

void ImpulseSource::SteadyMainCamera() {
  Shake& shake = Lasting<Shake>();
  // A routine that waited for the end of the frame may have put it elsewhere.
  if (shake.camera && shake.camera->LocalPosition() == shake.shakenPosition) {
    shake.camera->SetLocalPosition(shake.steadyPosition);
  }
  shake.camera = nullptr;
}

}  // namespace Engine
