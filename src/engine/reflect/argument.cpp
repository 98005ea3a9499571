/*
 * Holds one loosely typed value in a variant and offers it through the Reader interface, so a
 * stored value can be read like one that comes from a script. A getter answers when the variant
 * holds its type and otherwise leaves the reply to the base class.
 */
#include "engine/reflect/argument.h"

#include <array>

#include "engine/reflect/convert.h"

namespace Engine {

Argument Argument::From(const Reader& reader) {
  switch (reader.Kind()) {
    case ValueKind::Boolean:
      return reader.Boolean();
    case ValueKind::Integer:
      return reader.Integer();
    case ValueKind::Number:
      return reader.Number();
    case ValueKind::Text:
      return std::string(reader.Text());
    default:
      return ReadValue<Ref<Object>>(reader);
  }
}

void Argument::WriteTo(Writer& writer) const {
  std::visit([&](const auto& value) { WriteValue(writer, value); }, m_value);
}

ValueKind Argument::Kind() const {
  // Runs parallel to the variant's alternatives, since index() picks the entry. A new alternative
  // needs its kind at the same position.
  static constexpr std::array kKinds{ValueKind::Nil,    ValueKind::Boolean, ValueKind::Integer,
                                     ValueKind::Number, ValueKind::Text,    ValueKind::Native};
  return kKinds.at(m_value.index());
}

bool Argument::Boolean() const {
  const auto* value = std::get_if<bool>(&m_value);
  return value ? *value : Reader::Boolean();
}

int64_t Argument::Integer() const {
  const auto* value = std::get_if<int64_t>(&m_value);
  return value ? *value : Reader::Integer();
}

double Argument::Number() const {
  // An integer is accepted where a number is wanted, so 3 reads as 3.0; beyond 2^53 the result may
  // be rounded. The reverse does not hold: Integer() does not convert a stored double.
  if (Kind() == ValueKind::Integer) return static_cast<double>(Integer());
  const auto* value = std::get_if<double>(&m_value);
  return value ? *value : Reader::Number();
}

// The view points into the stored string, so it must not outlive this argument or a change to it.
std::string_view Argument::Text() const {
  const auto* value = std::get_if<std::string>(&m_value);
  return value ? *value : Reader::Text();
}

Object* Argument::SceneObject(const TypeInfo& type) const {
  const auto* object = std::get_if<Ref<Object>>(&m_value);
  // An empty reference fits whatever type is asked for and gives null; an object of the wrong type
  // goes to the base class.
  return object && (!*object || type.Holds(**object)) ? object->Get() : Reader::SceneObject(type);
}

}  // namespace Engine
