/*
 * Registers three types with reflection under their own class names, and names no base type for
 * them.
 */
#include "presentation/model_view/register.h"

#include "engine/reflect/type.h"
#include "presentation/model_view/render_image.h"
#include "presentation/model_view/render_image_mgr.h"

namespace Presentation {

void RegisterModelView() {
  Engine::Register<RenderImage>("RenderImage");
  Engine::Register<RenderImageCfg>("RenderImageCfg");
  Engine::Register<RenderImageMgr>("RenderImageMgr");
}

}  // namespace Presentation
