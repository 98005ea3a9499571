/*
 * Provides the shared steps of the map's pieces: load an instance, place and turn it, and give it
 * back. A ring cell also stores its records and load handles, and ClearAll empties both.
 */
#include "worldmap/streaming/map_cell.h"

#include <utility>

#include "content/resources/assets_util.h"
#include "engine/application/application.h"
#include "engine/scene/transform.h"
#include "worldmap/props/lock_rotation.h"

namespace WorldMap {

using Engine::GameObject;
using Engine::Search;
using Tolvane::AssetsUtil;

void MapCell::OnDestroy() {
  // While the application quits, nothing is given back.
  if (!Engine::Application::IsQuitting()) ClearAll();
}

int64_t MapCell::Load(const std::string& templateName, Arrival arrive) {
  return AssetsUtil::LoadGameObjectAsync(kMapApplicant, templateName,
                                         [arrive = std::move(arrive)](Tolvane::ResourceItem& item) {
                                           // The owner may have gone while the load was running;
                                           // the instance then goes straight back, as nobody else
                                           // would return it.
                                           if (arrive.IsAlive()) {
                                             arrive(*item.GetGameObject());
                                           } else {
                                             AssetsUtil::Recycle(item.guid);
                                           }
                                         });
}

void MapCell::GiveBack(const GameObject& instance) { AssetsUtil::RecycleInstanceID(instance.InstanceId()); }

bool MapCell::IsNamed(const GameObject& instance, std::string_view part) {
  // Matches the part anywhere in the name, not just at its start.
  return instance.Name().find(part) != std::string::npos;
}

// Replaces the turn about the vertical axis and keeps the other two angles.
void MapCell::SetYaw(const GameObject& instance, float degrees) {
  Engine::Transform& transform = instance.GetTransform();
  const Engine::Vector3 angles = transform.EulerAngles();
  transform.SetEulerAngles({angles.x, degrees, angles.z});
}

void MapCell::TurnTrees(const GameObject& instance, float degrees) {
  for (const auto& trees : instance.GetComponents<Client::LockRotate180>(Search::ActiveChildren))
    trees->UpdateRotation(degrees);
}

// The yaw has to come first: it turns the children along with the tile, and LockAngle then sets
// the cards back to their fixed angle. The tree shader is told of the turn only for names that
// contain "_lod2".
void MapCell::TurnIfTile(const GameObject& instance, float degrees) {
  if (!IsNamed(instance, "Tile_")) return;
  SetYaw(instance, degrees);
  for (const auto& card : instance.GetComponents<Client::LockAngle45>(Search::ActiveChildren)) card->LockAngle();
  if (IsNamed(instance, "_lod2")) TurnTrees(instance, degrees);
}

// Takes the parent first and then sets the position in world space, so the cell's own place does
// not shift the instance.
void MapCell::Adopt(const GameObject& instance, Engine::Vector3 position) const {
  instance.GetTransform().SetParent(GetTransform());
  instance.GetTransform().SetPosition(position);
}

Engine::Rect MapRingCell::GetRect(float width) const {
  const Engine::Vector3 centre = GetTransform().Position();
  // The rectangle starts at its least corner: a centre at x 100, z 200 with width 40 gives 80,
  // 180, 40, 40.
  return {centre.x - width / 2, centre.z - width / 2, width, width};
}

void MapRingCell::AddObject(const MapObjects& records) {
  m_piece_data_list.insert(m_piece_data_list.end(), records.begin(), records.end());
}

void MapRingCell::ClearAll() {
  m_piece_data_list.clear();
  // The list is emptied before the handles are recycled, so no handle is given back twice.
  // DestroySelf relies on this, since OnDestroy calls ClearAll again.
  for (const int64_t guid : std::exchange(m_goGuid_list, {})) AssetsUtil::Recycle(guid);
}

void MapRingCell::DestroySelf() {
  ClearAll();
  Engine::Destroy(GetGameObject());
}

}  // namespace WorldMap
