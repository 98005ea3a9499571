// The older masked sprite, which puts its mask into a material instead of a property block.
#pragma once

#include "presentation/sprites/masked_sprite_base.h"

namespace Presentation {

/// Sprites with the same mask and base material, by name, share one material, which is kept for good.
class MaskSpriteOld : public MaskedSpriteBase {
 public:
  static void Describe(Engine::Type<MaskSpriteOld>& type);

 private:
  void UpdateMaskTex() override { UpdateTex(); }
  void UpdateTex();
};

}  // namespace Presentation
