// A simple value whose type is only known at run time.
#pragma once

#include <concepts>
#include <string>
#include <variant>

#include "engine/base/ref.h"
#include "engine/reflect/value_io.h"

namespace Engine {

/// An argument of a call by name, a default, or a constant: nil, a boolean, a number, a text or a scene object.
class Argument final : public Reader {
 public:
  Argument() = default;
  Argument(std::nullptr_t) {}
  Argument(bool value) : m_value(value) {}
  Argument(std::integral auto value) : m_value(static_cast<int64_t>(value)) {}
  Argument(std::floating_point auto value) : m_value(static_cast<double>(value)) {}
  Argument(std::string value) : m_value(std::move(value)) {}
  Argument(const char* value) : m_value(std::string(value)) {}
  Argument(Ref<Object> value) : m_value(value) {}
  template <class E>
  requires std::is_enum_v<E> Argument(E value) : m_value(static_cast<int64_t>(value)) {}

  static Argument From(const Reader& reader);
  void WriteTo(Writer& writer) const;

  ValueKind Kind() const override;
  bool Boolean() const override;
  int64_t Integer() const override;
  double Number() const override;
  std::string_view Text() const override;
  Object* SceneObject(const TypeInfo& type) const override;

 private:
  std::variant<std::nullptr_t, bool, int64_t, double, std::string, Ref<Object>> m_value;
};

}  // namespace Engine
