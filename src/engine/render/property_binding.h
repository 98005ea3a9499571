// How scripts reach shader values: a property goes by its name or its number. Include this in .cpp files only.
#pragma once

#include "engine/reflect/type.h"
#include "engine/render/property_block.h"
#include "engine/render/texture.h"

namespace Engine {

template <>
struct Convert<PropertyId> {
  static constexpr Shape kShape{Shape::Any};
  static PropertyId Read(const Reader& reader) {
    return reader.Kind() == ValueKind::Text ? PropertyId(reader.Text())
                                            : PropertyId::FromNumber(ReadValue<int>(reader));
  }
  static void Write(Writer& writer, PropertyId id) { writer.Integer(id.Number()); }
};

/// For a `PropertyTable`, or a class that is one.
template <class T>
void DescribePropertyTable(Type<T>& type) {
  type.Method("SetFloat", &PropertyTable::SetFloat)
      .Method("SetInt", &PropertyTable::SetFloat)
      .Method("SetVector", &PropertyTable::SetVector)
      .Method("SetColor", &PropertyTable::SetColor)
      .Method("SetMatrix", &PropertyTable::SetMatrix)
      .Method("SetTexture", &PropertyTable::SetTexture)
      .Method("SetFloatArray", [](T& self, PropertyId id, const std::vector<float>& v) { self.SetFloatArray(id, v); })
      .Method("GetFloat", &PropertyTable::GetFloat)
      .Method("GetVector", &PropertyTable::GetVector)
      .Method("GetColor", &PropertyTable::GetColor)
      .Method("GetMatrix", &PropertyTable::GetMatrix)
      .Method("GetTexture", &PropertyTable::GetTexture)
      .Method("GetFloatArray", &PropertyTable::GetFloatArray);
}

}  // namespace Engine
