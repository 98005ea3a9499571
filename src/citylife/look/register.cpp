/*
 * Registers the two look components under their class names, each with the engine's plain
 * behaviour as its base.
 */
#include "citylife/look/register.h"

#include "citylife/look/rpg_map_setting.h"
#include "citylife/look/rpg_material_tool.h"
#include "engine/reflect/type.h"

namespace CityLife {

void RegisterLook() {
  Engine::Register<RPGMapSetting, Engine::Behaviour>("RPGMapSetting");
  Engine::Register<RpgMaterialTool, Engine::Behaviour>("RpgMaterialTool");
}

}  // namespace CityLife
