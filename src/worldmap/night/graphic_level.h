// The graphics levels at which the map affords glow planes and rain.
#pragma once

#include "framework/utils/core_utils.h"

namespace WorldMap {

inline bool AffordsAmbience() {
  using Level = Tolvane::CoreUtils::GraphicLevel;
  const Level level = Tolvane::CoreUtils::GetGraphicLevel();
  return level == Level::MEDIUM || level == Level::HIGH;
}

}  // namespace WorldMap
