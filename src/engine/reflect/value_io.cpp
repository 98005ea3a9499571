/*
 * Gives a reader its default answers, so that a concrete one overrides just what its values can
 * be. Most defaults throw through `Mismatch`, which words the error with `Found`. Some build on
 * others: `Enumerator` on `Integer`, `Integer` on `Number`, and `TypeObject` on `Text`.
 */
#include "engine/reflect/value_io.h"

#include <array>

#include "engine/base/error.h"
#include "engine/reflect/type_info.h"

namespace Engine {

bool Reader::Boolean() const { Mismatch("boolean"); }

int64_t Reader::Integer() const {
  // A reader that reports `ValueKind::Integer` is refused here too, so it needs its own override.
  if (Kind() != ValueKind::Number) Mismatch("integer");
  constexpr double kLimit = 0x1p63;
  const double number = Number();
  // 2^63 is exact as a double but one past the largest `int64_t`, so the upper bound is excluded.
  // NaN fails both comparisons and throws; -2.7 gives -2.
  if (number >= -kLimit && number < kLimit) return static_cast<int64_t>(number);
  throw Error("integer expected, got {}", number);
}

double Reader::Number() const { Mismatch("number"); }
std::string_view Reader::Text() const { Mismatch("string"); }
int64_t Reader::Enumerator(const TypeInfo&) const { return Integer(); }

Object* Reader::SceneObject(const TypeInfo& type) const {
  if (Kind() != ValueKind::Nil) Mismatch(type.FullName());
  return nullptr;
}

std::shared_ptr<Shared> Reader::SharedObject(const TypeInfo& type) const {
  if (Kind() != ValueKind::Nil) Mismatch(type.FullName());
  return nullptr;
}

const TypeInfo& Reader::TypeObject() const {
  if (Kind() != ValueKind::Text) Mismatch("type");
  if (const TypeInfo* type = TypeInfo::Find(Text())) return *type;
  throw Error("there is no class '{}'", Text());
}

void Reader::Record(const TypeInfo& type, void*) const { Mismatch(type.FullName()); }
void Reader::Elements(FunctionRef<void(const Reader&)>) const { Mismatch("list"); }
void Reader::Entries(FunctionRef<void(const Reader&, const Reader&)>) const { Mismatch("map"); }
// Null, not an error: the value is merely no shared collection of that kind.
std::shared_ptr<void> Reader::SharedCollection(const CollectionOps&) const { return nullptr; }
std::shared_ptr<ScriptValue> Reader::Script() const { Mismatch("script value"); }
std::shared_ptr<CallbackTarget> Reader::NativeCallback() const { return nullptr; }

std::string Reader::Found() const {
  // Indexed by `ValueKind`, so the order must match the enum; both numeric kinds read "number".
  static constexpr std::array kNames{"nil", "boolean", "number", "number", "string", "table", "function", "object"};
  return kNames.at(static_cast<size_t>(Kind()));
}

void Reader::Mismatch(std::string_view wanted) const { throw Error("{} expected, got {}", wanted, Found()); }

}  // namespace Engine
