/*
 * Runs one icon of a group: it remembers where the icon rests, scales and slides it, shows or
 * hides it, and reports the ground it covers. The icon can join its parent's group in Start, and
 * the group's pass then drives it. The footprint is read from the current transform, so scaling
 * and sliding have to come before GetGlobalRect. Despawning and destroying both take the icon out
 * of its group.
 */
#include "worldmap/declutter/grid_collide_item.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "engine/render/sprite_renderer.h"
#include "worldmap/declutter/grid_collide_mgr.h"
#include "worldmap/lod/level_detail_base.h"

namespace WorldMap {

using Engine::kVisibleToLua;
using Engine::Ref;
using Engine::Vector3;

void GridCollideItem::Describe(Engine::Type<GridCollideItem>& type) {
  type.Field("size", &GridCollideItem::size, kVisibleToLua)
      .Field("m_priority", &GridCollideItem::m_priority, kVisibleToLua)
      .Field("m_auto_registre", &GridCollideItem::m_auto_registre, kVisibleToLua)
      .Field("m_shift_pos", &GridCollideItem::m_shift_pos, kVisibleToLua)
      .Field("m_shift_pos_start_scale", &GridCollideItem::m_shift_pos_start_scale, kVisibleToLua)
      .Field("m_shift_pos_end_scale", &GridCollideItem::m_shift_pos_end_scale, kVisibleToLua)
      .Property("m_init_local_pos", &GridCollideItem::m_init_local_pos)
      .Property("m_tile_collide_manager", &GridCollideItem::m_tile_collide_manager)
      .Property("m_sprite_renderer", &GridCollideItem::m_sprite_renderer)
      .Property("m_is_active", &GridCollideItem::m_is_active)
      .Property("m_notScaleObjects", &GridCollideItem::m_notScaleObjects)
      .Property("OnShiftPos", &GridCollideItem::OnShiftPos)
      .Static("ResetInitLocalPosS", [](GridCollideItem& self) { self.ResetInitLocalPos(); })
      .Method("SetTileCollideManager", &GridCollideItem::SetTileCollideManager)
      .Method("SetAlpha", &GridCollideItem::SetAlpha)
      .Method("Activate", &GridCollideItem::Activate)
      .Method("Deactivate", &GridCollideItem::Deactivate)
      .Method("OnSpawn", &GridCollideItem::OnSpawn)
      .Method("OnDespawn", &GridCollideItem::OnDespawn)
      .Method("ShiftPos", &GridCollideItem::ShiftPos)
      .Method("GetGlobalRect", &GridCollideItem::GetGlobalRect)
      .Method("CalSizeScaled", &GridCollideItem::CalSizeScaled)
      .Method("SetScale", &GridCollideItem::SetScale)
      .Method("AddNotScaleObject", &GridCollideItem::AddNotScaleObject)
      .Method("RemoveNotScaleObject", &GridCollideItem::RemoveNotScaleObject);
}

void GridCollideItem::OnCreate() {
  // Taken before ShiftPos can move the icon, because this place is the start of the slide.
  ResetInitLocalPos();
  if (const auto sprite = GetTransform().Find("sprite")) {
    // Without the child the renderer stays null and SetAlpha does nothing.
    m_sprite_renderer = sprite->GetComponent<Engine::SpriteRenderer>();
  } else {
    Engine::Log::Info("not find sprite {}", Name());
  }
}

void GridCollideItem::Start() {
  const Ref<Engine::Transform> parent = GetTransform().Parent();
  if (!parent) return;
  // An icon without the flag joins only when other code passes it to Add.
  if (const auto group = parent->GetComponent<GridCollideMgr>(); group && m_auto_registre) group->Add(*this);
  // Runs after the joining, and also for an icon that joined no group.
  if (const auto listener = parent->GetComponent<LevelDetailBase>()) listener->UpdateLod();
}

void GridCollideItem::SetAlpha(float alpha) {
  if (m_sprite_renderer) m_sprite_renderer->color.a = alpha;
}

void GridCollideItem::SetScale(float scale) {
  GetTransform().SetLocalScale(Vector3::One() * scale);
  // By index: an object's hooks may change the list.
  for (size_t i = 0; i < m_notScaleObjects.size(); ++i) {
    // At scale 1 the object still shows, at 1.01 it is hidden; references to dead objects are
    // skipped.
    if (const auto object = m_notScaleObjects[i]) object->SetActive(scale <= 1);
  }
}

// Below the start scale the icon rests at its first place; from the end scale on, position keeps
// its initial value, the parent's origin.
void GridCollideItem::ShiftPos(float scale) {
  Vector3 position;
  if (scale <= m_shift_pos_start_scale) {
    position = m_init_local_pos;
  } else if (scale < m_shift_pos_end_scale) {
    // With start 1 and end 3, scale 2 gives 0.5, halfway to the origin. Equal start and end scales
    // never get here, so the icon then jumps instead of sliding.
    position = Lerp(m_init_local_pos, Vector3{},
                    Engine::Mathf::InverseLerp(m_shift_pos_start_scale, m_shift_pos_end_scale, scale));
  }
  GetTransform().SetLocalPosition(position);
  OnShiftPos(position);
}

Engine::Vector2 GridCollideItem::CalSizeScaled() const { return Scale(size, GetTransform().LocalScale().XZ()); }

const RotateSquar& GridCollideItem::GetGlobalRect() {
  // Measured anew on each call into one shared member, so a caller that needs the result for
  // longer must copy it.
  m_rect.UpdateRect(GetTransform().Position().XZ(), CalSizeScaled());
  return m_rect;
}

void GridCollideItem::RemoveNotScaleObject(Ref<Engine::GameObject> go) {
  // Takes out one entry only; an object added twice needs two removals.
  const auto found = std::ranges::find(m_notScaleObjects, go);
  if (found != m_notScaleObjects.end()) m_notScaleObjects.erase(found);
}

void GridCollideItem::SetShown(bool shown) {
  // The flag has to match the object's real state, or a needed change would be skipped here; that
  // is why OnSpawn sets it.
  if (m_is_active == shown) return;
  m_is_active = shown;
  GetGameObject().SetActive(shown);
}

void GridCollideItem::LeaveGroup() {
  // The reference to the group is kept, so a destroy after a despawn calls Remove again, which
  // then finds nothing to erase.
  if (m_tile_collide_manager) m_tile_collide_manager->Remove(this);
  m_notScaleObjects.clear();
}

}  // namespace WorldMap
