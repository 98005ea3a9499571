// The two textures through which the fog's shaders see the fog tiles.
#pragma once

#include <memory>

#include "engine/math/color.h"

namespace Engine {
class Texture2D;
}

namespace WorldMap {

/// Only the alpha of a paint is kept. A tile is `ScaleSize` texels a side; its x is the column and its y the row.
struct FogMasks {
  static constexpr int ScaleSize = 2;
  static constexpr Engine::Color MaskClear{1, 1, 1, 0};
  static constexpr Engine::Color MaskHas{1, 1, 1, 0.5f};
  static constexpr Engine::Color MaskColor{1, 1, 1, 0};

  /// For a newly installed bit map. Textures of the right size are kept, and none are made while `allClear`.
  void Prepare(int mapSize, bool allClear);

  /// With `apply` the frame step uploads the paint; without, the caller does.
  void SetPixel(Engine::Texture2D* tex, int x, int y, Engine::Color color, bool apply);
  /// Paints a tile in both textures, with no highlight.
  void PaintTile(int x, int y, bool fogged, bool apply);
  void Upload() const;
  void UploadIfMarked();

  std::shared_ptr<Engine::Texture2D> LodMask;       // The highlight: "_MaskTex".
  std::shared_ptr<Engine::Texture2D> LodMaskAlpha;  // The density: "_MaskTexAlpha".
  bool IsApplyMask = false;
  /// The installed bit map had no fog, and nothing is painted until the next is installed, even if tiles are closed.
  bool AllFogClear = false;
};

}  // namespace WorldMap
