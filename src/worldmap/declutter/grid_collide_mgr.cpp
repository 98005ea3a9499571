/*
 * Decides which icons of a group can show at a given scale. A pass scales the members, gathers
 * candidates, drops those outside the square, then lets each remaining one hide the less important
 * ones it overlaps, and activates the survivors. This relies on the member list being sorted by
 * falling priority, which Add maintains. Hooks that run when icons change may alter the member
 * list during a pass.
 */
#include "worldmap/declutter/grid_collide_mgr.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/reflect/type.h"
#include "worldmap/declutter/grid_collide_item.h"

namespace WorldMap {
namespace {

using Engine::kVisibleToLua;
using Item = Engine::Ref<GridCollideItem>;

/// Hides the candidates from `first` on that `loses` picks, and takes them off the list.
void HideAndDrop(std::vector<Item>& candidates, size_t first, Engine::FunctionRef<bool(GridCollideItem&)> loses) {
  for (size_t i = first; i < candidates.size();) {
    // A copy, because the erase below destroys the slot while the item still has to be hidden.
    const Item item = candidates[i];
    if (item && !loses(*item)) {
      ++i;
      continue;
    }
    // The index stays put, as the next candidate moves into this slot. Dead references are dropped
    // here too.
    candidates.erase(candidates.begin() + static_cast<ptrdiff_t>(i));
    if (item) item->Deactivate();
  }
}

// Goes from the most important down, and a hidden icon hides nobody: if A covers B and B covers C
// but A misses C, then A and C show.
void HideCovered(std::vector<Item>& candidates) {
  for (size_t i = 0; i < candidates.size(); ++i) {
    if (!candidates[i]) continue;
    // Copied, since hiding others runs hooks and the reference points into the item itself.
    const RotateSquar winner = candidates[i]->GetGlobalRect();
    HideAndDrop(candidates, i + 1, [&](GridCollideItem& item) { return winner.Overlaps(item.GetGlobalRect()); });
  }
}

}  // namespace

void GridCollideMgr::Describe(Engine::Type<GridCollideMgr>& type) {
  type.Field("m_center", &GridCollideMgr::m_center, kVisibleToLua)
      .Field("m_size", &GridCollideMgr::m_size, kVisibleToLua)
      .Field("m_always_show_priority", &GridCollideMgr::m_always_show_priority, kVisibleToLua)
      .Property("tileCollision", &GridCollideMgr::tileCollision)
      .Property("targetAlpha", &GridCollideMgr::m_target_alpha)
      .Method("Add", &GridCollideMgr::Add)
      .Method("Remove", &GridCollideMgr::Remove)
      .Method("RemoveAll", &GridCollideMgr::RemoveAll)
      .Method("SetScale", &GridCollideMgr::SetScale, {false})
      .Method("ResetScale", &GridCollideMgr::ResetScale)
      .Method("SetSize", &GridCollideMgr::SetSize)
      .Method("SetTargetAlpha", &GridCollideMgr::SetTargetAlpha)
      .Method("ShiftPos", &GridCollideMgr::ShiftPos);
}

void GridCollideMgr::Add(GridCollideItem& tc) {
  // The sort below reads each item's priority, so dead references must go first.
  std::erase(tileCollision, nullptr);
  if (std::ranges::count(tileCollision, Item(tc)) > 0) return;
  tc.SetTileCollideManager(this);
  tileCollision.emplace_back(tc);
  // Stable, so among equal priorities the earlier member wins. A priority changed later affects
  // the order only at the next Add.
  std::ranges::stable_sort(tileCollision, std::greater(), [](const Item& item) { return item->m_priority; });
  m_is_need_update_onece = true;
  ResetScale();
}

void GridCollideMgr::Remove(Item tc) { std::erase(tileCollision, tc); }

void GridCollideMgr::SetScale(float scale, bool isforce) {
  // The exchange stands first so that the flag is used up on every call, even a forced one.
  if (!std::exchange(m_is_need_update_onece, false) && scale == m_lastScale && !isforce) return;
  ShiftPos(scale);

  // Going from 1 to 1.2, hidden icons stay out; going back to 1, all compete again. After
  // ResetScale the last scale is -1, so scale 1 counts as growth.
  const bool grows = scale > m_lastScale;
  // Leaves an empty list behind, so a nested pass started by a hook would not share this one.
  Items candidates = std::exchange(m_spareList, {});
  ForEachMember([&](GridCollideItem& item) {
    if (!grows || item.IsShown()) candidates.emplace_back(item);
    item.SetScale(scale);
  });
  // Outsiders go first, so that an icon about to be hidden cannot hide a neighbour.
  HideOutsiders(candidates);
  HideCovered(candidates);
  for (const Item& item : candidates) {
    if (item) item->Activate();
  }

  m_lastScale = scale;
  candidates.clear();
  m_spareList = std::move(candidates);
}

void GridCollideMgr::ShiftPos(float scale) {
  const Item first = tileCollision.empty() ? nullptr : tileCollision.front();
  if (first && first->m_shift_pos) first->ShiftPos(scale);
}

void GridCollideMgr::SetTargetAlpha(float target_alpha) {
  ForEachMember([&](GridCollideItem& item) {
    m_target_alpha = target_alpha;
    item.SetAlpha(target_alpha);
  });
}

const RotateSquar& GridCollideMgr::GetGlobalRect() {
  m_rect.UpdateRect(GetTransform().Position().XZ(), m_size);
  return m_rect;
}

void GridCollideMgr::ForEachMember(Engine::FunctionRef<void(GridCollideItem&)> visit) {
  for (size_t i = 0; i < tileCollision.size(); ++i) {
    if (const Item item = tileCollision[i]) visit(*item);
  }
}

void GridCollideMgr::HideOutsiders(Items& candidates) {
  const RotateSquar square = GetGlobalRect();
  HideAndDrop(candidates, 0, [&](GridCollideItem& item) {
    // With the threshold at 100, priority 100 is exempt and 99 must lie wholly inside. Exempt
    // icons can still lose to an overlap.
    return item.m_priority < m_always_show_priority && !square.Contains(item.GetGlobalRect());
  });
}

void GridCollideTest::Describe(Engine::Type<GridCollideTest>& type) {
  type.Field("scale", &GridCollideTest::scale, kVisibleToLua);
}

}  // namespace WorldMap
