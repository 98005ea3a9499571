// What a package's description file holds.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/math/geometry.h"

namespace Engine::Toolkit {

class Widget;

struct PackageDescription {
  struct Picture {
    std::string atlas;
    Rect rect;  // As stored: pixels from the atlas's top left.
    std::optional<Rect> grid;
    bool rotated = false;
  };

  struct Character {
    std::string image;
    float advance = 0;
  };

  struct Typeface {
    float lineHeight = 0;
    OrderedMap<std::string, Character> glyphs;
  };

  static void RegisterTypes();
  /// Throws on a mistake, naming its field.
  static PackageDescription Parse(std::string_view json);

  std::string type;
  OrderedMap<std::string, Picture> images;
  OrderedMap<std::string, Typeface> fonts;
  std::vector<std::string> skeletons;
  OrderedMap<std::string, std::shared_ptr<Widget>> components;  // Only there to be copied.
};

}  // namespace Engine::Toolkit
