/*
 * Turns zoom changes into level changes for the map as a whole. When the hub calls `UpdateLod` and
 * a threshold was crossed, the piece widths go to the map, the blur plane is set, and the
 * subscribers are told the previous and the current level. The two component references are looked
 * up on first use and then kept.
 */
#include "worldmap/lod/level_detail_camera.h"

#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "worldmap/camera/world_camera.h"
#include "worldmap/lod/level_detail_manager.h"
#include "worldmap/streaming/map_manager.h"

namespace WorldMap {

void LevelDetailCamera::Describe(Engine::Type<LevelDetailCamera>& type) {
  using Self = LevelDetailCamera;
  type.Field("m_map_piece_width_curve", &Self::m_map_piece_width_curve, Engine::kVisibleToLua)
      .Field("m_map_piece_plane_width_curve", &Self::m_map_piece_plane_width_curve, Engine::kVisibleToLua)
      .Field("m_current_lod_distance", &Self::m_current_lod_distance, Engine::kVisibleToLua)
      .Field("m_dark_corner_obj", &Self::m_dark_corner_obj, Engine::kVisibleToLua)
      .Field("m_blur_plane", &Self::m_blur_plane, Engine::kVisibleToLua)
      .Field("m_camera_nearClipPlane_curve", &Self::m_camera_nearClipPlane_curve, Engine::kVisibleToLua)
      .Field("m_camera_farClipPlane_curve", &Self::m_camera_farClipPlane_curve, Engine::kVisibleToLua)
      .Property("m_mainCamera", &Self::m_mainCamera)
      .Property("worldCamera", &Self::worldCamera)
      .StaticProperty("instance", &instance)
      .Method("AddLodChange", &Self::AddLodChange)
      .Method("RemoveLodChange", &Self::RemoveLodChange)
      .Method("GetCurrentLodLevel", &Self::GetCurrentLodLevel)
      .Method("GetLodLevelByDxf", &Self::GetLodLevelByDxf)
      .Method("GetMapPieceWidth", &Self::GetMapPieceWidth)
      .Method("UpdateMapPieceWidth", &Self::UpdateMapPieceWidth)
      .Method("UpdateCameraClipPlane", &Self::UpdateCameraClipPlane)
      .Static("ReadLodArrayFromGameDataS", &ReadLodArrayFromGameDataS);
}

int LevelDetailCamera::MapLevel() { return Engine::Require(instance, "the LevelDetailCamera").GetCurrentLodLevel(); }

float LevelDetailCamera::GetMapPieceWidth() const {
  return m_map_piece_width_curve.Evaluate(LodManager().GetLodDistance());
}

void LevelDetailCamera::UpdateMapPieceWidth() const {
  const float planeWidth = m_map_piece_plane_width_curve.Evaluate(LodManager().GetLodDistance());
  // Both widths come from the same distance and are rounded before the map gets them.
  TheMap().UpdatePieceWidth(Engine::Mathf::Round(GetMapPieceWidth()), Engine::Mathf::Round(planeWidth));
}

Engine::Ref<Engine::Camera> LevelDetailCamera::m_mainCamera() {
  // Looked up again if the kept reference no longer holds.
  if (!m_camera) m_camera = GetComponent<Engine::Camera>();
  return m_camera;
}

Engine::Ref<Client::WorldCamera> LevelDetailCamera::worldCamera() {
  if (!m_worldCamera) m_worldCamera = GetComponent<Client::WorldCamera>();
  return m_worldCamera;
}

void LevelDetailCamera::UpdateLod() {
  // Zooming within a level stops here, so the map gets new widths only at a crossing, though the
  // curves are read at the exact distance.
  if (!IsLodChanged()) return;
  const int previous = GetPreviousLodLevel();
  const int current = GetCurrentLodLevel();
  UpdateMapPieceWidth();
  ShowBlurPlane(previous, current);
  // Called last, so that subscribers find the new widths already handed over. The two levels can
  // be equal: with thresholds 10, 20 and 30, going from 25 to 35 crosses the last one and reports
  // 2 and 2.
  m_lodChange(previous, current);
}

void LevelDetailCamera::ShowBlurPlane(int previous, int current) const {
  // Arriving at level 2 from a neighbour leaves the plane as it was, while a jump from 0 to 2
  // shows it.
  const bool stepsOntoLevel2 = current == 2 && (previous == 1 || previous == 3);
  // Only the single step down to level 0 hides it: a jump from further out leaves it showing.
  if (m_blur_plane && !stepsOntoLevel2) m_blur_plane->SetActive(current != 0 || previous != 1);
}

}  // namespace WorldMap
