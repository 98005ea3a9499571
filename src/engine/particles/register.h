// Makes particle systems known to content and scripts.
#pragma once

namespace Engine {

void RegisterParticles();

}  // namespace Engine
