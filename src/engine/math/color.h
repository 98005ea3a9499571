// Colours: unclamped floats for arithmetic, and bytes for vertices and pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/mathf.h"

namespace Engine {

struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic colour name, in either case.
  static std::optional<Color> FromHtml(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// From sRGB; the alpha stays.
  Color Linear() const;

  friend constexpr bool operator==(Color, Color) = default;
  friend constexpr Color operator+(Color p, Color q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
  friend constexpr Color operator-(Color p, Color q) { return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}; }
  friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
  friend constexpr Color operator*(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }
};

constexpr Color LerpUnclamped(Color a, Color b, float t) { return a + (b - a) * t; }
constexpr Color Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

/// "RGBA(1.000, 0.500, 0.000, 1.000)"
std::string ToText(Color color);

struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 255;

  /// Clamps, and rounds to the nearest byte.
  static constexpr Color32 From(Color c) {
    const auto byte = [](float channel) { return Mathf::ToInt<uint8_t>(channel * 255 + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
  }
  constexpr Color ToColor() const {
    const auto channel = [](uint8_t byte) { return static_cast<float>(byte) / 255; };
    return {channel(r), channel(g), channel(b), channel(a)};
  }

  friend constexpr bool operator==(Color32, Color32) = default;
};

}  // namespace Engine
