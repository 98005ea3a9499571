/*
 * Loads the objects of one large cell and dresses each on arrival: position, scale and yaw, then
 * river flow or tree rotation, then the building collisions inside it. The wanted collision state
 * is kept in m_buildCollisionActive, so it reaches both the parts already collected and those that
 * arrive later.
 */
#include "worldmap/streaming/map_cell_large.h"

#include "engine/scene/transform.h"
#include "worldmap/overlays/ground_effects.h"
#include "worldmap/props/lock_rotation.h"

namespace WorldMap {
namespace {

using Engine::GameObject;
using Engine::Search;

// A pooled instance still has the values of its last place, so the template's are put back where none are called for.

void SetFlow(const GameObject& river, bool downstream) {
  const auto flow = river.GetComponent<FlowDirection>();
  if (!flow) return;
  if (downstream) {
    flow->RestoreFlowDirection();
  } else {
    flow->SetFlowDirection(-1);
  }
}

void RestoreTrees(const GameObject& instance) {
  for (const auto& trees : instance.GetComponents<Client::LockRotate180>(Search::ActiveChildren))
    trees->RestoreRotation();
}

}  // namespace

void MapCellLarge::LoadObject() {
  // Walks a copy, so a hook that runs inside Load cannot upset the loop by changing the piece's
  // list.
  for (const MapObjectData& record : MapObjects(m_piece_data_list)) {
    const auto arrive = [record](MapCellLarge& self, GameObject& instance) {
      self.LoadObjectCallback(instance, record);
    };
    m_goGuid_list.push_back(Load(record.m_template_id + ".prefab", {this, arrive}));
  }
}

void MapCellLarge::LoadObjectCallback(GameObject& instance, const MapObjectData& record) {
  Adopt(instance, record.m_pos);
  instance.GetTransform().SetLocalScale(record.m_scale);
  SetYaw(instance, record.m_rot_y);
  if (IsNamed(instance, m_map_river_template_prefix)) {
    SetFlow(instance, record.m_river_flow_direction);
  } else if (IsNamed(instance, m_map_tree_template_prefix)) {
    // At yaw 0 the trees are put back explicitly, as a reused instance may still be turned.
    record.m_rot_y == 0 ? RestoreTrees(instance) : TurnTrees(instance, record.m_rot_y);
  }
  // Ground planes are not searched for collisions. The marker counts wherever it stands in the
  // template id, not just at the start.
  if (record.m_template_id.find(m_map_plane_template_prefix) == std::string::npos) CollectBuildCollisions(instance);
}

void MapCellLarge::CollectBuildCollisions(const GameObject& instance) {
  for (const auto& part : instance.GetComponents<Engine::Transform>(Search::AllChildren)) {
    if (!part || !IsNamed(part->GetGameObject(), "Collision_building")) continue;
    m_buildCollisions.emplace_back(part->GetGameObject());
    part->GetGameObject().SetActive(m_buildCollisionActive);
  }
}

void MapCellLarge::ClearAll() {
  // Forgotten before the objects are given up, so a later switch cannot reach an instance that
  // another piece has taken over.
  m_buildCollisions.clear();
  MapRingCell::ClearAll();
}

void MapCellLarge::ActiveBuildCollisions(bool active) {
  m_buildCollisionActive = active;
  // Walks a copy, since SetActive may run hooks that change the list. Parts destroyed meanwhile
  // are skipped.
  for (const auto& collision : std::vector(m_buildCollisions)) {
    if (collision) collision->SetActive(active);
  }
}

}  // namespace WorldMap
