/*
 * Turns the hub's zoom distance into a level by the object's own thresholds, and keeps the object
 * registered with the hub. Both `Start` and `OnSpawn` register, and `m_has_registered` turns the
 * second call into a no-op.
 */
#include "worldmap/lod/level_detail_base.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "framework/utils/client_utils.h"
#include "worldmap/lod/level_detail_manager.h"

namespace WorldMap {

void LevelDetailBase::Describe(Engine::Type<LevelDetailBase>& type) {
  type.Field("m_lod_array", &LevelDetailBase::m_lod_array, Engine::kVisibleToLua)
      .Method("UpdateLod", &LevelDetailBase::UpdateLod)
      .Method("OnSpawn", &LevelDetailBase::OnSpawn)
      .Method("OnDespawn", &LevelDetailBase::OnDespawn)
      .Method("OnDestroy", &LevelDetailBase::OnDestroy);
}

int LevelDetailBase::GetCurrentLodLevel() const { return LevelOf(LodManager().GetLodDistance()); }

int LevelDetailBase::GetPreviousLodLevel() const { return LevelOf(LodManager().GetPreviousLodDistance()); }

int LevelDetailBase::LevelOf(float dxf) const {
  if (!m_lod_array) return 0;
  const auto reached = std::ranges::find_if(*m_lod_array, [dxf](float threshold) { return dxf <= threshold; });
  // With thresholds 10, 20 and 30, a dxf of 20 gives level 1, as a threshold belongs to the level
  // below it. A dxf of 45 reaches none, and the minimum of 3 and 2 gives the last level, 2.
  return static_cast<int>(std::min(reached - m_lod_array->begin(), std::ssize(*m_lod_array) - 1));
}

bool LevelDetailBase::IsLodChanged() const {
  if (!m_lod_array) return false;
  const LevelDetailManager& hub = LodManager();
  const float current = hub.GetLodDistance();
  const float previous = hub.GetPreviousLodDistance();
  return std::ranges::any_of(*m_lod_array, [=](float threshold) {
    // Uses the same boundary as `LevelOf`: going from 20 to 21 crosses a threshold of 20, but from
    // 15 to 20 does not.
    return (current > threshold && previous <= threshold) || (current <= threshold && previous > threshold);
  });
}

void LevelDetailBase::OnSpawn() { Register(); }

void LevelDetailBase::OnDespawn() { Unregister(); }

void LevelDetailBase::OnEnable() {
  if (Client::ClientUtils::isMapLoadComplete) UpdateLod();
}

void LevelDetailBase::Start() { Register(); }

void LevelDetailBase::OnDestroy() { Unregister(); }

void LevelDetailBase::Register() {
  if (m_has_registered) return;
  LodManager().AddListener(*this);
  m_has_registered = true;
}

void LevelDetailBase::Unregister() {
  // Not through LodManager(), which would make a new hub while the process shuts down.
  if (const auto hub = LevelDetailManager::Existing()) hub->RemoveListener(*this);
  // Lets a pooled object register again at its next spawn.
  m_has_registered = false;
}

}  // namespace WorldMap
