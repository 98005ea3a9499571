// The fog of war: keeps the fog tiles and the masks that show them in step.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/scene/behaviour.h"
#include "worldmap/fog/fog_grid.h"

namespace WorldMap {

struct FogMasks;

/// All its state is static and outlives the component, which sits on the fog object and gives the frame step.
/// Coordinates are fog tiles. Scripts find the queries of `FogGrid` and the calls of `FogTileObjects` on this class.
class WarFogMgr : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<WarFogMgr>& type);

  static constexpr int ID_FORMATER = 100000;

  static FogGrid& Grid();
  static FogMasks& Masks();

  /// Takes a copy of the bit map. Throws when it is too short, and, unless it is all clear, with no fog object.
  static void InitFogSystem(int mapSize, std::string unlockedData, Engine::Ref<Engine::Transform> lowLevelTrans);
  /// Forgets the highlights and what is opened for the moment.
  static void Destroy();

  /// These move `FogNumber` whatever the tile was, so only a fogged tile should be opened and an open one closed.
  static void OpenFog(int x, int y);
  static void CloseFog(int x, int y);
  static void CloseGroupFog(int x, int y);
  /// Fogs the tile but leaves `FogNumber` and the connection map alone.
  static void AddFog(int x, int y);
  /// False when the tile does not read fogged.
  static bool AddTempOpenFog(int x, int y);
  static void RemoveTempOpenFog(int x, int y);
  static bool IsAllFogOpen() { return FogNumber <= 0; }
  static bool IsAllFogClear();

  /// At the high level the masks show highlights; below it the tiles' objects do.
  static void ChangeLevel(int level) { LodLevel = level; }
  static bool IsHighLevel() { return LodLevel > 1; }

  static int FadeTile2Id(int tx, int ty);
  static Pos2 FadeId2Tile(int id);
  /// An explore highlight replaces one of another type; otherwise a group that exists stays as it is.
  static bool CreateFadeGroup(int id, int type, int groupSize);
  static void RemoveFadeGroupById(int id);
  /// Only the oldest of that type.
  static void RemoveFadeGroupByType(int type);
  /// Lets the fog of tiles that were just opened thin away.
  static void CrateFadeFog(std::vector<Pos2> tiles);

  /// The nearest fogged tile outside the highlighted and the ignored groups. With none, the last fogged tile of the
  /// highlighted groups, or (0, 0). It looks at every tile: not for every frame.
  static Engine::Vector2 FindFogClosestAt(int x, int y, const std::unordered_set<int>& ignoredGroups);

  /// A failure to write is ignored.
  static void SaveDisabled(const std::string& path, std::string disabledData);
  /// Takes whatever the file holds, and answers whether that is more than `minSize` bytes.
  static bool LoadDisabled(const std::string& path, int minSize);

  /// Where a screen point's ray meets the layer "FogCollider"; zero when it does not.
  static Engine::Vector3 GetWorldHitPosition(float x, float y);

  void OnCreate() override;
  void Update() override;
  void OnDestroy() override;

  static inline int FogNumber = 0;
  static inline int LodLevel = 0;
};

}  // namespace WorldMap
