// The geometry of a model view's background: the part of an interface image that the view covers.
#pragma once

#include <array>
#include <memory>

#include "engine/math/geometry.h"

namespace Engine {
class Mesh;
namespace Toolkit {
class Image;
}
}  // namespace Engine

namespace Presentation {

/// The texture rectangle under `area` of the image's own space; of a nine-slice image, only of its middle. `uv` gets
/// its corners as they are stored, clockwise from the bottom left. Throws for an image with no picture.
Engine::Rect GetImageUVRect(const Engine::Toolkit::Image& image, Engine::Rect area, std::array<Engine::Vector2, 4>& uv);

/// A quad from -1 to 1 that no camera culls, with the first image's area as uv and the second's, if any, as uv2.
std::shared_ptr<Engine::Mesh> MakeBackgroundQuad(const Engine::Toolkit::Image& first,
                                                 const Engine::Toolkit::Image* second, Engine::Rect area);

}  // namespace Presentation
