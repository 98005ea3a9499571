// Objects that keep moving on the spot.
#pragma once

#include "engine/scene/behaviour.h"

namespace Client {

/// Bobs about the height that it has on its first frame.
class AirshipFlutter : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<AirshipFlutter>& type);

  void Start() override { origionY = GetTransform().LocalPosition().y; }
  void Update() override;

  float radian = 0;
  float perRadian = 0.03f;  // A frame, however long that is.
  float radius = 0.1f;

 private:
  float origionY = 0;
};

}  // namespace Client

namespace WorldMap {

class AxisRotator : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<AxisRotator>& type);

  void Update() override { GetTransform().Rotate(Axis * (Engine::Time::Delta() * smooth)); }

  Engine::Vector3 Axis;  // Degrees a second about its own axes.
  float smooth = 1;
};

}  // namespace WorldMap
