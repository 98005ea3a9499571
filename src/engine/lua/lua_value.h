// Lua values held by native code. They may outlive their state: after it closes they read as nil and do nothing.
// Store a function that is only to be called as a `Callback`.
#pragma once

#include <memory>

#include "engine/base/function_ref.h"
#include "engine/reflect/binding.h"

namespace Engine {

/// Any value; false for nil.
class LuaValue {
 public:
  LuaValue() = default;
  explicit LuaValue(std::shared_ptr<ScriptValue> value) : m_value(std::move(value)) {}

  explicit operator bool() const { return m_value && m_value->IsAlive(); }
  ValueKind Kind() const;

  /// Converts as an argument is converted, and throws when it cannot. Not for `std::string_view`.
  template <class T>
  T As() const {
    T value{};
    Read([&](const Reader& reader) { value = ReadValue<T>(reader); });
    return value;
  }

  void Read(FunctionRef<void(const Reader&)> read) const;
  void WriteTo(Writer& writer) const { *this ? writer.Script(*m_value) : writer.Nil(); }

  /// Whether both hold the same table or function.
  friend bool operator==(const LuaValue& a, const LuaValue& b) { return a.Identity() == b.Identity(); }

 protected:
  const void* Identity() const { return *this ? m_value->Identity() : nullptr; }
  /// Throws for nil.
  const ScriptValue& Held(std::string_view what) const { return Require(m_value, what); }

 private:
  std::shared_ptr<ScriptValue> m_value;
};

/// Using a nil one throws.
class LuaTable : public LuaValue {
 public:
  using LuaValue::LuaValue;

  /// `table[key]`, with metamethods. A missing key throws unless `T` can be nil (`std::optional`, `Callback`,
  /// `LuaTable`, `Ref`, ...).
  template <class T, class Key>
  T Get(const Key& key) const {
    T value{};
    Index([&](Writer& writer) { WriteValue(writer, key); },
          [&](const Reader& reader) { value = ReadValue<T>(reader); });
    return value;
  }

  template <class Key, class T>
  void Set(const Key& key, const T& value) const {
    Assign([&](Writer& writer) {
      WriteValue(writer, key);
      WriteValue(writer, value);
    });
  }

  /// The raw length of its sequence.
  int Length() const;

 private:
  void Index(FunctionRef<void(Writer&)> key, FunctionRef<void(const Reader&)> value) const;
  void Assign(FunctionRef<void(Writer&)> key_and_value) const;
};

class LuaFunction : public LuaValue {
 public:
  using LuaValue::LuaValue;

  /// Runs on the main Lua thread. A script error, or a nil function, throws.
  template <class R = void, class... Args>
  R Call(const Args&... args) const {
    return InvokeScript<R>(Held("the Lua function"), args...);
  }
};

template <class T, Shape::Kind kShapeKind>
struct ConvertLuaValue {
  static constexpr Shape kShape{kShapeKind, true};

  static T Read(const Reader& reader) {
    const ValueKind kind = reader.Kind();
    if (kind == ValueKind::Nil) return T();
    if (kShapeKind == Shape::Collection && kind != ValueKind::Table) reader.Mismatch("table");
    if (kShapeKind == Shape::Function && kind != ValueKind::Function) reader.Mismatch("function");
    return T(reader.Script());
  }
  static void Write(Writer& writer, const T& value) { value.WriteTo(writer); }
};

template <>
struct Convert<LuaValue> : ConvertLuaValue<LuaValue, Shape::Any> {};
template <>
struct Convert<LuaTable> : ConvertLuaValue<LuaTable, Shape::Collection> {};
template <>
struct Convert<LuaFunction> : ConvertLuaValue<LuaFunction, Shape::Function> {};

}  // namespace Engine
