// A sprite that is drawn through a mask texture, and whose material the night may swap.
#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/canvas_group.h"

namespace Engine {
class Material;
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Presentation {

/// The component beside a `MaskSprite` that swaps its material by day and night.
class ILightChanger {
 public:
  virtual ~ILightChanger() = default;
  virtual void SetCanChangeLight(bool canChange) = 0;
};

/// The mask goes into "_Mask" of the renderer's property block, on the first frame and after each swap of material.
class MaskSprite : public Engine::Behaviour, public Engine::ICanvasGroupListener {
 public:
  static void Describe(Engine::Type<MaskSprite>& type);

  void Start() override;
  void OnDestroy() override;
  void OnCanvasGroupChanged() override;

  /// In the property block.
  void SetColor(std::string_view property_name, Engine::Color color);
  /// On the renderer's own copy of its material.
  void SetFloat(std::string_view property_name, float f);
  /// Loads the material, and calls back once it is on. A load that fails, or that a later one replaces, does neither.
  void UpdatedMaterial(const std::string& mat_path, Engine::Callback<void()> callback);
  void SetCanChangeLight(bool canChangeLight);
  void UpdateMaskTex();

  std::shared_ptr<Engine::Sprite> m_mask_sprite;

 private:
  Engine::SpriteRenderer& GetRenderer();

  Engine::Ref<Engine::SpriteRenderer> m_renderer;
  Engine::Ref<Engine::CanvasGroup> m_canvas_group;
  std::shared_ptr<Engine::Sprite> m_nowSprite;  // The mask that was last applied.
  float m_org_sprite_alpha = 1;
  bool m_has_inited = false;
  int64_t m_matRIID = 0;
};

}  // namespace Presentation
