/*
 * Registers the sprite components under the names given as strings, each with its base class as
 * the second template argument.
 */
#include "presentation/sprites/register.h"

#include "engine/reflect/type.h"
#include "presentation/sprites/color_setters.h"
#include "presentation/sprites/mask_sprite.h"
#include "presentation/sprites/mask_sprite_old.h"
#include "presentation/sprites/mat_ping_pong.h"
#include "presentation/sprites/sprite_ui.h"

namespace Presentation {

void RegisterSprites() {
  // Comes ahead of the two masked sprites that name it as their base, and brings them the shared
  // `m_mask_sprite` and SetColor.
  Engine::Register<MaskedSpriteBase, Engine::Behaviour>("MaskedSpriteBase");
  Engine::Register<MaskSprite, MaskedSpriteBase>("MaskSprite");
  Engine::Register<MaskSpriteOld, MaskedSpriteBase>("MaskSpriteOld");
  Engine::Register<SpriteUI, Engine::Behaviour>("SpriteUI");
  Engine::Register<ChangeMaterialColor, Engine::Behaviour>("ChangeMaterialColor");
  Engine::Register<ChangeSpriteColor, Engine::Behaviour>("ChangeSpriteColor");
  Engine::Register<MatPingPong, Engine::Behaviour>("MatPingPong");
}

}  // namespace Presentation
