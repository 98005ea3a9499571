// The objects that stand for single fog tiles at the near levels, and the pool that they are parked in.
#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/ordered_map.h"
#include "engine/math/color.h"
#include "engine/scene/game_object.h"

namespace Engine {
class MeshRenderer;
}

namespace WorldMap {

class FogTileObjects {
 public:
  using Action = Engine::Callback<void(Engine::Ref<Engine::GameObject>)>;

  /// The fog's one set.
  static FogTileObjects& Get();

  /// Calls `action` with the tile's object, which it is to place, or with none when "fog_tile" cannot be loaded.
  /// An object that the tile had is parked.
  void CreateFogAt(int tileX, int tileY, const Action& action);
  void ReleaseFogAt(int tileX, int tileY);
  /// Parks every object.
  void ClearFogMap();
  /// Gives every object, parked or not, back to the resource manager.
  void ClearAllFogTileCache();
  /// What is still loading goes back when it arrives, and its action gets none.
  void AbandonLoads() { ++m_generation; }

  /// Tints the tile's object, if it has one, with `color` times `fadeTime`.
  void SetFogTileColor(int x, int y, Engine::Color color, float fadeTime) const;
  static void ResetFadeObject(Engine::Ref<Engine::MeshRenderer> render);

  Engine::Ref<Engine::Transform> LowLevelFogTrans;

 private:
  struct FogTileCache {
    Engine::Ref<Engine::GameObject> go;
    Engine::Ref<Engine::MeshRenderer> render;
  };

  void Show(const FogTileCache& entry, int tileX, int tileY, const Action& action);
  void Park(const FogTileCache& entry);

  Engine::OrderedMap<std::string, FogTileCache> FogTileMap;
  std::vector<FogTileCache> FogTileBuffer;
  int64_t m_generation = 0;
};

}  // namespace WorldMap
