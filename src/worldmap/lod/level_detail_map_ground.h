// Gives a piece of ground the material of the current level: its object's name + "_mat", "_lod1" or "_lod2".
#pragma once

#include <cstdint>
#include <string_view>

#include "worldmap/lod/level_detail_base.h"

namespace Tolvane {
class ResourceItem;
}

namespace WorldMap {

class LevelDetailMapGround : public LevelDetailBase {
 public:
  static constexpr std::string_view ROOT = "Assets/Arts/land/Material/";

  void UpdateLod() override;
  void OnSpawn() override;
  void OnDestroy() override;

 private:
  void LoadMaterial();
  /// Of several loads that overlap, the last to arrive wins.
  void ApplyMaterial(const Tolvane::ResourceItem& item);

  int64_t curMatAsset = 0;
};

}  // namespace WorldMap
