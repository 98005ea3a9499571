/*
 * Blends vectors and colours component by component, copies or partly sets 3D vectors, and
 * averages colours. Each `Lerp` goes through `Mix`, which takes the weight at the component's own
 * position: 0 for x or r, 1 for y or g, and so on. The `Describe` functions expose the blends and
 * the 3D vector operations, while the average is not among them.
 */
#include "framework/extensions/value_extensions.h"

#include "engine/reflect/type.h"

namespace Framework {
namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

float Mix(float from, float to, const std::vector<float>& weights, int index) {
  // Weights {0.25, 2} between 10 and 20 give 12.5 at index 0 and, after clamping, 20 at index 1.
  // Surplus weights are never read.
  return Engine::Mathf::Lerp(from, to, Engine::At(weights, index));
}

}  // namespace

void Vector3X::Describe(Engine::Type<Vector3X>& type) {
  // `Set` is bound through a lambda that accepts a list and hands it on as the span that the
  // native function takes.
  type.StaticProperty("MaxValue", [] { return MaxValue; })
      .StaticProperty("MinValue", [] { return MinValue; })
      .StaticProperty("NullValue", [] { return NullValue; })
      .Static("Copy", &Copy)
      .Static("Set", [](Vector3& v, const std::vector<float>& coords) { Set(v, coords); })
      .Static("Lerp", &Lerp);
}

void Vector3X::Copy(Vector3& dest, Vector3 src, bool includeZ) { dest = {src.x, src.y, includeZ ? src.z : dest.z}; }

void Vector3X::Set(Vector3& v, std::span<const float> coords) {
  const std::array axes{&v.x, &v.y, &v.z};
  // Checked before the first write, so a list that is too long leaves `v` unchanged.
  if (coords.size() > axes.size()) throw Engine::Error("Vector3 has only three dimensions");
  for (size_t i = 0; i < coords.size(); ++i) *axes[i] = coords[i];
}

Vector3 Vector3X::Lerp(Vector3 from, Vector3 to, const std::vector<float>& t) {
  return {Mix(from.x, to.x, t, 0), Mix(from.y, to.y, t, 1), Mix(from.z, to.z, t, 2)};
}

void Vector2X::Describe(Engine::Type<Vector2X>& type) { type.Static("Lerp", &Lerp); }

Vector2 Vector2X::Lerp(Vector2 from, Vector2 to, const std::vector<float>& t) {
  return {Mix(from.x, to.x, t, 0), Mix(from.y, to.y, t, 1)};
}

void ColorX::Describe(Engine::Type<ColorX>& type) { type.Static("Lerp", &Lerp); }

Color ColorX::Lerp(Color from, Color to, const std::vector<float>& t) {
  return {Mix(from.r, to.r, t, 0), Mix(from.g, to.g, t, 1), Mix(from.b, to.b, t, 2), Mix(from.a, to.a, t, 3)};
}

}  // namespace Framework

namespace Client {

Engine::Color ColorExtend::AverageColor(std::span<const Engine::Color> colors) {
  // The sum has to start at zero in all four components, alpha included, or the start value would
  // shift the average.
  Engine::Color sum = Engine::Color::Clear();
  for (const Engine::Color color : colors) sum = sum + color;
  const auto count = static_cast<float>(colors.size());
  // Opaque red and opaque blue give (0.5, 0, 0.5, 1).
  return {sum.r / count, sum.g / count, sum.b / count, sum.a / count};
}

}  // namespace Client
