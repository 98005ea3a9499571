/*
 * Scales an object's icons by a curve over the zoom distance, up to a limit; a deposit adds a
 * ground object and a timed fade. Scale and alpha both go through the `GridCollideMgr` that
 * `OnCreate` finds, so it must run first.
 */
#include "worldmap/lod/level_detail_castle.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/reflect/type.h"
#include "framework/utils/common.h"
#include "worldmap/declutter/grid_collide_mgr.h"

namespace WorldMap {

void LevelDetailCastle::Describe(Engine::Type<LevelDetailCastle>& type) {
  type.Field("m_scale_curve", &LevelDetailCastle::m_scale_curve, Engine::kVisibleToLua)
      .Field("m_ui_scale_curve", &LevelDetailCastle::m_ui_scale_curve, Engine::kVisibleToLua)
      .Field("m_max_scale", &LevelDetailCastle::m_max_scale, Engine::kVisibleToLua)
      .Static("SetMaxScaleS", [](LevelDetailCastle& castle, float factor) { castle.SetMaxScale(factor); })
      .Static("GetCurrentCityScaleS", [](const LevelDetailCastle& castle) { return castle.GetCurrentCityScale(); })
      .Static("ForceUpdateScaleS", [](const LevelDetailCastle& castle) { castle.ForceUpdateScale(); });
}

void LevelDetailCastle::OnCreate() { m_tile_collide = GetComponent<GridCollideMgr>(); }

GridCollideMgr& LevelDetailCastle::Icons() const {
  return Engine::Require(m_tile_collide, "the castle's GridCollideMgr");
}

float LevelDetailCastle::GetCurrentCityScale() const {
  return m_scale_curve.Evaluate(Client::Common::GetLodDistance());
}

void LevelDetailCastle::ApplyScale(bool forced) const {
  // With a limit of 7, a curve value of 9 gives 7 and one of -1 gives 0. The limit is applied
  // last, so it wins even if a factor made it negative.
  Icons().SetScale(std::min(std::max(GetCurrentCityScale(), 0.0f), m_max_scale), forced);
}

void LevelDetailDeposit::Describe(Engine::Type<LevelDetailDeposit>& type) {
  type.Field("m_fade_in_time", &LevelDetailDeposit::m_fade_in_time)
      .Field("m_ground_object", &LevelDetailDeposit::m_ground_object)
      .Method("FadeIn", &LevelDetailDeposit::FadeIn);
}

void LevelDetailDeposit::UpdateLod() {
  // The ground object changes only at a crossing, but the scale follows every zoom change.
  if (IsLodChanged()) UpdateGroundObject();
  LevelDetailCastle::UpdateLod();
}

void LevelDetailDeposit::OnSpawn() {
  // The zoom may have changed while the object was in the pool, and `UpdateLod` would wait for the
  // next crossing.
  UpdateGroundObject();
  LevelDetailCastle::OnSpawn();
}

void LevelDetailDeposit::OnDespawn() {
  // Cuts off a running fade and restores full alpha, so that the next spawn does not start faded.
  EndFade(1);
  LevelDetailCastle::OnDespawn();
}

void LevelDetailDeposit::Update() {
  if (!m_is_fade_in) return;
  m_fade_in_timer += Engine::Time::Delta();
  // Tested before the division, so a fade time of 0 ends at once. With 2 seconds, 0.5 seconds in
  // gives an alpha of 0.75.
  if (m_fade_in_timer >= m_fade_in_time) {
    EndFade(0);
  } else {
    Icons().SetTargetAlpha(1 - m_fade_in_timer / m_fade_in_time);
  }
}

void LevelDetailDeposit::UpdateGroundObject() const {
  const int level = GetCurrentLodLevel();
  // Beyond level 1 the object stays as it was.
  if (m_ground_object && (level == 0 || level == 1)) m_ground_object->SetActive(level == 0);
}

void LevelDetailDeposit::EndFade(float alpha) {
  m_fade_in_timer = 0;
  m_is_fade_in = false;
  Icons().SetTargetAlpha(alpha);
}

}  // namespace WorldMap
