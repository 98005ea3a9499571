// A point of an integer grid.
#pragma once

#include <cstdint>

#include "engine/base/error.h"
#include "engine/scene/object.h"

namespace Framework {

/// Arithmetic wraps around at 32 bits.
struct Pos2 {
  static void Describe(Engine::Type<Pos2>& type);

  int32_t x = 0;
  int32_t y = 0;

  friend constexpr bool operator==(Pos2, Pos2) = default;
  friend constexpr Pos2 operator+(Pos2 a, Pos2 b) { return Wrap(int64_t{a.x} + b.x, int64_t{a.y} + b.y); }
  friend constexpr Pos2 operator-(Pos2 a, Pos2 b) { return Wrap(int64_t{a.x} - b.x, int64_t{a.y} - b.y); }
  friend constexpr Pos2 operator*(Pos2 p, int t) { return Wrap(int64_t{p.x} * t, int64_t{p.y} * t); }
  /// Truncates toward zero, and throws for 0.
  friend Pos2 operator/(Pos2 p, int t) {
    if (t == 0) throw Engine::Error("division by zero");
    return Wrap(int64_t{p.x} / t, int64_t{p.y} / t);
  }

 private:
  static constexpr Pos2 Wrap(int64_t x, int64_t y) { return {static_cast<int32_t>(x), static_cast<int32_t>(y)}; }
};

}  // namespace Framework
