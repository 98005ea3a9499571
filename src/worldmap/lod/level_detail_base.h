// The base of every listener of the level-of-detail hub.
#pragma once

#include <optional>
#include <vector>

#include "content/resources/pool_item.h"
#include "engine/scene/behaviour.h"

namespace WorldMap {

/// Listens from its first frame or its spawn until it is despawned or destroyed, and while inactive too. A subclass
/// that overrides one of the hooks below calls this class's.
class LevelDetailBase : public Engine::Behaviour, public Tolvane::IPoolItem {
 public:
  static void Describe(Engine::Type<LevelDetailBase>& type);

  virtual int GetCurrentLodLevel() const;
  virtual int GetPreviousLodLevel() const;
  /// Whether the zoom has crossed a threshold, the last included, since the end of the last frame.
  bool IsLodChanged() const;
  /// Called on every zoom change, and on enabling once the map is loaded.
  virtual void UpdateLod() {}

  void OnSpawn() override;
  void OnDespawn() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  /// Ascending dxf; level i ends at entry i, except for the last, which has no end. With no array the level is 0, and
  /// with an empty one -1.
  std::optional<std::vector<float>> m_lod_array;

 protected:
  int LevelOf(float dxf) const;

 private:
  friend class HandlerList;

  void Register();
  void Unregister();

  bool m_has_registered = false;  // stays set through the hub's `Clear`, until despawned
  int m_handler_slot = -1;        // in the hub's list; kept by `HandlerList`
};

}  // namespace WorldMap
