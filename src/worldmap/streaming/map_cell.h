// The base of the map's pieces: components that load, place and give back the objects of one part of the map.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"
#include "worldmap/data/tile_data.h"

namespace WorldMap {

class MapCell : public Engine::Behaviour {
 public:
  /// Gives back all that it loaded or is still loading.
  virtual void ClearAll() = 0;
  void OnDestroy() override;

 protected:
  using Arrival = Engine::Callback<void(Engine::GameObject& instance)>;

  /// Answers the handle. `arrive` runs inside the call for a pooled instance.
  static int64_t Load(const std::string& templateName, Arrival arrive);
  static void GiveBack(const Engine::GameObject& instance);
  static bool IsNamed(const Engine::GameObject& instance, std::string_view part);
  static void SetYaw(const Engine::GameObject& instance, float degrees);
  /// Tells the instance's tree cards how far it is turned.
  static void TurnTrees(const Engine::GameObject& instance, float degrees);
  /// Turns a whole-tile object, but not the cards on it. Any other object stays as it is.
  static void TurnIfTile(const Engine::GameObject& instance, float degrees);

  void Adopt(const Engine::GameObject& instance, Engine::Vector3 position) const;
};

/// A square of the three by three around the view centre. It is given its records once.
class MapRingCell : public MapCell {
 public:
  Engine::Rect GetRect(float width) const;
  void AddObject(const MapObjects& records);
  virtual void LoadObject() = 0;
  void Refresh() { LoadObject(); }
  void ClearAll() override;
  void DestroySelf();

 protected:
  MapObjects m_piece_data_list;
  std::vector<int64_t> m_goGuid_list;
};

}  // namespace WorldMap
