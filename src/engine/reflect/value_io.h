// How described values come in and go out. Lua, JSON and calls by name each supply a reader; Lua also a writer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/function_ref.h"

namespace Engine {

class Call;
class CallbackTarget;
class Object;
class ScriptValue;
class Shared;
class TypeInfo;
struct CollectionOps;

enum class ValueKind { Nil, Boolean, Integer, Number, Text, Table, Function, Native };

/// One incoming value. Asking for what it is not throws "<wanted> expected, got <found>".
class Reader {
 public:
  virtual ValueKind Kind() const = 0;

  virtual bool Boolean() const;
  /// Drops a fraction; throws on a number that has no 64-bit whole part.
  virtual int64_t Integer() const;
  virtual double Number() const;
  /// Good for as long as the call or the document lasts.
  virtual std::string_view Text() const;
  virtual int64_t Enumerator(const TypeInfo& type) const;

  /// Null for nil and for a destroyed object.
  virtual Object* SceneObject(const TypeInfo& type) const;
  virtual std::shared_ptr<Shared> SharedObject(const TypeInfo& type) const;
  virtual const TypeInfo& TypeObject() const;
  /// Sets the fields that the value names, or lists in order.
  virtual void Record(const TypeInfo& type, void* record) const;

  virtual void Elements(FunctionRef<void(const Reader& element)> visit) const;
  virtual void Entries(FunctionRef<void(const Reader& key, const Reader& value)> visit) const;
  /// The collection itself when the value is a shared one of just this kind; else null.
  virtual std::shared_ptr<void> SharedCollection(const CollectionOps& ops) const;

  /// A lasting hold on a script's value.
  virtual std::shared_ptr<ScriptValue> Script() const;
  /// Null unless the value is a native callback that a script was given.
  virtual std::shared_ptr<CallbackTarget> NativeCallback() const;

  /// What the value is, for an error message.
  virtual std::string Found() const;
  [[noreturn]] void Mismatch(std::string_view wanted) const;

 protected:
  ~Reader() = default;
};

/// Takes outgoing values, one per call.
class Writer {
 public:
  virtual void Nil() = 0;
  virtual void Boolean(bool value) = 0;
  virtual void Integer(int64_t value) = 0;
  virtual void Number(double value) = 0;
  virtual void Text(std::string_view value) = 0;

  virtual void SceneObject(const Object* object) = 0;
  /// `declared` stands in when the object's own class has no description.
  virtual void SharedObject(const Shared* object, const TypeInfo& declared) = 0;
  virtual void TypeObject(const TypeInfo& type) = 0;
  virtual void Record(const TypeInfo& type, const void* record) = 0;

  virtual void Collection(const CollectionOps& ops, std::shared_ptr<void> collection) = 0;
  /// A view of a collection that is static or lies inside the object whose member is being read.
  virtual void LiveCollection(const CollectionOps& ops, void* collection) = 0;

  virtual void Script(const ScriptValue& value) = 0;
  virtual void NativeCallback(std::shared_ptr<CallbackTarget> target, void (*run)(CallbackTarget&, Call&)) = 0;

 protected:
  ~Writer() = default;
};

/// One call of a described operation: hands out its arguments and takes its results.
class Call {
 public:
  /// Good until the next one is asked for. Past the last argument come the defaults, then nil.
  virtual const Reader& NextArgument() = 0;
  /// Says that the arguments are read, so a failure from here on is the operation's own.
  Writer& Results() {
    m_argumentsRead = true;
    return m_results;
  }

 protected:
  explicit Call(Writer& results) : m_results(results) {}
  ~Call() = default;
  bool ArgumentsRead() const { return m_argumentsRead; }

 private:
  Writer& m_results;
  bool m_argumentsRead = false;
};

/// A script's value that native code holds. Once its state is closed it is nil, and calling it does nothing.
class ScriptValue {
 public:
  virtual ~ScriptValue() = default;

  virtual bool IsAlive() const = 0;
  /// The same for every hold on one table or function.
  virtual const void* Identity() const = 0;
  virtual void Read(FunctionRef<void(const Reader&)> read) const = 0;
  /// A script error is thrown with its traceback. `result` gets the first result.
  virtual void Invoke(FunctionRef<void(Writer&)> arguments, FunctionRef<void(const Reader&)> result) const = 0;
};

/// What a script can do to one C++ type of list, map or event. Keys of a list are indices from 0; an event's are its
/// listeners. An operation that the type lacks is null.
struct CollectionOps {
  enum class Kind { List, Map, Event };

  Kind kind = Kind::List;
  size_t (*count)(const void* collection) = nullptr;
  /// False, with nothing written, when a map lacks the key.
  bool (*get)(const void* collection, const Reader& key, Writer& value) = nullptr;
  void (*set)(void* collection, const Reader& key, const Reader& value) = nullptr;
  void (*insert)(void* collection, const Reader& key, const Reader& value) = nullptr;
  bool (*erase)(void* collection, const Reader& key) = nullptr;
  void (*clear)(void* collection) = nullptr;
  /// Writes a list of a map's keys.
  void (*keys)(const void* collection, Writer& list) = nullptr;
};

}  // namespace Engine
