// The small components on the indicator templates, which turn sizes into transforms and shader values every frame.
#pragma once

#include <memory>

#include "engine/scene/behaviour.h"

namespace Engine {
class Material;
}

namespace Presentation {

/// A portion of a maximum, as a fraction.
class Normalize : public Engine::Shared {
 public:
  static void Describe(Engine::Type<Normalize>& type);

  Normalize(float portion, float max)
      : Portion(portion), Max(max), Factor(portion / max), Value(GetValue(portion, max)) {}

  /// From 0 to 1.
  static float GetValue(float portion, float max) { return Engine::Mathf::Clamp01(portion / max); }

  float Portion;
  float Max;
  float Factor;
  float Value;
};

/// Opens a sector to `angle` degrees. It writes shared materials, so every sector that uses them shows the same angle.
class Cone : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<Cone>& type);

  void Update() override;

  Engine::Ref<Engine::GameObject> LBorder;
  Engine::Ref<Engine::GameObject> RBorder;
  float angle = 0;
};

/// Scales x and y.
class Projector_Scale : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<Projector_Scale>& type);

  void Update() override { GetTransform().SetLocalScale({Scale, Scale, GetTransform().LocalScale().z}); }

  float Scale = 1;
};

/// Scales x and z.
class Projector_Sector_Scale : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<Projector_Sector_Scale>& type);

  void Update() override { GetTransform().SetLocalScale({Scale, GetTransform().LocalScale().y, Scale}); }

  float Scale = 1;
};

/// Turns about its own z axis.
class Projector_Rotate : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<Projector_Rotate>& type);

  void LateUpdate() override { GetTransform().Rotate({0, 0, Engine::Time::Delta() * RotationSpeed}); }

  float RotationSpeed = 10;  // Degrees a second.
};

/// Scrolls "_OffsetX" and "_OffsetY" of its renderer's shared material.
class LinearDistort : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<LinearDistort>& type);

  void Start() override;
  void Update() override;

  float XSpeed = 0;
  float YSpeed = 0;
  std::shared_ptr<Engine::Material> Material;
};

}  // namespace Presentation
