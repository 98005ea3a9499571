#include "presentation/sprites/register.h"

#include "engine/reflect/type.h"
#include "presentation/sprites/mask_sprite.h"
#include "presentation/sprites/mat_ping_pong.h"

namespace Presentation {

void RegisterSprites() {
  Engine::Register<MaskSprite, Engine::Behaviour>("MaskSprite");
  Engine::Register<MatPingPong, Engine::Behaviour>("MatPingPong");
}

}  // namespace Presentation
