// What the two kinds of masked sprite share: a mask applied on the first frame, and fading with a canvas group.
#pragma once

#include <memory>
#include <string_view>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/canvas_group.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Presentation {

class MaskedSpriteBase : public Engine::Behaviour, public Engine::ICanvasGroupListener {
 public:
  static void Describe(Engine::Type<MaskedSpriteBase>& type);

  void Start() override;
  void OnCanvasGroupChanged() override;

  /// Unlike a plain write of `m_mask_sprite`, it also takes effect after the first frame.
  void SetMask(std::shared_ptr<Engine::Sprite> mask);
  /// In the property block.
  void SetColor(std::string_view property_name, Engine::Color color);

  std::shared_ptr<Engine::Sprite> m_mask_sprite;

 protected:
  virtual void UpdateMaskTex() = 0;
  /// Throws when its object has none.
  Engine::SpriteRenderer& GetRenderer();

 private:
  Engine::Ref<Engine::SpriteRenderer> m_renderer;
  Engine::Ref<Engine::CanvasGroup> m_canvas_group;
  float m_org_sprite_alpha = 1;
  bool m_has_inited = false;
};

}  // namespace Presentation
