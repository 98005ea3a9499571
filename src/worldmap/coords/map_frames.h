// The sizes of the grids that lie over the map. All start at the world's origin.
#pragma once

#include "engine/math/vector.h"
#include "framework/utils/pos2.h"

namespace WorldMap {

using Framework::Pos2;

/// World units a side of a map tile, and tiles a side of the map.
constexpr float kTileWidth = 180;
constexpr int kMapTiles = 40;
constexpr float kMapSide = kTileWidth * kMapTiles;

/// World units a side of a fog tile, and fog tiles a side of the map.
constexpr int TIlE_BASE_SIZE = 18;
constexpr int kFogTiles = 400;

/// The tag on the map's resource handles.
constexpr int kMapApplicant = 5;

constexpr Engine::Vector2 ToVector(Pos2 cell) { return {static_cast<float>(cell.x), static_cast<float>(cell.y)}; }

}  // namespace WorldMap
