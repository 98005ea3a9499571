/*
 * Adjusts layer, scale, drawing order and masking of a two-level sprite tree. Each operation first
 * looks up the child "sprite", so an incomplete tree throws before anything is changed.
 * Descendants below its direct children are not visited.
 */
#include "presentation/sprites/sprite_ui.h"

#include "engine/reflect/type.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layers.h"
#include "presentation/sprites/mask_sprite_old.h"

namespace Presentation {
namespace {

using Engine::Transform;

Engine::SpriteRenderer& RendererOf(const Transform& transform) {
  return Engine::Require(transform.GetComponent<Engine::SpriteRenderer>(), "a sprite renderer");
}

// Adds as double, so that an order near the top of the int range does not overflow before ToInt.
int OrderAfter(int order, int steps) { return Engine::Mathf::ToInt(static_cast<double>(order) + steps); }

}  // namespace

void SpriteUI::Describe(Engine::Type<SpriteUI>& type) {
  type.Method("SetLayer", &SpriteUI::SetLayer)
      .Method("SetScale", &SpriteUI::SetScale)
      .Method("SetOrderLayer", &SpriteUI::SetOrderLayer)
      .Method("SetMaterialsNormal", &SpriteUI::SetMaterialsNormal);
}

Transform& SpriteUI::SpriteChild() const {
  return Engine::Require(GetTransform().Find("sprite"), "the child \"sprite\"");
}

void SpriteUI::SetLayer(std::string_view layer) {
  const Transform& sprite = SpriteChild();
  // Looked up before the first write, so an unknown name leaves every object on its old layer.
  const int number = Engine::Layers::Find(layer);
  if (number < 0) throw Engine::Error("there is no layer '{}'", layer);
  GetGameObject().SetLayer(number);
  sprite.GetGameObject().SetLayer(number);
  for (const Transform& child : sprite.Children()) child.GetGameObject().SetLayer(number);
}

void SpriteUI::SetScale(float scale) {
  SpriteChild();  // Like the other operations, it is only for a whole tree.
  GetTransform().SetLocalScale({scale, scale, 1});
}

void SpriteUI::SetOrderLayer(int layer) {
  const Transform& sprite = SpriteChild();
  // For `layer` 10, "sprite" gets 11 and each child 12, which puts the children in front of it.
  RendererOf(sprite).sortingOrder = OrderAfter(layer, 1);
  for (const Transform& child : sprite.Children()) RendererOf(child).sortingOrder = OrderAfter(layer, 2);
}

void SpriteUI::SetMaterialsNormal(bool /*isNormal*/, int inMask) {
  const auto interaction = static_cast<Engine::SpriteMaskInteraction>(inMask);
  const Transform& sprite = SpriteChild();
  RendererOf(sprite).SetSharedMaterial(nullptr);
  RendererOf(sprite).maskInteraction = interaction;
  for (const Transform& child : sprite.Children()) {
    // An old masked sprite carries its mask in its material, so clearing the material drops the
    // mask. The other children keep their material and only follow `inMask`.
    if (child.GetComponent<MaskSpriteOld>()) {
      RendererOf(child).SetSharedMaterial(nullptr);
    } else {
      RendererOf(child).maskInteraction = interaction;
    }
  }
}

}  // namespace Presentation
