/*
 * Both components pick a renderer when they are created and later write colours into its property
 * block under a key the caller names. ChangeMaterialColor works on one renderer, while
 * ChangeSpriteColor is driven through static functions that scripts call with a component or a
 * whole object.
 */
#include "presentation/sprites/color_setters.h"

#include "engine/reflect/type.h"
#include "engine/render/mesh_renderer.h"

namespace Presentation {

using Engine::Color;

void ChangeMaterialColor::Describe(Engine::Type<ChangeMaterialColor>& type) {
  type.Field("renderer", &ChangeMaterialColor::renderer, Engine::kVisibleToLua)
      .Method("Awake", &ChangeMaterialColor::OnCreate)
      .Method("ChangeColor", &ChangeMaterialColor::ChangeColor);
}

void ChangeMaterialColor::OnCreate() {
  if (!renderer) renderer = GetComponent<Engine::MeshRenderer>();
}

// Uses the renderer without a check, so one must have been assigned or found by OnCreate before.
void ChangeMaterialColor::ChangeColor(Color color, const std::string& key) {
  renderer->PropertyBlock().SetColor(key, color);
}

void ChangeSpriteColor::Describe(Engine::Type<ChangeSpriteColor>& type) {
  type.Field("m_change_color_sprite", &ChangeSpriteColor::m_change_color_sprite, Engine::kVisibleToLua)
      .Static("SetColor", &SetColor)
      .Static("ChangeColor", &ChangeColor);
}

void ChangeSpriteColor::OnCreate() {
  // The choice is made once: a later write of `m_change_color_sprite` does not move the colour to
  // another renderer.
  m_renderer = (m_change_color_sprite ? *m_change_color_sprite : GetTransform()).GetComponent<Engine::Renderer>();
}

void ChangeSpriteColor::SetColor(Engine::Ref<ChangeSpriteColor> self, Color color, const std::string& key) {
  if (self && self->m_change_color_sprite && self->m_renderer) self->m_renderer->PropertyBlock().SetColor(key, color);
}

void ChangeSpriteColor::ChangeColor(const Engine::GameObject& obj, Color color, const std::string& key) {
  for (const auto& setter : obj.GetComponents<ChangeSpriteColor>(Engine::Search::ActiveChildren))
    SetColor(setter, color, key);
}

}  // namespace Presentation
