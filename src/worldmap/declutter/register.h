// Makes the icon declutter known to content and scripts.
#pragma once

namespace WorldMap {

void RegisterDeclutter();

}  // namespace WorldMap
