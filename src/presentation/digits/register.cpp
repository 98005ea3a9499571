/*
 * Registers the number display and its sprite sources, the interface ahead of the texture loader
 * that names it as base.
 */
#include "presentation/digits/register.h"

#include "engine/reflect/type.h"
#include "presentation/digits/sprite_number.h"

namespace Presentation {

void RegisterDigits() {
  Engine::Register<SpriteNumber, Engine::Behaviour>("SpriteNumber");
  Engine::Register<ISpriteFetcher>("ISpriteFetcher");
  Engine::Register<TextureSpriteFetcher, ISpriteFetcher>("TextureSpriteFetcher");
}

}  // namespace Presentation
