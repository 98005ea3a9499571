/*
 * Hands the indicator components, their value type and the shape enum to the engine's reflection,
 * under the names by which content and scripts find them.
 */
#include "presentation/indicators/register.h"

#include "engine/reflect/type.h"
#include "presentation/indicators/draw_tool.h"
#include "presentation/indicators/dynamic_line.h"
#include "presentation/indicators/indicator_parts.h"
#include "presentation/indicators/skill_area_tool.h"

namespace Presentation {

void RegisterIndicators() {
  Engine::Register<SkillAreaTool, Engine::Behaviour>("SkillAreaTool");
  Engine::Register<DrawTool, Engine::Behaviour>("DrawTool");
  Engine::Register<DynamicLine, Engine::Behaviour>("DynamicLine");
  Engine::Register<Cone, Engine::Behaviour>("Cone");
  Engine::Register<Projector_Scale, Engine::Behaviour>("Projector_Scale");
  Engine::Register<Projector_Sector_Scale, Engine::Behaviour>("Projector_Sector_Scale");
  Engine::Register<Projector_Rotate, Engine::Behaviour>("Projector_Rotate");
  Engine::Register<LinearDistort, Engine::Behaviour>("LinearDistort");
  // Normalize is plain shared data with no Update, so it is registered without Behaviour as its
  // base.
  Engine::Register<Normalize>("Normalize");
  // The names are spelled out by hand: a new DrawType value needs its own pair here to be known by
  // name.
  Engine::RegisterEnum<DrawType>("DrawType", {{"DrawSectorSolid", DrawType::DrawSectorSolid},
                                              {"DrawCircleSolid", DrawType::DrawCircleSolid},
                                              {"DrawRectangleSolid", DrawType::DrawRectangleSolid}});
}

}  // namespace Presentation
