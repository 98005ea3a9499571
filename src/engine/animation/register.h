// Makes clips, their players, timelines and glTF models known to content and scripts.
#pragma once

namespace Engine {

void RegisterAnimation();

}  // namespace Engine
