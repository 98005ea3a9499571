// The records in which scripts describe the alliances' territories.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/shared.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Engine {
class Material;
}

namespace WorldMap {

/// A line's points, as x and z of the world. Scripts and native code share the one list.
using LinePoints = std::shared_ptr<std::vector<Engine::Vector2>>;

/// One rectangle of map points, both ends included. It is empty when an end lies below its start.
struct ManorItem : Engine::Shared {
  static void Describe(Engine::Type<ManorItem>& type);

  ManorItem(int alliance_id, Engine::Color color, int start_x, int start_y, int end_x, int end_y)
      : m_alliance_id(alliance_id),
        m_color(color),
        m_start_pos_x(start_x),
        m_start_pos_y(start_y),
        m_end_pos_x(end_x),
        m_end_pos_y(end_y) {}

  int m_alliance_id;
  Engine::Color m_color;
  int m_start_pos_x;
  int m_start_pos_y;
  int m_end_pos_x;
  int m_end_pos_y;
};

using ManorItems = std::vector<std::shared_ptr<ManorItem>>;

/// One layer of the near zoom's territories.
struct ManorData : Engine::Shared {
  static void Describe(Engine::Type<ManorData>& type);

  float uvStep = 0;  // The dash length; 0 for a plain line.
  std::string type;  // "active" and "inactive" have meanings.
  ManorItems list;
  float width = 0;
  std::shared_ptr<Engine::Material> mat;  // For scripts.
};

/// A ready line of the far zoom, which scripts keep.
struct ManorLod3Data : Engine::Shared {
  static void Describe(Engine::Type<ManorLod3Data>& type);

  LinePoints points;
  Engine::Color color;
  uint8_t dir = 0;
};

}  // namespace WorldMap
