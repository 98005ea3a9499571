// What is known of a class at run time. `Type<T>` writes it; templates, cloning, calls by name and Lua read it.
#pragma once

#include <concepts>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/shared.h"
#include "engine/scene/object.h"

namespace Engine {

class Component;
struct MemberTables;

enum class TypeKind {
  SceneObject,  // Derives from `Object`; held by `Ref`.
  Interface,    // Some components implement it.
  Shared,       // Derives from `Shared`; held by `std::shared_ptr`.
  Record,       // Copied by value.
  Enum,
  Static,  // Has no instances.
};

/// What the compiler knows of a type, with no description.
struct TypeNature {
  TypeKind kind = TypeKind::Static;
  bool (*holds_object)(const Object*) = nullptr;
  bool (*holds_shared)(const Shared*) = nullptr;

  size_t record_size = 0;
  /// Makes a record at `place`: a copy of `source`, or a default one when that is null.
  void (*construct)(void* place, const void* source) = nullptr;
  void (*assign)(void* record, const void* source) = nullptr;
  void (*destroy)(void* record) = nullptr;  // Null when there is nothing to do.
};

/// Lives as long as the process. Members take their instance as a "root": the `Object*`, the `Shared*` or the record.
class TypeInfo {
 public:
  static TypeInfo& Intern(const std::type_info& type, const TypeNature& nature);
  /// Null when the type is not registered.
  static const TypeInfo* Find(const std::type_info& type);
  /// By full name; failing that, within "Engine"; failing that, by the name without its namespace.
  static const TypeInfo* Find(std::string_view name);
  /// The registered types, by full name.
  static std::vector<const TypeInfo*> All();

  /// "Client.WorldCamera". Before it is registered, a type has its C++ name.
  const std::string& FullName() const { return m_fullName; }
  /// "WorldCamera"
  std::string_view Name() const;
  TypeKind Kind() const { return nature.kind; }
  bool IsRegistered() const { return m_registered; }
  /// Throws when the name is taken by another type.
  void Register(std::string full_name);

  /// Whether it is `other` or descends from it.
  bool IsA(const TypeInfo& other) const {
    const TypeInfo* type = this;
    while (type && type != &other) type = type->base;
    return type != nullptr;
  }
  bool Holds(const Object& object) const { return nature.holds_object && nature.holds_object(&object); }
  bool Holds(const Shared& object) const { return nature.holds_shared && nature.holds_shared(&object); }

  /// Those that this class itself describes; see `member.h`.
  MemberTables& Members() const { return *m_members; }

  TypeNature nature;
  const TypeInfo* base = nullptr;
  /// Null for a class that cannot be made without arguments.
  std::unique_ptr<Component> (*make_component)() = nullptr;
  std::shared_ptr<Shared> (*make_shared)() = nullptr;

 private:
  TypeInfo(std::string name, const TypeNature& nature);

  std::string m_fullName;
  bool m_registered = false;
  MemberTables* m_members;
};

template <class T>
concept SceneObjectClass = std::derived_from<T, Object>;
template <class T>
concept SharedClass = std::derived_from<T, Shared>;
template <class T>
concept InterfaceClass = std::is_polymorphic_v<T> && !SceneObjectClass<T> && !SharedClass<T>;

template <class T>
constexpr TypeNature NatureOf() {
  if constexpr (std::is_enum_v<T>) {
    return {.kind = TypeKind::Enum};
  } else if constexpr (SharedClass<T>) {
    return {.kind = TypeKind::Shared,
            .holds_shared = [](const Shared* object) { return dynamic_cast<const T*>(object) != nullptr; }};
  } else if constexpr (std::is_polymorphic_v<T>) {
    return {.kind = SceneObjectClass<T> ? TypeKind::SceneObject : TypeKind::Interface,
            .holds_object = [](const Object* object) { return dynamic_cast<const T*>(object) != nullptr; }};
  } else if constexpr (std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>) {
    static_assert(alignof(T) <= alignof(void*));
    TypeNature nature{
        .kind = TypeKind::Record,
        .record_size = sizeof(T),
        .construct =
            [](void* place, const void* source) {
              source ? new (place) T(*static_cast<const T*>(source)) : new (place) T();
            },
        .assign = [](void* record, const void* source) { *static_cast<T*>(record) = *static_cast<const T*>(source); }};
    if (!std::is_trivially_destructible_v<T>) nature.destroy = [](void* record) { static_cast<T*>(record)->~T(); };
    return nature;
  } else {
    return {};
  }
}

template <class T>
TypeInfo& TypeOf() {
  static TypeInfo& type = TypeInfo::Intern(typeid(T), NatureOf<std::remove_cv_t<T>>());
  return type;
}

/// The registered class of the object itself, or `declared` when that has no description.
const TypeInfo& DynamicTypeOf(const Shared& object, const TypeInfo& declared);

/// The name that an enumeration's description gives a value, or its number when it has none.
std::string EnumName(const TypeInfo& type, int64_t value);
template <class E>
requires std::is_enum_v<E> std::string EnumName(E value) { return EnumName(TypeOf<E>(), static_cast<int64_t>(value)); }

}  // namespace Engine
