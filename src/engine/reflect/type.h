// Describing a class: one description feeds templates, cloning, calls by name and Lua. Include this in .cpp files
// only; a header needs no more than the `Type` that `object.h` and `shared.h` declare.
#pragma once

#include <initializer_list>

#include "engine/reflect/binding.h"

namespace Engine {

enum FieldAccess { kHiddenFromLua, kReadOnlyInLua, kVisibleToLua };

/// Values for the last parameters, where a script leaves them out or passes nil.
using Defaults = std::initializer_list<Argument>;

/// The half of `Type<T>` that does not depend on `T`.
class TypeBuilder {
 protected:
  enum Scope { kInstance, kStatic, kOperator, kConstructor };

  explicit TypeBuilder(TypeInfo& type) : m_type(&type) {}

  void AddField(std::string_view name, const Variable& variable, FieldAccess access, const Bound& setter = {});
  void AddProperty(Scope scope, std::string_view name, const Variable& variable, bool writable,
                   const Bound& setter = {});
  void AddProperty(Scope scope, std::string_view name, const Bound& getter, const Bound& setter);
  void AddOverload(Scope scope, std::string_view name, const Bound& function, Defaults defaults);
  void AddConstant(std::string_view name, const Argument& value);
  std::list<Property>& Properties(Scope scope) const;
  void AddSummary(std::string_view text);
  void AddDoc(std::string_view text, std::initializer_list<std::string_view> parameters);
  /// What `Doc` describes next: a nested class or enumeration.
  void DocNext(TypeInfo& type);

  TypeInfo* m_type;
  std::string* m_lastSummary = nullptr;
  Overload* m_lastOverload = nullptr;
};

template <class V>
struct VariableOf {
  static V& At(void* variable) { return *static_cast<V*>(variable); }
  static void Read(const Reader& reader, void* variable) { At(variable) = ReadValue<V>(reader); }
  static void Write(Writer& writer, void* variable) { WriteVariable(writer, At(variable)); }
  static void Assign(void* variable, const void* source) { At(variable) = *static_cast<const V*>(source); }
  static void Remap(void* variable, const CloneMap& clones) { Convert<V>::Remap(At(variable), clones); }

  static constexpr ValueOps MakeOps() {
    ValueOps ops{Convert<V>::kShape, &Read, &Write, &Assign};
    if constexpr (Remappable<V>) ops.remap = &Remap;
    return ops;
  }
  static constexpr ValueOps kOps = MakeOps();

  static void* LocateStatic(const ErasedPointer& pointer, void*) { return pointer.As<V*>(); }
  template <class T, class C>
  static void* LocateMember(const ErasedPointer& pointer, void* root) {
    return &(FromRoot<T>(root).*pointer.As<V C::*>());
  }
};

template <class E>
using Enumerators = std::initializer_list<std::pair<std::string_view, E>>;

/// Registers an enumeration under its full name. One that is nested in a class goes through `Type::Enum`.
template <class E>
void RegisterEnum(std::string full_name, Enumerators<E> values) {
  TypeOf<E>().Register(std::move(full_name));
  for (const auto& [name, value] : values) TypeOf<E>().Members().constants.push_back({std::string(name), value});
}

/// Wherever a function is asked for, a lambda without captures will do; that of a method takes the instance first.
/// Giving one name several functions overloads it. `binding.h` and `convert.h` say how each C++ type looks from Lua.
template <class T>
class Type : private TypeBuilder {
 public:
  Type() : TypeBuilder(TypeOf<T>()) {}

  /// A data member that content sets and a clone copies.
  template <class C, class V>
  Type& Field(std::string_view name, V C::*member, FieldAccess access = kHiddenFromLua) {
    AddField(name, Member(member), access);
    return *this;
  }

  /// The same, and visible to Lua, whose writes go through `setter`.
  template <class C, class V, class Setter>
  Type& Field(std::string_view name, V C::*member, Setter setter) {
    AddField(name, Member(member), kVisibleToLua, BindMethod<T>(AsPointer(setter)));
    return *this;
  }

  /// For Lua only: a data member to read and write, or a getter to read.
  template <class Source>
  Type& Property(std::string_view name, Source source) {
    if constexpr (std::is_member_object_pointer_v<Source>) {
      AddProperty(kInstance, name, Member(source), true);
    } else {
      AddProperty(kInstance, name, BindMethod<T>(AsPointer(source)), {});
    }
    return *this;
  }

  /// For Lua only: a data member or a getter, with a setter.
  template <class Source, class Setter>
  Type& Property(std::string_view name, Source source, Setter setter) {
    if constexpr (std::is_member_object_pointer_v<Source>) {
      AddProperty(kInstance, name, Member(source), false, BindMethod<T>(AsPointer(setter)));
    } else {
      AddProperty(kInstance, name, BindMethod<T>(AsPointer(source)), BindMethod<T>(AsPointer(setter)));
    }
    return *this;
  }

  /// For Lua only: a data member that it cannot assign.
  template <class C, class V>
  Type& ReadOnly(std::string_view name, V C::*member) {
    AddProperty(kInstance, name, Member(member), false);
    return *this;
  }

  /// Lua calls it with ":"; clip events and other messages call it by name.
  template <class F>
  Type& Method(std::string_view name, F function, Defaults defaults = {}) {
    AddOverload(kInstance, name, BindMethod<T>(AsPointer(function)), defaults);
    return *this;
  }

  template <class F>
  Type& Static(std::string_view name, F function, Defaults defaults = {}) {
    AddOverload(kStatic, name, BindStatic(AsPointer(function)), defaults);
    return *this;
  }

  /// The address of a static variable to read and write, or a getter to read.
  template <class Source>
  Type& StaticProperty(std::string_view name, Source source) {
    if constexpr (std::is_pointer_v<Source> && !std::is_function_v<std::remove_pointer_t<Source>>) {
      using V = VariableOf<std::remove_pointer_t<Source>>;
      AddProperty(kStatic, name, {&V::kOps, &V::LocateStatic, ErasedPointer(source)}, true);
    } else {
      AddProperty(kStatic, name, BindStatic(AsPointer(source)), {});
    }
    return *this;
  }

  template <class Getter, class Setter>
  Type& StaticProperty(std::string_view name, Getter getter, Setter setter) {
    AddProperty(kStatic, name, BindStatic(AsPointer(getter)), BindStatic(AsPointer(setter)));
    return *this;
  }

  Type& Constant(std::string_view name, const Argument& value) {
    AddConstant(name, value);
    return *this;
  }

  /// `Class(...)` in Lua. A record or `Shared` that can be made without arguments has that constructor already.
  template <class... Ps>
  Type& Constructor(Defaults defaults = {}) {
    return Factory(&Construct<Ps...>, defaults);
  }

  /// A constructor that is a function.
  template <class F>
  Type& Factory(F function, Defaults defaults = {}) {
    AddOverload(kConstructor, "new", BindStatic(AsPointer(function)), defaults);
    return *this;
  }

  /// A Lua metamethod such as "__add", "__eq" or "__tostring"; the function takes all the operands.
  template <class F>
  Type& Operator(std::string_view metamethod, F function) {
    AddOverload(kOperator, metamethod, BindStatic(AsPointer(function)), {});
    return *this;
  }

  template <class E>
  Type& Enum(std::string_view name, Enumerators<E> values) {
    RegisterEnum<E>(NestedName(name), values);
    DocNext(TypeOf<E>());
    return *this;
  }

  /// For the reference: what the class is, in one line.
  Type& Summary(std::string_view text) {
    AddSummary(text);
    return *this;
  }

  /// For the reference: one line on the member, nested class or enumeration described just before, and the names of
  /// an operation's parameters (out values excepted). Throws when there is none, or it is hidden from Lua.
  Type& Doc(std::string_view text, std::initializer_list<std::string_view> parameters = {}) {
    AddDoc(text, parameters);
    return *this;
  }

  /// Registers a class that hangs under this one.
  template <class Inner, class Base = void>
  Type& Nested(std::string_view name);

 private:
  template <class C, class V>
  static Variable Member(V C::*member) {
    return {&VariableOf<V>::kOps, &VariableOf<V>::template LocateMember<T, C>, ErasedPointer(member)};
  }

  template <class... Ps>
  static auto Construct(Ps... arguments) {
    if constexpr (SharedClass<T>) {
      return std::make_shared<T>(std::forward<Ps>(arguments)...);
    } else if constexpr (std::is_aggregate_v<T>) {
      return T{std::forward<Ps>(arguments)...};
    } else {
      return T(std::forward<Ps>(arguments)...);
    }
  }

  std::string NestedName(std::string_view name) const { return m_type->FullName() + "." + std::string(name); }
};

template <class T>
std::unique_ptr<Component> MakeComponent();

/// Makes `T` known under `full_name` ("Client.Beacon" is `Host.Client.Beacon` in Lua) and runs its own `Describe`, if
/// it has one. `Base` is its nearest described base class. Types are registered, in any order, before Lua starts.
template <class T, class Base = void>
Type<T> Register(std::string full_name) {
  TypeInfo& info = TypeOf<T>();
  info.Register(std::move(full_name));
  if constexpr (!std::is_void_v<Base>) {
    static_assert(std::derived_from<T, Base>);
    info.base = &TypeOf<Base>();
  }
  if constexpr (std::is_default_constructible_v<T> && std::is_convertible_v<T*, Component*>) {
    info.make_component = &MakeComponent<T>;
  } else if constexpr (std::is_default_constructible_v<T> && SharedClass<T>) {
    info.make_shared = [] { return std::shared_ptr<Shared>(new T()); };
  }
  Type<T> type;
  if constexpr (requires { T::Describe(type); }) T::Describe(type);
  return type;
}

/// Adds members to a class of an earlier subsystem: `Extend<ClientUtils>().StaticProperty("mapManager", ...)`.
template <class T>
Type<T> Extend() {
  return Type<T>();
}

template <class T>
template <class Inner, class Base>
Type<T>& Type<T>::Nested(std::string_view name) {
  Register<Inner, Base>(NestedName(name));
  DocNext(TypeOf<Inner>());
  return *this;
}

/// Picks one of a C++ function's overloads by its parameters: `Pick<int, float>(&Beacon::Blink)`.
template <class... Ps>
struct Picker {
  template <class R>
  constexpr auto operator()(R (*function)(Ps...)) const {
    return function;
  }
  template <class R, class C>
  constexpr auto operator()(R (C::*method)(Ps...)) const {
    return method;
  }
  template <class R, class C>
  constexpr auto operator()(R (C::*method)(Ps...) const) const {
    return method;
  }
};

template <class... Ps>
constexpr Picker<Ps...> Pick;

}  // namespace Engine
