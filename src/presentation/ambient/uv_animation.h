// Two components that scroll a texture of their renderer's own material, on scaled time.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/behaviour.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Presentation {

/// Scrolls the main texture on from where the material has it. With no mesh renderer it does nothing.
class UVAnimation : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<UVAnimation>& type);

  Engine::Vector2 speed;  // Texture widths a second.

 private:
  void Start() override;
  void Update() override;

  std::shared_ptr<Engine::Material> m_material;
  Engine::Vector2 textureOffset;
};

}  // namespace Presentation

namespace Client {

/// Shows one of `tileX` by `tileY` parts of a texture, and scrolls it.
class UVAnimation : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<UVAnimation>& type);

 private:
  void Start() override;
  void Update() override;

  float speedX = 0;
  float speedY = 0.5f;
  float tileX = 24;
  float tileY = 1;
  float m_timeWentX = 0;
  float m_timeWentY = 0;
  std::string UVName = "_MainTex";
  Engine::Ref<Engine::Renderer> m_renderer;
};

}  // namespace Client
