/*
 * Lends pooled objects to fog tiles. CreateFogAt takes a parked object or loads a new one, and
 * both ways lead to Show, which enters it in FogTileMap under the tile's key. Releasing a tile
 * moves its entry to FogTileBuffer for reuse, and ClearAllFogTileCache empties both.
 */
#include "worldmap/fog/fog_tile_objects.h"

#include <utility>

#include "content/resources/assets_util.h"
#include "engine/base/lasting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "worldmap/data/map_files.h"
#include "worldmap/streaming/load_instance.h"

namespace WorldMap {
namespace {

using Engine::Color;
using Engine::MeshRenderer;
using Engine::Ref;

void Tint(Ref<MeshRenderer> render, Color color) {
  static const Engine::PropertyId kCloudColor("_CloudColor");
  if (render) render->PropertyBlock().SetColor(kCloudColor, color);
}

}  // namespace

FogTileObjects& FogTileObjects::Get() { return Engine::Lasting<FogTileObjects>(); }

void FogTileObjects::CreateFogAt(int tileX, int tileY, const Action& action) {
  while (!FogTileBuffer.empty()) {
    // A copy and not a reference: pop_back ends the element, and Show can push to the same buffer
    // while it still needs the entry.
    const FogTileCache parked = FogTileBuffer.back();
    FogTileBuffer.pop_back();
    if (parked.go) return Show(parked, tileX, tileY, action);
    // The object is gone but its id is still held, so the id is given back and the next entry is
    // tried.
    Tolvane::AssetsUtil::RecycleInstanceID(parked.go.InstanceId());
  }
  LoadInstanceOrNone("fog_tile", [=, generation = m_generation](Ref<Engine::GameObject> object) {
    if (!object) return action(nullptr);
    // AbandonLoads ran since the request: one made at generation 3 finds 4 here.
    if (generation != Get().m_generation) {
      Tolvane::AssetsUtil::RecycleInstanceID(object.InstanceId());
      return action(nullptr);
    }
    Get().Show({object, object->GetComponent<MeshRenderer>()}, tileX, tileY, action);
  });
}

void FogTileObjects::Show(const FogTileCache& entry, int tileX, int tileY, const Action& action) {
  // Comes first, as Set on a used key would lose track of the old object.
  ReleaseFogAt(tileX, tileY);
  FogTileMap.Set(GetDataKey(tileX, tileY), entry);
  // A parked object still has the tint of its last fade.
  ResetFadeObject(entry.render);
  entry.go->SetActive(true);
  entry.go->GetTransform().SetParent(LowLevelFogTrans);
  action(entry.go);
}

void FogTileObjects::ReleaseFogAt(int tileX, int tileY) {
  const std::string key = GetDataKey(tileX, tileY);
  if (!FogTileMap.Contains(key)) return;
  const FogTileCache entry = FogTileMap.At(key);
  FogTileMap.Remove(key);
  if (const auto shadow = entry.go ? entry.go->GetTransform().Find("shadow") : nullptr)
    shadow->GetGameObject().SetActive(false);
  Park(entry);
}

void FogTileObjects::ClearFogMap() {
  for (const auto& [key, entry] : std::exchange(FogTileMap, {})) Park(entry);
}

void FogTileObjects::Park(const FogTileCache& entry) {
  if (entry.go) entry.go->SetActive(false);
  FogTileBuffer.push_back(entry);
}

// Loads under way are not covered; AbandonLoads is for those.
void FogTileObjects::ClearAllFogTileCache() {
  for (const auto& [key, entry] : std::exchange(FogTileMap, {}))
    Tolvane::AssetsUtil::RecycleInstanceID(entry.go.InstanceId());
  for (const FogTileCache& entry : std::exchange(FogTileBuffer, {}))
    Tolvane::AssetsUtil::RecycleInstanceID(entry.go.InstanceId());
}

void FogTileObjects::SetFogTileColor(int x, int y, Color color, float fadeTime) const {
  if (const FogTileCache* entry = FogTileMap.Find(GetDataKey(x, y))) Tint(entry->render, color * fadeTime);
}

void FogTileObjects::ResetFadeObject(Ref<MeshRenderer> render) { Tint(render, Color::White()); }

}  // namespace WorldMap
