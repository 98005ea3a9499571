// Small operations on vectors, colours and lists. Each `Lerp` takes a clamped weight per component; too few throw.
#pragma once

#include <algorithm>
#include <limits>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/object.h"

namespace Framework {

struct Vector3X {
  static void Describe(Engine::Type<Vector3X>& type);

  static constexpr Engine::Vector3 MaxValue = Engine::Vector3::One() * std::numeric_limits<float>::max();
  static constexpr Engine::Vector3 MinValue = -MaxValue;
  /// Stands for no position.
  static constexpr Engine::Vector3 NullValue = MaxValue;

  static void Copy(Engine::Vector3& dest, Engine::Vector3 src, bool includeZ);
  /// Sets x, then y, then z from the values there are; more than three throw.
  static void Set(Engine::Vector3& v, std::span<const float> coords);
  static Engine::Vector3 Lerp(Engine::Vector3 from, Engine::Vector3 to, const std::vector<float>& t);
};

struct Vector2X {
  static void Describe(Engine::Type<Vector2X>& type);

  static Engine::Vector2 Lerp(Engine::Vector2 from, Engine::Vector2 to, const std::vector<float>& t);
};

struct ColorX {
  static void Describe(Engine::Type<ColorX>& type);

  static Engine::Color Lerp(Engine::Color from, Engine::Color to, const std::vector<float>& t);
};

}  // namespace Framework

namespace Client {

struct ColorExtend {
  /// Not a number for no colours.
  static Engine::Color AverageColor(std::span<const Engine::Color> colors);
};

}  // namespace Client

namespace Yelk::Common::Utility {

struct Utils {
  /// Appends `src`; with `autoUniqueness`, only the items that `dest` does not hold yet. Either list may be null.
  template <class T>
  static void CopyFrom(std::vector<T>* dest, const std::vector<T>* src, bool autoUniqueness) {
    if (!dest || !src) return;
    for (size_t i = 0, count = src->size(); i < count; ++i) {  // by index, since both may be one list
      if (!autoUniqueness || std::ranges::find(*dest, (*src)[i]) == dest->end()) dest->push_back((*src)[i]);
    }
  }
};

}  // namespace Yelk::Common::Utility
