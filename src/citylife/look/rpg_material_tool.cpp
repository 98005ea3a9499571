/*
 * Publishes the component's fields and its three empty methods, so that content and scripts which
 * name them still find them.
 */
#include "citylife/look/rpg_material_tool.h"

#include "engine/reflect/type.h"

namespace CityLife {

void RpgMaterialTool::Describe(Engine::Type<RpgMaterialTool>& type) {
  using Engine::kVisibleToLua;
  // The four defaults belong to p1 to p4, so a script needs to pass only the material's name.
  type.Field("currEffectName", &RpgMaterialTool::currEffectName, kVisibleToLua)
      .Field("p1", &RpgMaterialTool::p1, kVisibleToLua)
      .Field("p2", &RpgMaterialTool::p2, kVisibleToLua)
      .Field("p3", &RpgMaterialTool::p3, kVisibleToLua)
      .Field("p4", &RpgMaterialTool::p4, kVisibleToLua)
      .Field("isRest", &RpgMaterialTool::isRest, kVisibleToLua)
      .Field("isAddTest", &RpgMaterialTool::isAddTest, kVisibleToLua)
      .Method("AddMaterial", &RpgMaterialTool::AddMaterial, {"0", "0", "0", "0"})
      .Method("RestMaterial", &RpgMaterialTool::RestMaterial)
      .Method("DestroyMaterial", &RpgMaterialTool::DestroyMaterial);
}

}  // namespace CityLife
