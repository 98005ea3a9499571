// Makes the small scene behaviours known to content and scripts.
#pragma once

namespace WorldMap {

void RegisterProps();

}  // namespace WorldMap
