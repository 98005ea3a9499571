/*
 * Paints fog tiles into two alpha textures that Prepare must make first, and uploads them in a
 * separate step so that many paints can share one upload.
 */
#include "worldmap/fog/fog_masks.h"

#include "engine/render/texture.h"

namespace WorldMap {

using Engine::Texture2D;

void FogMasks::Prepare(int mapSize, bool allClear) {
  const int side = mapSize * ScaleSize;
  AllFogClear = allClear;
  for (std::shared_ptr<Texture2D>* mask : {&LodMask, &LodMaskAlpha}) {
    // A change of size drops the old texture even while all is clear; one of the right size is
    // kept with its old texels.
    if (*mask && (*mask)->Width() != side) mask->reset();
    if (*mask || allClear) continue;
    *mask = std::make_shared<Texture2D>(side, side, Engine::TextureFormat::Alpha8);
    (*mask)->wrapMode = Engine::TextureWrapMode::Clamp;
  }
}

void FogMasks::SetPixel(Texture2D* tex, int x, int y, Engine::Color color, bool apply) {
  if (AllFogClear || !tex || x < 0 || y < 0 || x >= tex->Width() / ScaleSize || y >= tex->Height() / ScaleSize) return;
  for (int row = 0; row < ScaleSize; ++row) {
    for (int column = 0; column < ScaleSize; ++column)
      tex->SetPixel(x * ScaleSize + column, y * ScaleSize + row, color);
  }
  if (apply) IsApplyMask = true;
}

void FogMasks::PaintTile(int x, int y, bool fogged, bool apply) {
  SetPixel(LodMask.get(), x, y, MaskColor, apply);
  SetPixel(LodMaskAlpha.get(), x, y, fogged ? MaskHas : MaskClear, apply);
}

void FogMasks::Upload() const {
  if (AllFogClear || !LodMask) return;
  LodMask->Apply();
  LodMaskAlpha->Apply();
}

void FogMasks::UploadIfMarked() {
  // An early return leaves the mark set, so the upload is put off and not lost.
  if (!IsApplyMask || AllFogClear || !LodMask) return;
  IsApplyMask = false;
  Upload();
}

}  // namespace WorldMap
