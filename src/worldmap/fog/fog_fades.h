// The fog's animations: a highlighted group that pulses, and opened tiles whose fog thins away.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "worldmap/coords/map_frames.h"

namespace WorldMap {

class FogGrid;
struct FogMasks;

constexpr int FADE_TYPE_NULL = 0;
constexpr int FADE_TYPE_CLICK = 1;
constexpr int FADE_TYPE_EXPLORE = 2;
constexpr Engine::Color exploreSelected{0.7372549f, 0.95686275f, 1, 0.8f};

/// It pulses by the frame, not by the clock.
struct FadeGroup {
  /// Paints the group's fogged tiles into the masks.
  void UpdateHighLevel(const FogGrid& grid, FogMasks& masks);
  /// Tints their objects.
  void UpdateLowLevel(const FogGrid& grid) const;
  /// At the low level all groups pulse together.
  static void StepLowLevelPulse();
  /// A pulse has nothing to reset.
  void ResetFade() const {}

  int fadeType = FADE_TYPE_NULL;
  int tileX = 0;
  int tileY = 0;
  int groupSize = 0;

  float fadeTimeHigh = 0;
  float fadeRateHigh = 0.08f;
  float hightColor = 0.5f;
  Engine::Color curColor = Engine::Color::White();
  static constexpr Engine::Color diffColor = exploreSelected - Engine::Color::White();

  static inline float fadeTimeLow = 1;
  static inline float fadeRateLow = 0.012f;
};

/// It runs on real time.
class FadeTile {
 public:
  FadeTile(std::vector<Pos2> tiles, float seconds);

  void Update(FogMasks& masks);
  bool WilllDelete() const { return m_bWillDelete; }

 private:
  std::vector<Pos2> m_tiles;
  double m_fStartTime;
  float m_fFadeTime;
  bool m_bWillDelete = false;
};

}  // namespace WorldMap
