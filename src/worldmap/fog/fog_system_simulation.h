// Drives the kingdom's fog: loads the fog object, turns map clicks into exploring, and answers in world coordinates.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/base/shared.h"
#include "engine/scene/game_object.h"
#include "worldmap/coords/map_frames.h"

namespace Client {
class WorldCamera;
}

namespace WorldMap {

/// There is no fog until the fog object has arrived; then all is fogged but 7 by 7 tiles at the map's centre.
/// A world point is given as its x and z.
class FogSystemSimulation : public Engine::Shared {
 public:
  static void Describe(Engine::Type<FogSystemSimulation>& type);

  /// The first call starts to listen to the world camera and to load the fog object.
  static FogSystemSimulation& Instance();
  /// Stops listening and gives the fog object back, for good.
  void OnRemove();

  /// These two throw before the fog object has arrived.
  void SetFogBorderVisible(bool visible) const;
  void UnlocakAllFog() const;

  /// Bit i of word `id`, counted from 1, opens tile (id - 1) * 64 + i, counted row by row.
  void OpenFog(int64_t id, uint64_t flag) const;
  void RebuildConnection();
  /// Opens the group under the point when it touches the explored land, and only highlights it when it does not.
  void OnMapClick(float x, float y);
  void OnMapViewChange(float /*x*/, float /*z*/, float /*dxf*/) const {}
  /// Whether a click at this screen point would land on fog.
  bool IsClickUnlockFog(float x, float y) const;

  Pos2 Pos2Tile(float worldX, float worldY) const;
  /// The tile's south-west corner.
  Engine::Vector2 Tile2Pos(int tx, int ty) const;
  int Tile2Id(int tx, int ty) const;
  int GetFadeGroupId(float worldX, float worldY, int groupSize) const;
  int GetGroupIdByPos(float worldX, float worldY) const;
  /// The centre of the group whose corner is at the point.
  Engine::Vector3 GetGroupFogCenterPos(float worldX, float worldY, int groupSize) const;

  /// These answer for the nearest tile that is at least a group's width inside the map.
  Engine::Vector2 FindClosestAtWorldPos(float x, float y) const { return FindClosestAtWorldPos2(x, y, {}); }
  Engine::Vector2 FindClosestAtWorldPos2(float x, float y, const std::unordered_set<int>& ignoredGroups) const;
  bool HasFogAtWorldPos(float x, float y) const;
  /// The fogged tiles of the group, from its corner.
  std::vector<Pos2> GetGroupFog(float x, float y) const;

 private:
  FogSystemSimulation() = default;

  void Begin();
  void OnFogLoaded(Engine::GameObject& fog);
  Pos2 InnerTile(float x, float y) const;

  int64_t m_fogSystemRIID = 0;
  Engine::Ref<Engine::GameObject> m_fogSystem;
  Engine::Ref<Engine::Transform> m_fogBorder;
  Engine::Ref<Engine::Transform> m_highLevelFog;
  Engine::Ref<Engine::Transform> m_mountainLevelFog;
  std::array<Engine::Ref<Engine::Transform>, 9> m_fogTile;
  Engine::Ref<Client::WorldCamera> m_camera;
  int m_groupSize = 5;
  float m_kingdomOffsetX = 0;
  float m_kingdomOffsetY = 0;
  bool m_bBuildConnect = false;
  bool m_isDispose = false;
};

}  // namespace WorldMap
