// Named shader values, as materials, renderers and the global table hold them.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix.h"

namespace Engine {

class Texture;

/// The number of a property's or keyword's name. Text converts to it by a hash look-up, so per-frame code keeps one:
/// `static const PropertyId kAlpha("_Alpha");`
class PropertyId {
 public:
  PropertyId() = default;
  PropertyId(std::string_view name);
  PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}
  /// Throws for a number that no name has.
  static PropertyId FromNumber(int number);

  static PropertyId MainColor();    // "_Color"
  static PropertyId MainTexture();  // "_MainTex"

  int Number() const { return m_number; }
  /// The name + "_ST": a texture's tiling (x, y) and offset (z, w).
  PropertyId Tiling() const;

  friend bool operator==(PropertyId, PropertyId) = default;

 private:
  int m_number = 0;
};

/// A colour is held as a vector.
using PropertyValue = std::variant<float, Vector4, Matrix4, std::shared_ptr<Texture>, std::vector<float>>;

/// What is not set, or is set as another kind, reads as zero.
class PropertyTable {
 public:
  void SetFloat(PropertyId id, float value) { Set(id, value); }
  void SetVector(PropertyId id, Vector4 value) { Set(id, value); }
  void SetColor(PropertyId id, Color value) { Set(id, Vector4{value.r, value.g, value.b, value.a}); }
  void SetMatrix(PropertyId id, const Matrix4& value) { Set(id, value); }
  /// With no texture, the shader's default is drawn.
  void SetTexture(PropertyId id, std::shared_ptr<Texture> value) { Set(id, std::move(value)); }
  void SetFloatArray(PropertyId id, std::span<const float> values);
  void Set(PropertyId id, PropertyValue value);
  /// Copies those of `other` that are not set here.
  void AddMissing(const PropertyTable& other);

  float GetFloat(PropertyId id) const;
  Vector4 GetVector(PropertyId id) const;
  Color GetColor(PropertyId id) const;
  /// The identity when not set.
  Matrix4 GetMatrix(PropertyId id) const;
  std::shared_ptr<Texture> GetTexture(PropertyId id) const;
  std::span<const float> GetFloatArray(PropertyId id) const;

  /// Null when not set.
  const PropertyValue* Find(PropertyId id) const {
    for (const Entry& entry : m_entries) {
      if (entry.id == id) return &entry.value;
    }
    return nullptr;
  }
  bool IsEmpty() const { return m_entries.empty(); }
  void Clear() { m_entries.clear(); }

  friend bool operator==(const PropertyTable&, const PropertyTable&) = default;

 private:
  struct Entry {
    PropertyId id;
    PropertyValue value;
    friend bool operator==(const Entry&, const Entry&) = default;
  };

  std::vector<Entry> m_entries;
};

/// Values for one renderer that win over its materials', so that the materials can stay shared.
using MaterialPropertyBlock = PropertyTable;

class KeywordSet {
 public:
  void Set(PropertyId keyword, bool enabled);
  bool Contains(PropertyId keyword) const;

 private:
  std::vector<PropertyId> m_enabled;
};

}  // namespace Engine
