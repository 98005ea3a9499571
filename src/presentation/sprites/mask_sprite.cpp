/*
 * Swaps the material of a masked sprite through the asset loader and keeps the mask in step with
 * it. UpdatedMaterial starts a load and remembers its id in `m_matRIID`; when the material
 * arrives, it is put on, the mask is applied again, and the caller is told. The id is given back
 * on the next swap or on destruction, whichever comes first.
 */
#include "presentation/sprites/mask_sprite.h"

#include <utility>

#include "content/resources/assets_util.h"
#include "engine/base/lasting.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace Presentation {
namespace {

using Tolvane::AssetsUtil;

constexpr int kApplicant = 5;

/// Only scripts use it.
struct MaterialCache {
  Engine::OrderedMap<std::string, std::shared_ptr<Engine::Material>> s_mat_catch;
};

}  // namespace

void MaskSprite::Describe(Engine::Type<MaskSprite>& type) {
  type.StaticProperty("s_mat_catch", &Engine::Lasting<MaterialCache>().s_mat_catch)
      .Method("SetFloat", &MaskSprite::SetFloat)
      .Method("UpdatedMaterial", &MaskSprite::UpdatedMaterial, {nullptr})
      .Method("SetCanChangeLight", &MaskSprite::SetCanChangeLight);
}

void MaskSprite::OnDestroy() {
  // Only ids above 0 stand for a load to give back. The exchange leaves 0, so a second call
  // recycles nothing.
  if (m_matRIID > 0) AssetsUtil::Recycle(std::exchange(m_matRIID, 0));
}

void MaskSprite::SetFloat(std::string_view property_name, float f) {
  GetRenderer().GetMaterial()->SetFloat(property_name, f);
}

void MaskSprite::UpdatedMaterial(const std::string& mat_path, Engine::Callback<void()> callback) {
  const auto putOn = [callback = std::move(callback)](MaskSprite& self, Tolvane::ResourceItem& item) {
    const std::shared_ptr<Engine::Material> material = item.GetMaterial();
    if (!material) return;
    // Material, then mask, then callback, so the caller finds the sprite complete.
    self.GetRenderer().SetSharedMaterial(material);
    self.UpdateMaskTex();
    callback();
  };
  // If the member holds 7 and the new load gets 9, it now holds 9 and 7 is recycled below.
  const int64_t earlier = std::exchange(m_matRIID, AssetsUtil::LoadMaterial(kApplicant, mat_path, {this, putOn}));
  if (earlier > 0) AssetsUtil::Recycle(earlier);
}

void MaskSprite::SetCanChangeLight(bool canChangeLight) {
  if (const auto changer = GetComponent<ILightChanger>()) changer->SetCanChangeLight(canChangeLight);
}

void MaskSprite::UpdateMaskTex() {
  // Without a mask the block keeps the texture it had.
  if (!m_mask_sprite) return Engine::Log::Info("{} MaskSprite 丢失", Name());
  GetRenderer().PropertyBlock().SetTexture("_Mask", m_mask_sprite->GetTexture());
  m_nowSprite = m_mask_sprite;
}

}  // namespace Presentation
