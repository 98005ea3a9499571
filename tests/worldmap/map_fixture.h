// A small world for the map's tests and benchmarks: builders of its files, and a scene with the world camera.
#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

#include "engine/scene/transform.h"
#include "support/content_support.h"
#include "worldmap/camera/world_camera.h"
#include "worldmap/streaming/map_manager.h"

namespace Testing {

/// Little-endian bytes. Texts must be shorter than 128 bytes.
struct MapBytes {
  template <class... Values>
  MapBytes& Add(const Values&... values) {
    (Put(values), ...);
    return *this;
  }

  void Put(const char* text) { bytes += static_cast<char>(std::string_view(text).size()) + std::string(text); }
  template <class Number>
  requires std::is_arithmetic_v<Number>
  void Put(Number number) { bytes.append(reinterpret_cast<const char*>(&number), sizeof number); }

  std::string bytes;
};

/// A square of unturned tiles of type "Tile_A", whose rivers run downstream.
inline std::string PlainBrief(int tiles) {
  MapBytes file;
  file.Add(tiles * tiles, tiles);
  for (int i = 0; i < tiles * tiles; ++i) file.Add("Tile_A", 0.0f, true, true, false, uint8_t{1}, "300200");
  return file.bytes;
}

/// Four ground planes, a rock, a grove in each of the sixteen small cells, and an NPC point at (10, 20).
inline std::string PlainTemplates() {
  MapBytes file;
  file.Add(1, "Tile_A", 4);
  for (const float x : {-45.0f, 45.0f}) {
    for (const float z : {-45.0f, 45.0f}) file.Add("ground_TYPE_a", x, z, 0.0f, 1.0f, 1.0f, 1.0f);
  }
  file.Add(17, "rock", 10.0f, 0.0f, 10.0f, 30.0f, 2.0f, 2.0f, 2.0f, true);
  for (const float x : {-70.0f, -25.0f, 20.0f, 65.0f}) {
    for (const float z : {-70.0f, -25.0f, 20.0f, 65.0f}) file.Add("Grove", x, 0.0f, z, 0.0f, 1.0f, 1.0f, 1.0f, true);
  }
  return file.Add(1, "hermit", -80.0f, 0.0f, -70.0f).bytes;
}

inline std::string PooledTemplate(std::string_view components = "", std::string_view children = "") {
  return fmt::format(R"({{"type": "Template", "components": [{{"type": "ObjectPoolItem"}}{}{}], "children": [{}]}})",
                     components.empty() ? "" : ",", components, children);
}

constexpr const char* kFogTemplate = R"({"type": "Template", "components": [{"type": "WarFogMgr"}], "children": [
  {"name": "fog_border"},
  {"name": "highLevelFog", "components": [{"type": "Engine.MeshRenderer"}]},
  {"name": "mountainLevelFog", "components": [{"type": "Engine.MeshRenderer"}]}]})";

/// "brief40", "brief10", "tiles" and their templates.
inline ContentFiles PlainMapContent() {
  ContentFiles files{
      {"Assets/Arts/land/MapData/brief40.bytes", PlainBrief(40)},
      {"Assets/Arts/land/MapData/brief10.bytes", PlainBrief(10)},
      {"Assets/Arts/land/MapData/tiles.bytes", PlainTemplates()},
      {"Assets/Prefabs/rock.prefab", PooledTemplate("", R"({"name": "Collision_building", "active": false})")}};
  for (const char* name : {"ground_TYPE_a", "Grove", "Tile_A_lod2", "Tile_A_lod3", "Tile_A_lod4", "Tile_A_lod5",
                           "Tile-mountian_X6_lod5"}) {
    files[fmt::format("Assets/Prefabs/{}.prefab", name)] = PooledTemplate();
  }
  return files;
}

/// The land root, and a camera whose levels end at dxf 2500, 5400, 12000, 30000 and 60000. Level 0 has pieces of 45
/// and 90 units.
inline Engine::Ref<Client::WorldCamera> MakeMapScene() {
  Client::WorldCamera::isInWorldMap = true;
  Engine::GameObject::Create("land_root", Engine::GameObject::Create("SceneObject")->GetTransform());
  const auto eye = Spawn(R"({"type": "Template", "tag": "MainCamera", "position": [0, 40, -40], "rotation": [45, 0, 0],
    "components": [
      {"type": "Engine.Camera", "fieldOfView": 30},
      {"type": "Client.WorldCamera", "worldMaxX": 7200, "worldMaxY": 7200},
      {"type": "LevelDetailCamera", "m_lod_array": [2500, 5400, 12000, 30000, 60000, 150000],
       "m_map_piece_width_curve": [[2500, 45], [2501, 90], [5400, 90], [72750, 1800]],
       "m_map_piece_plane_width_curve": [[2500, 90], [2501, 180]]}]})");
  Step();
  return eye->GetComponent<Client::WorldCamera>();
}

inline void ReadMap(const std::string& brief) {
  WorldMap::TheMap().ClearMapTileBrief();
  WorldMap::TheMap().ReadMapBriefDataFromFile2(brief, 0, 0,
                                               [] { WorldMap::TheMap().ReadMapDataFromFile2("tiles", {}); });
  Step(3 * kLoadFrames);
}

/// The objects in the scene that were made from the template `name`.
inline std::vector<Engine::Ref<Engine::Transform>> Instances(const std::string& name) {
  std::vector<Engine::Ref<Engine::Transform>> found;
  for (const auto& component : Engine::FindObjectsOfType(Engine::TypeOf<Engine::Transform>())) {
    if (component->Name() == name + "(Clone)") found.push_back(component.As<Engine::Transform>());
  }
  return found;
}

}  // namespace Testing
