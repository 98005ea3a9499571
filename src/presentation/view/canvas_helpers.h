// Small components for elements of a canvas.
#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace Engine {
class Material;
class RectTransform;
}  // namespace Engine

namespace Presentation {

/// On a screen narrower than the design, moves its element once, away from the top or bottom edge, and to x = 0.
class UIAdjust : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<UIAdjust>& type);

  enum class UIAdjustType { Top, Bottom };

  void Start() override;

  UIAdjustType adjustType = UIAdjustType::Top;
  float height = 80;
};

}  // namespace Presentation

namespace Client {

/// Keeps `m_target` at its own element's world x and y, or without `invert` its own element at the target's.
class UIFlowPos : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<UIFlowPos>& type);

  void Start() override;
  void Update() override;

  bool invert = true;
  Engine::Ref<Engine::RectTransform> m_target;

 private:
  Engine::Ref<Engine::RectTransform> m_owner;
};

/// Feeds two animatable fields to the material of its image, which other images may share.
class UIMaterial : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<UIMaterial>& type);

  void OnCreate() override;
  void Start() override { Apply(); }
  void Update() override { Apply(); }

  float N_mask = 0;
  Engine::Color Color = Engine::Color::Clear();

 private:
  void Apply() const;

  std::shared_ptr<Engine::Material> material;
};

/// Puts the active particle systems below it just above their canvas, once.
class UIParticleOrder : public Engine::Behaviour {
 public:
  void Start() override;
};

/// Puts all trails below it just above their canvas, once.
class UITrailOrder : public Engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace Client
