// The settings asset "PlayerSettings", which the packer writes: what came with the application.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace Ostrel {

struct PlayerSettings : Engine::Asset {
  std::vector<std::string> assets;     // the files in the package's content folder
  std::vector<std::string> manifests;  // the names of the built-in manifests
};

}  // namespace Ostrel
