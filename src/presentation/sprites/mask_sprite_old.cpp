/*
 * Gives sprites a material that already carries their mask, taken from a cache that lasts beyond
 * any one sprite. The first sprite with a given key donates its own copy of the material, and
 * later ones switch to that copy.
 */
#include "presentation/sprites/mask_sprite_old.h"

#include "engine/base/lasting.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace Presentation {
namespace {

struct SharedMaterials {
  Engine::OrderedMap<std::string, std::shared_ptr<Engine::Material>> s_mat_catch;
};

}  // namespace

void MaskSpriteOld::Describe(Engine::Type<MaskSpriteOld>& type) {
  type.StaticProperty("s_mat_catch", &Engine::Lasting<SharedMaterials>().s_mat_catch);
}

void MaskSpriteOld::UpdateTex() {
  if (!m_mask_sprite || !m_mask_sprite->GetTexture()) return;
  const std::shared_ptr<Engine::Texture> mask = m_mask_sprite->GetTexture();
  Engine::SpriteRenderer& renderer = GetRenderer();
  // Already done, so leave before GetMaterial would give the renderer a copy of its own.
  if (renderer.SharedMaterial() && renderer.SharedMaterial()->GetTexture("_Mask") == mask) return;

  const std::shared_ptr<Engine::Material> own = renderer.GetMaterial();
  // Mask "round" and material "Fog (Instance)" give "round_Fog"; without the cut, a copy would not
  // match its base.
  const std::string key =
      fmt::format("{}_{}", mask->Name(), Engine::Trim(Engine::ReplaceAll(own->Name(), "(Instance)", "")));
  std::shared_ptr<Engine::Material>& shared = Engine::Lasting<SharedMaterials>().s_mat_catch.GetOrAdd(key);
  if (!shared) {
    shared = own;
    shared->SetTexture("_Mask", mask);
  }
  renderer.SetMaterial(shared);
}

}  // namespace Presentation
