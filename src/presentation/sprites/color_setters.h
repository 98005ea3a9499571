// Components that colour a renderer through its property block, so that its material stays shared.
#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace Engine {
class MeshRenderer;
class Renderer;
}  // namespace Engine

namespace Presentation {

class ChangeMaterialColor : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<ChangeMaterialColor>& type);

  /// Takes its own object's mesh renderer, unless it has one. Scripts call it again as "Awake".
  void OnCreate() override;
  void ChangeColor(Engine::Color color, const std::string& key);

  Engine::Ref<Engine::MeshRenderer> renderer;
};

class ChangeSpriteColor : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<ChangeSpriteColor>& type);

  /// Does nothing while `m_change_color_sprite` is not set, even with a renderer on its own object.
  static void SetColor(Engine::Ref<ChangeSpriteColor> self, Engine::Color color, const std::string& key);
  /// For every one on the object and its active descendants.
  static void ChangeColor(const Engine::GameObject& obj, Engine::Color color, const std::string& key);

  Engine::Ref<Engine::Transform> m_change_color_sprite;

 private:
  void OnCreate() override;

  Engine::Ref<Engine::Renderer> m_renderer;
};

}  // namespace Presentation
