/*
 * Animates the fog: FadeGroup pulses a highlighted square of tiles, through mask pixels at the
 * high level and object tints at the low one, while FadeTile thins the fog of opened tiles over a
 * set time. Both write into shared masks.
 */
#include "worldmap/fog/fog_fades.h"

#include <algorithm>
#include <cmath>

#include "engine/base/time.h"
#include "engine/render/texture.h"
#include "worldmap/fog/fog_grid.h"
#include "worldmap/fog/fog_masks.h"
#include "worldmap/fog/fog_tile_objects.h"

namespace WorldMap {
namespace {

using Engine::Color;

constexpr float kHighSwing = 1.5f;
constexpr float kDensityPerSwing = 0.08f;
constexpr float kLowBrightest = 1.2f;

}  // namespace

void FadeGroup::UpdateHighLevel(const FogGrid& grid, FogMasks& masks) {
  if (masks.AllFogClear) return;
  // The shader reads the highlight as a count of steps toward the explore tint.
  float steps = 0;
  if (fadeType == FADE_TYPE_EXPLORE) {
    curColor = curColor + diffColor * fadeRateHigh;
    // Undoes the tinting above: after the first rising frame this is 1, stored as an alpha of
    // 1/255.
    steps = Engine::Mathf::Round((curColor.r - 1) / diffColor.r / std::abs(fadeRateHigh));
  }
  const Color highlight = Color::White().WithAlpha(steps / 255);

  hightColor += fadeRateHigh * kDensityPerSwing;
  curColor.a = hightColor;
  fadeTimeHigh += fadeRateHigh;
  // At 0.08 a frame the 19th frame reaches 1.52 and turns the pulse round.
  if (fadeTimeHigh >= kHighSwing || fadeTimeHigh <= 0) fadeRateHigh = -fadeRateHigh;

  grid.ForEachTile(tileX, tileY, groupSize, [&](int x, int y) {
    if (!grid.HasFogAt(x, y, true)) return;
    masks.SetPixel(masks.LodMask.get(), x, y, highlight, false);
    masks.SetPixel(masks.LodMaskAlpha.get(), x, y, curColor, false);
  });
  masks.Upload();
}

void FadeGroup::UpdateLowLevel(const FogGrid& grid) const {
  const Color tint = fadeType == FADE_TYPE_EXPLORE ? exploreSelected : Color::White();
  grid.ForEachTile(tileX, tileY, groupSize, [&](int x, int y) {
    if (grid.HasFogAt(x, y, true)) FogTileObjects::Get().SetFogTileColor(x, y, tint, fadeTimeLow);
  });
}

// The pulse is static, so it is stepped apart from UpdateLowLevel; stepping it there would speed
// it up with each further group.
void FadeGroup::StepLowLevelPulse() {
  fadeTimeLow += fadeRateLow;
  if (fadeTimeLow >= kLowBrightest || fadeTimeLow <= 1) fadeRateLow = -fadeRateLow;
}

// The time must be above zero, because Update divides by it.
FadeTile::FadeTile(std::vector<Pos2> tiles, float seconds)
    : m_tiles(std::move(tiles)), m_fStartTime(Engine::Time::Real()), m_fFadeTime(seconds) {}

void FadeTile::Update(FogMasks& masks) {
  const auto elapsed = static_cast<float>(Engine::Time::Real() - m_fStartTime);
  // The update that sets this also writes zero density, since elapsed time is capped below.
  // Halfway through, the density is half of MaskHas.
  m_bWillDelete = elapsed > m_fFadeTime;
  const Color density =
      FogMasks::MaskHas.WithAlpha((1 - std::min(elapsed, m_fFadeTime) / m_fFadeTime) * FogMasks::MaskHas.a);
  for (const Pos2 tile : m_tiles) masks.SetPixel(masks.LodMaskAlpha.get(), tile.x, tile.y, density, false);
  if (masks.LodMaskAlpha) masks.LodMaskAlpha->Apply();
}

}  // namespace WorldMap
