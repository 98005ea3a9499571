// The level-of-detail hub: holds the zoom scalar dxf (view distance times field of view) and tells its listeners.
#pragma once

#include "framework/singleton/scene_singleton.h"
#include "worldmap/lod/handler_list.h"

namespace Engine {
class Camera;
}

namespace WorldMap {

class LevelDetailManager : public Tolvane::SceneSingleton<LevelDetailManager> {
 public:
  static void Describe(Engine::Type<LevelDetailManager>& type);

  /// Does nothing when an equal handler is registered.
  void AddHandler(const HandlerList::Handler& handler) { _handlers.Add(handler); }
  void RemoveHandler(const HandlerList::Handler& handler) { _handlers.Remove(handler); }
  /// The same for a native listener, which costs no allocation; it is called in turn with the handlers.
  void AddListener(LevelDetailBase& listener) { _handlers.Add(listener); }
  void RemoveListener(LevelDetailBase& listener) { _handlers.Remove(listener); }
  /// Calls the handlers in order of registration. One that fails ends the round, and its failure reaches the caller.
  void Dispath() { _handlers.CallAll(); }

  /// Dispatches whether or not the value changed.
  void UpdateLodDistance(const Engine::Camera& camera, float dist);
  float GetLodDistance() const { return m_lod_Distance; }
  /// As it stood at the end of the last frame.
  float GetPreviousLodDistance() const { return m_previous_lod_Distance; }

  /// Listeners are not told, and count themselves as registered until they are despawned.
  void Clear();

  void LateUpdate() override { m_previous_lod_Distance = m_lod_Distance; }

 private:
  HandlerList _handlers;
  float m_previous_lod_Distance = 0;
  float m_lod_Distance = 0;
};

/// `ClientUtils.lodManager`: made on first use, and kept across scene loads.
LevelDetailManager& LodManager();

}  // namespace WorldMap
