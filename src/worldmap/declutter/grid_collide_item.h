// One icon of a group that is kept readable by a `GridCollideMgr`.
#pragma once

#include <vector>

#include "content/resources/pool_item.h"
#include "engine/scene/behaviour.h"
#include "worldmap/declutter/rotate_squar.h"

namespace Engine {
class SpriteRenderer;
}

namespace WorldMap {

class GridCollideMgr;

/// Its picture is its child "sprite".
class GridCollideItem : public Engine::Behaviour, public Tolvane::IPoolItem {
 public:
  static void Describe(Engine::Type<GridCollideItem>& type);

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override { LeaveGroup(); }
  /// The pool has shown its object, whatever the last pass decided.
  void OnSpawn() override { m_is_active = true; }
  void OnDespawn() override { LeaveGroup(); }

  void SetTileCollideManager(Engine::Ref<GridCollideMgr> mgr) { m_tile_collide_manager = mgr; }
  void ResetInitLocalPos() { m_init_local_pos = GetTransform().LocalPosition(); }

  void Activate() { SetShown(true); }
  void Deactivate() { SetShown(false); }
  bool IsShown() const { return m_is_active; }
  void SetAlpha(float alpha);

  void SetScale(float scale);
  /// Slides from its first place to its parent's origin as the scale goes from the start scale to the end scale.
  void ShiftPos(float scale);
  Engine::Vector2 CalSizeScaled() const;
  const RotateSquar& GetGlobalRect();

  /// Such an object shows only while the scale is at most 1.
  void AddNotScaleObject(Engine::Ref<Engine::GameObject> go) { m_notScaleObjects.push_back(go); }
  void RemoveNotScaleObject(Engine::Ref<Engine::GameObject> go);

  Engine::Vector2 size{0.1f, 0.1f};  // In x and z, before scaling.
  int m_priority = 0;                // The higher wins.
  bool m_auto_registre = false;      // Joins its parent's group on its first frame.
  bool m_shift_pos = false;
  float m_shift_pos_start_scale = 1;
  float m_shift_pos_end_scale = 1;
  Engine::Callback<void(Engine::Vector3 localPosition)> OnShiftPos;

 private:
  void SetShown(bool shown);
  void LeaveGroup();

  Engine::Ref<GridCollideMgr> m_tile_collide_manager;
  Engine::Ref<Engine::SpriteRenderer> m_sprite_renderer;
  std::vector<Engine::Ref<Engine::GameObject>> m_notScaleObjects;
  Engine::Vector3 m_init_local_pos;
  RotateSquar m_rect;
  bool m_is_active = true;
};

}  // namespace WorldMap
