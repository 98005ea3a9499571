// Makes colliders, bodies and casts known to content and scripts, and joins the fixed steps.
#pragma once

namespace Engine {

void RegisterPhysics();

}  // namespace Engine
