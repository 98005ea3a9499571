// A sprite that is drawn through a mask texture, and whose material the night may swap.
#pragma once

#include <memory>
#include <string>

#include "presentation/sprites/masked_sprite_base.h"

namespace Presentation {

/// The component beside a `MaskSprite` that swaps its material by day and night.
class ILightChanger {
 public:
  virtual ~ILightChanger() = default;
  virtual void SetCanChangeLight(bool canChange) = 0;
};

/// The mask goes into "_Mask" of the renderer's property block, on the first frame and after each swap of material.
class MaskSprite : public MaskedSpriteBase {
 public:
  static void Describe(Engine::Type<MaskSprite>& type);

  void OnDestroy() override;

  /// On the renderer's own copy of its material.
  void SetFloat(std::string_view property_name, float f);
  /// Loads the material, and calls back once it is on. A load that fails, or that a later one replaces, does neither.
  void UpdatedMaterial(const std::string& mat_path, Engine::Callback<void()> callback);
  void SetCanChangeLight(bool canChangeLight);
  void UpdateMaskTex() override;

 private:
  std::shared_ptr<Engine::Sprite> m_nowSprite;  // The mask that was last applied.
  int64_t m_matRIID = 0;
};

}  // namespace Presentation
