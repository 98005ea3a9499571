// Keeps a group of icons readable as they grow: hides those that stick out of the group's square or cover a more
// important one.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "worldmap/declutter/rotate_squar.h"

namespace WorldMap {

class GridCollideItem;

class GridCollideMgr : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<GridCollideMgr>& type);

  /// Also makes the next `SetScale` run, whatever its scale.
  void Add(GridCollideItem& tc);
  void Remove(Engine::Ref<GridCollideItem> tc);
  void RemoveAll() { tileCollision.clear(); }

  /// Scales the members and decides which of them show. While the scale grows, hidden ones stay hidden.
  void SetScale(float scale, bool isforce);
  void ResetScale() { m_lastScale = c_default_last_scale; }
  /// Only the first member slides.
  void ShiftPos(float scale);
  void SetSize(float size_x, float size_y) { m_size = {size_x, size_y}; }
  void SetTargetAlpha(float target_alpha);
  const RotateSquar& GetGlobalRect();

  Engine::Vector2 m_center;  // For scripts.
  Engine::Vector2 m_size{0.5f, 0.5f};
  /// Members of this priority or more may lie outside the square.
  int m_always_show_priority = 100;

 private:
  using Items = std::vector<Engine::Ref<GridCollideItem>>;

  static constexpr float c_default_last_scale = -1;

  /// A member's hooks may change the list, so this goes by index and skips the dead.
  void ForEachMember(Engine::FunctionRef<void(GridCollideItem&)> visit);
  void HideOutsiders(Items& candidates);

  Items tileCollision;  // By falling priority.
  Items m_spareList;    // Lent to each pass, which so allocates nothing.
  RotateSquar m_rect;
  float m_lastScale = c_default_last_scale;
  float m_target_alpha = 1;
  bool m_is_need_update_onece = false;
};

/// For trying a group out: runs its pass in every frame.
class GridCollideTest : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<GridCollideTest>& type);

  void Update() override { GetComponent<GridCollideMgr>()->SetScale(scale, false); }

  float scale = 1;
};

}  // namespace WorldMap
