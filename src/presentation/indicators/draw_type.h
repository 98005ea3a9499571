// The shapes of a skill's area.
#pragma once

#include <optional>

namespace Presentation {

enum class DrawType { DrawSectorSolid, DrawCircleSolid, DrawRectangleSolid };

/// Scripts count the shapes from 1; none for any other number.
constexpr std::optional<DrawType> DrawTypeOf(int script_number) {
  if (script_number < 1 || script_number > 3) return std::nullopt;
  return static_cast<DrawType>(script_number - 1);
}

/// World units and degrees.
struct AreaSizes {
  float angle = 0;
  float radius = 2;
  float length = 3;
  float width = 2;
};

}  // namespace Presentation
