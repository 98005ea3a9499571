// The members of a described class, with their C++ types erased.
#pragma once

#include <cstring>
#include <list>
#include <span>
#include <string>
#include <vector>

#include "engine/reflect/argument.h"
#include "engine/reflect/type_info.h"

namespace Engine {

class CloneMap;

/// The bytes of a pointer to a function, a variable or a member.
class ErasedPointer {
 public:
  ErasedPointer() = default;
  template <class Pointer>
  explicit ErasedPointer(Pointer pointer) {
    static_assert(sizeof(Pointer) <= sizeof(m_bytes));
    std::memcpy(m_bytes, &pointer, sizeof(Pointer));
  }

  template <class Pointer>
  Pointer As() const {
    Pointer pointer;
    std::memcpy(&pointer, m_bytes, sizeof(Pointer));
    return pointer;
  }

 private:
  alignas(void*) unsigned char m_bytes[2 * sizeof(void*)] = {};
};

/// What a parameter takes: enough to choose among overloads.
struct Shape {
  enum Kind { Boolean, Integer, Number, Text, Instance, Record, Collection, Function, Type, Any, Out };
  /// What the reference tells apart beyond the kind.
  enum Detail : uint8_t { Plain, List, Map, Event };

  Kind kind = Any;
  bool takes_nil = false;
  TypeInfo& (*type)() = nullptr;  // Of an instance, a record or an enumeration.
  Detail detail = Plain;
  /// For the reference: a list's element, a map's key and value, a function's parameters.
  std::span<const Shape> inner;
};

/// Runs a function whose parameters are all floating-point numbers on that many numbers.
using RunOnNumbers = void (*)(const ErasedPointer& function, void* root, const double* numbers, Writer& results);
/// The most parameters that an overload may have to be run on numbers.
constexpr int kMostNumbers = 8;

/// One overload of an operation.
struct Overload {
  void (*run)(const ErasedPointer& function, void* root, Call& call) = nullptr;
  ErasedPointer function;
  std::span<const Shape> parameters;
  std::vector<Argument> defaults;  // Of the last parameters.
  /// Null unless every parameter is a floating-point number: then a caller that holds numbers may skip the readers.
  RunOnNumbers run_on_numbers = nullptr;
  /// What it gives back: its result, or each of a pair's or tuple's, then its out and ref values.
  std::span<const Shape> results;
  /// What the reference says of it: one line, and the names of its parameters (out values excepted).
  std::string summary;
  std::vector<std::string> names;

  /// How many arguments it takes; out values take none.
  int Arity() const;
  /// The default of the argument at `index`, or nil.
  const Argument& DefaultAt(int index) const;
};

/// What can be done to a variable of one C++ type.
struct ValueOps {
  Shape shape;
  void (*read)(const Reader& reader, void* variable) = nullptr;
  /// A collection is written as a live view.
  void (*write)(Writer& writer, void* variable) = nullptr;
  void (*assign)(void* variable, const void* source) = nullptr;
  /// After an assignment, makes the value the copy's own. Null when it is already.
  void (*remap)(void* variable, const CloneMap& clones) = nullptr;
};

/// A data member, or a static variable.
struct Variable {
  const ValueOps* ops = nullptr;
  void* (*locate)(const ErasedPointer& pointer, void* root) = nullptr;
  ErasedPointer pointer;

  void* In(void* root) const { return locate(pointer, root); }
};

/// What content sets and a clone copies.
struct Field {
  std::string name;
  Variable variable;
};

/// What a script reads and writes: through the accessors where they exist, else in the variable.
struct Property {
  std::string name;
  const TypeInfo* owner = nullptr;
  Variable variable;
  bool writes_variable = false;
  Overload getter;
  Overload setter;
  std::string summary;  // One line for the reference.
};

struct Operation {
  std::string name;
  const TypeInfo* owner = nullptr;
  std::vector<Overload> overloads;
};

struct Constant {
  std::string name;
  Argument value;
};

/// The Lua binding points into the lists, so their entries never move.
struct MemberTables {
  std::vector<Field> fields;
  std::list<Property> properties;
  std::list<Property> static_properties;
  std::list<Operation> methods;
  std::list<Operation> statics;
  std::list<Operation> operators;
  Operation constructors;
  std::vector<Constant> constants;
  /// Sets a record from a text in content.
  void (*from_text)(std::string_view text, void* record) = nullptr;
  std::string summary;  // Of the class, one line for the reference.
};

/// The fields of a class, those of its bases first.
void ForEachField(const TypeInfo& type, FunctionRef<void(const Field&)> visit);
/// Searches the bases too; null when there is none.
const Field* FindField(const TypeInfo& type, std::string_view name);

/// Calls the described method `name` of a scene object; false when its class has none. Arguments that the method does
/// not take are dropped. Its failure reaches the caller.
bool CallByName(Object& object, std::string_view name, std::span<const Argument> arguments = {});

/// Which copy stands for which original while an object tree is cloned.
class CloneMap {
 public:
  /// All pairs come before the first `Find`.
  void Add(const Object& original, Object& copy);
  /// Null for an object outside the tree.
  Object* Find(int32_t original_id) const;

  /// Copies every field, and points references into the tree at their copies.
  void CopyFields(const TypeInfo& type, const void* original, void* copy) const;
  void RemapFields(const TypeInfo& type, void* copy) const;
  /// A copy of a plain object's fields; an object that has none, or cannot be made, is shared instead.
  std::shared_ptr<Shared> CopyShared(const std::shared_ptr<Shared>& original) const;

 private:
  mutable std::vector<std::pair<int32_t, Object*>> m_pairs;
  mutable bool m_sorted = false;
  mutable std::vector<std::pair<const Shared*, std::shared_ptr<Shared>>> m_sharedCopies;
};

}  // namespace Engine
