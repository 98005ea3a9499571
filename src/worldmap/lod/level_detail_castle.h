// Listeners that scale the decluttered icons of a castle or a deposit.
#pragma once

#include "engine/math/curve.h"
#include "worldmap/lod/level_detail_base.h"

namespace WorldMap {

class GridCollideMgr;

/// Needs a `GridCollideMgr` on its object.
class LevelDetailCastle : public LevelDetailBase {
 public:
  static void Describe(Engine::Type<LevelDetailCastle>& type);

  /// Multiplies the limit, and does not replace it.
  void SetMaxScale(float factor) { m_max_scale *= factor; }
  /// Before the limit.
  float GetCurrentCityScale() const;
  void ForceUpdateScale() const { ApplyScale(true); }

  void UpdateLod() override { ApplyScale(false); }
  void OnCreate() override;

  Engine::AnimationCurve m_scale_curve;
  float m_max_scale = 7;

 protected:
  GridCollideMgr& Icons() const;

 private:
  void ApplyScale(bool forced) const;

  Engine::Ref<GridCollideMgr> m_tile_collide;
  Engine::AnimationCurve m_ui_scale_curve;
};

/// A castle with a ground object for the nearest level, whose icons can fade.
class LevelDetailDeposit : public LevelDetailCastle {
 public:
  static void Describe(Engine::Type<LevelDetailDeposit>& type);

  /// Despite its name, takes the icons' alpha from 1 to 0.
  void FadeIn() { m_is_fade_in = true; }

  void UpdateLod() override;
  void OnSpawn() override;
  void OnDespawn() override;
  void Update() override;

  float m_fade_in_time = 2;
  Engine::Ref<Engine::GameObject> m_ground_object;

 private:
  void UpdateGroundObject() const;
  void EndFade(float alpha);

  float m_fade_in_timer = 0;
  bool m_is_fade_in = false;
};

}  // namespace WorldMap
