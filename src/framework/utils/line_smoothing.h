// Rounds the corners of lines on the ground. A line of fewer than three points stays as it is.
#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace Framework {

using Polyline = std::vector<Engine::Vector2>;

/// Replaces each corner whose sides are both longer than twice `distance` by the points `distance` before and after.
Polyline CutCorners(const Polyline& path, float distance);

/// The same for corners that turn by at least `least_degrees`, with a third point that leans toward the old corner.
Polyline RoundSharpCorners(const Polyline& path, float distance, float least_degrees);

}  // namespace Framework
