/*
 * Publishes the scatter tool as a behaviour under its bare class name.
 */
#include "worldmap/scatter/register.h"

#include "engine/reflect/type.h"
#include "worldmap/scatter/gizmos_tool.h"

namespace WorldMap {

void RegisterScatter() { Engine::Register<GizmosTool, Engine::Behaviour>("GizmosTool"); }

}  // namespace WorldMap
