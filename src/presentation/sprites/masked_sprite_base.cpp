/*
 * Runs the life of a masked sprite, while the derived class decides in UpdateMaskTex how the mask
 * reaches the shader. Start must come first, since it records the alpha that fading builds on.
 */
#include "presentation/sprites/masked_sprite_base.h"

#include "engine/reflect/type.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace Presentation {

void MaskedSpriteBase::Describe(Engine::Type<MaskedSpriteBase>& type) {
  type.Field("m_mask_sprite", &MaskedSpriteBase::m_mask_sprite, Engine::kVisibleToLua)
      .Method("SetColor", &MaskedSpriteBase::SetColor);
}

void MaskedSpriteBase::Start() {
  m_org_sprite_alpha = GetRenderer().color.a;
  UpdateMaskTex();
  m_has_inited = true;
}

void MaskedSpriteBase::OnCanvasGroupChanged() {
  // Before Start the sprite's original alpha is not yet known.
  if (!m_has_inited) return;
  if (!m_canvas_group) m_canvas_group = GetComponent<Engine::CanvasGroup>(Engine::Search::Parents);
  // Always multiplies the recorded alpha: 0.8 in a group at 0.5 gives 0.4, and stays 0.4 when
  // called again.
  if (m_canvas_group) GetRenderer().color.a = m_canvas_group->Alpha() * m_org_sprite_alpha;
}

void MaskedSpriteBase::SetMask(std::shared_ptr<Engine::Sprite> mask) {
  m_mask_sprite = std::move(mask);
  if (m_has_inited) UpdateMaskTex();
}

void MaskedSpriteBase::SetColor(std::string_view property_name, Engine::Color color) {
  GetRenderer().PropertyBlock().SetColor(property_name, color);
}

Engine::SpriteRenderer& MaskedSpriteBase::GetRenderer() {
  if (!m_renderer) m_renderer = GetComponent<Engine::SpriteRenderer>();
  return Engine::Require(m_renderer, "the sprite renderer");
}

}  // namespace Presentation
