/*
 * Describes the three territory records to the engine's reflection, so that scripts can use their
 * fields as properties; the data itself is plain and has no behaviour here.
 */
#include "worldmap/territory/manor_data.h"

#include "engine/reflect/type.h"
#include "engine/render/material.h"

namespace WorldMap {

void ManorItem::Describe(Engine::Type<ManorItem>& type) {
  // The arguments go by position: id, colour, then both start coordinates before both end
  // coordinates. Swapping start and end would compile just as well but make the rectangle empty.
  type.Constructor<int, Engine::Color, int, int, int, int>()
      .Property("allianceId", &ManorItem::m_alliance_id)
      .Property("color", &ManorItem::m_color)
      .Property("startPosX", &ManorItem::m_start_pos_x)
      .Property("startPosY", &ManorItem::m_start_pos_y)
      .Property("endPosX", &ManorItem::m_end_pos_x)
      .Property("endPosY", &ManorItem::m_end_pos_y);
}

void ManorData::Describe(Engine::Type<ManorData>& type) {
  type.Property("uvStep", &ManorData::uvStep)
      .Property("type", &ManorData::type)
      .Property("list", &ManorData::list)
      .Property("width", &ManorData::width)
      .Property("mat", &ManorData::mat);
}

void ManorLod3Data::Describe(Engine::Type<ManorLod3Data>& type) {
  type.Property("points", &ManorLod3Data::points)
      .Property("color", &ManorLod3Data::color)
      .Property("dir", &ManorLod3Data::dir);
}

}  // namespace WorldMap
