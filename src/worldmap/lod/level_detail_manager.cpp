/*
 * Holds the single zoom measure that listeners compare with their thresholds, and calls them when
 * it is set.
 */
#include "worldmap/lod/level_detail_manager.h"

#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "framework/utils/client_utils.h"

namespace WorldMap {

void LevelDetailManager::Describe(Engine::Type<LevelDetailManager>& type) {
  SceneSingleton::Describe(type);
  type.Method("AddHandler", &LevelDetailManager::AddHandler)
      .Method("RemoveHandler", &LevelDetailManager::RemoveHandler)
      .Method("Dispath", &LevelDetailManager::Dispath)
      .Method("UpdateLodDistance", &LevelDetailManager::UpdateLodDistance)
      .Method("GetLodDistance", &LevelDetailManager::GetLodDistance)
      .Method("GetPreviousLodDistance", &LevelDetailManager::GetPreviousLodDistance)
      .Method("LateUpdate", &LevelDetailManager::LateUpdate)
      .Method("Clear", &LevelDetailManager::Clear);
}

void LevelDetailManager::UpdateLodDistance(const Engine::Camera& camera, float dist) {
  // A field of view of 30 at distance 10 gives 300, so narrowing the view counts like moving
  // closer. It is set before the dispatch because listeners read it while being called.
  m_lod_Distance = camera.fieldOfView * dist;
  Dispath();
}

void LevelDetailManager::Clear() {
  _handlers.Clear();
  // With both distances at 0, `IsLodChanged` sees no crossing until a new distance is set.
  m_previous_lod_Distance = 0;
  m_lod_Distance = 0;
}

LevelDetailManager& LodManager() { return *Client::ClientUtils::PersistentManager<LevelDetailManager>(); }

}  // namespace WorldMap
