#include "engine/lua/lua_call.h"

#include <array>
#include <cstring>

#include "engine/lua/lua_box.h"
#include "engine/lua/lua_classes.h"

namespace Engine {
namespace {

const Argument kNil;

/// How well a value suits a parameter.
enum Fit { kNoFit = 0, kLooseFit = 1, kGoodFit = 2, kExactFit = 3 };

Fit FitIf(bool condition, Fit fit) { return condition ? fit : kNoFit; }

Fit FitOfInstance(lua_State* L, int index, const Shape& shape) {
  const LuaBox* box = LuaBox::At(L, index);
  if (!box || !box->IsInstance()) return FitIf(shape.kind == Shape::Record && lua_istable(L, index), kLooseFit);
  if (box->type == &shape.type()) return kExactFit;
  return FitIf(box->IsA(shape.type()), kGoodFit);
}

Fit FitOf(lua_State* L, int index, const Shape& shape) {
  const int type = lua_type(L, index);
  switch (shape.kind) {
    case Shape::Boolean:
      return FitIf(type == LUA_TBOOLEAN, kExactFit);
    case Shape::Integer:
      return FitIf(type == LUA_TNUMBER, lua_isinteger(L, index) ? kExactFit : kLooseFit);
    case Shape::Number:
      return FitIf(type == LUA_TNUMBER, lua_isinteger(L, index) ? kGoodFit : kExactFit);
    case Shape::Text:
      return FitIf(type == LUA_TSTRING, kExactFit);
    case Shape::Instance:
    case Shape::Record:
      return FitOfInstance(L, index, shape);
    case Shape::Collection:
      return FitIf(type == LUA_TTABLE || LuaBox::At(L, index, LuaBox::Kind::Collection), kGoodFit);
    case Shape::Function:
      return FitIf(type == LUA_TFUNCTION, kExactFit);
    case Shape::Type:
      return TypeNamedAt(L, index) ? kExactFit : FitIf(type == LUA_TSTRING, kLooseFit);
    default:
      return kLooseFit;
  }
}

/// Negative when the overload cannot take the arguments. Taking just their number counts before any type.
int Score(lua_State* L, int first, const Overload& overload) {
  constexpr int kExactCount = 1000;
  const int count = lua_gettop(L) - first + 1;
  const int arity = overload.Arity();
  if (count > arity) return -1;
  const int first_default = arity - static_cast<int>(overload.defaults.size());
  int score = count == arity ? kExactCount : kExactCount / 2 - (arity - count);
  int position = 0;
  for (const Shape& shape : overload.parameters) {
    if (shape.kind == Shape::Out) continue;
    const bool is_nil = position >= count || lua_isnil(L, first + position);
    const Fit fit =
        is_nil ? FitIf(shape.takes_nil || position >= first_default, kLooseFit) : FitOf(L, first + position, shape);
    if (fit == kNoFit) return -1;
    if (position++ < count) score += fit;
  }
  return score;
}

const Overload* BestOverload(lua_State* L, int first, const Operation& operation) {
  const Overload* best = nullptr;
  int best_score = -1;
  for (const Overload& overload : operation.overloads) {
    if (const int score = Score(L, first, overload); score > best_score) {
      best = &overload;
      best_score = score;
    }
  }
  return best;
}

[[noreturn]] void ThrowNoOverload(lua_State* L, int first) {
  std::string found;
  for (int i = first; i <= lua_gettop(L); ++i) found += (i > first ? ", " : "") + LuaReader(L, i).Found();
  throw Error("no overload takes ({})", found);
}

const Overload& Choose(lua_State* L, int first, const Operation& operation) {
  if (operation.overloads.size() == 1) return operation.overloads.front();
  const Overload* best = BestOverload(L, first, operation);
  if (!best) ThrowNoOverload(L, first);
  return *best;
}

void* RootOfSelf(lua_State* L, const TypeInfo& type) {
  const LuaBox* box = LuaBox::At(L, 1);
  if (box && box->IsInstance() && !box->IsDestroyed() && box->IsA(type)) return box->Root();
  throw Error("self: {} expected, got {}", type.FullName(), LuaReader(L, 1).Found());
}

/// Runs `body` for a member, naming class, member and argument in any failure.
template <class Member, class Body>
int RunMember(lua_State* L, const Member& member, LuaCall& call, const Body& body) {
  try {
    body();
    return call.ResultCount();
  } catch (const std::exception& error) {
    PushError(L, member.owner->FullName() + "." + member.name, error, call.ArgumentInHand());
  }
  return lua_error(L);
}

const Operation& OperationOf(lua_State* L) {
  return *static_cast<const Operation*>(lua_touserdata(L, lua_upvalueindex(1)));
}

/// The operation's only overload when it takes just numbers and the arguments from `first` on are as many numbers,
/// which it reads; otherwise null, and the call goes the general way. Extra arguments are ignored either way. Inlined
/// into each caller, since a call of its own made every bound static a tenth slower.
[[gnu::always_inline]] inline const Overload* ReadNumbers(lua_State* L, int first, const Operation& operation,
                                                          std::array<double, kMostNumbers>& numbers) {
  if (operation.overloads.size() != 1) return nullptr;
  const Overload& only = operation.overloads.front();
  if (!only.run_on_numbers) return nullptr;
  const int count = static_cast<int>(only.parameters.size());
  for (int i = 0; i < count; ++i) {
    if (lua_type(L, first + i) != LUA_TNUMBER) return nullptr;
    numbers[i] = lua_tonumber(L, first + i);
  }
  return &only;
}

/// Runs an overload on the numbers that `ReadNumbers` gave it, failing as a general call would. Inlined too.
[[gnu::always_inline]] inline int CallOnNumbers(lua_State* L, const Operation& operation, const Overload& overload,
                                                void* root, const std::array<double, kMostNumbers>& numbers) {
  LuaWriter results(L);
  try {
    overload.run_on_numbers(overload.function, root, numbers.data(), results);
    return results.Count();
  } catch (const std::exception& error) {
    PushError(L, operation.owner->FullName() + "." + operation.name, error);
  }
  return lua_error(L);
}

// The two entry points of calls from scripts start on a cache line of their own. Left where the linker put them, the
// same code measured a tenth faster or slower from one build to the next.
[[gnu::aligned(64)]] int CallStatic(lua_State* L) {
  const Operation& operation = OperationOf(L);
  std::array<double, kMostNumbers> numbers;
  if (const Overload* overload = ReadNumbers(L, 1, operation, numbers)) {
    return CallOnNumbers(L, operation, *overload, nullptr, numbers);
  }
  LuaCall call(L, 1);
  return RunMember(L, operation, call, [&] { call.Run(Choose(L, 1, operation), nullptr); });
}

[[gnu::aligned(64)]] int CallMethod(lua_State* L) {
  const Operation& operation = OperationOf(L);
  LuaCall call(L, 2, 1);
  return RunMember(L, operation, call, [&] {
    void* root = RootOfSelf(L, *operation.owner);
    call.Run(Choose(L, 2, operation), root);
  });
}

/// Values of different classes are unequal, not an error.
int CallEquals(lua_State* L) {
  if (BestOverload(L, 1, OperationOf(L))) return CallStatic(L);
  lua_pushboolean(L, false);
  return 1;
}

int ConstructByDefault(lua_State* L, const TypeInfo& type) {
  LuaWriter writer(L);
  if (type.Kind() == TypeKind::Record) {
    writer.Record(type, nullptr);
  } else if (type.make_shared) {
    writer.SharedObject(type.make_shared().get(), type);
  } else {
    throw Error(type.make_component ? "a component is made by AddComponent" : "the class has no such constructor");
  }
  return 1;
}

}  // namespace

const Reader& LuaCall::NextArgument() {
  const int index = m_first + m_read++;
  // Past the last argument Lua answers none: readers leave the stack as they found it, and a C function has room for
  // more values than any overload takes.
  const int type = lua_type(L, index);
  if (type == LUA_TNONE || (m_hasDefaults && type == LUA_TNIL)) {
    return m_hasDefaults ? m_overload->DefaultAt(m_read - 1) : kNil;
  }
  m_reader.MoveTo(index, type);
  return m_reader;
}

void PushError(lua_State* L, std::string_view place, const std::exception& error, int argument) {
  lua_settop(L, 0);
  if (std::strstr(error.what(), "\nstack traceback:")) {
    lua_pushstring(L, error.what());
    return;
  }
  const std::string which = argument > 0 ? fmt::format("argument {}: ", argument) : "";
  luaL_where(L, 1);
  lua_pushstring(L, fmt::format("{}: {}{}", place, which, error.what()).c_str());
  lua_concat(L, 2);
}

void SetMetatable(lua_State* L, const char* name, std::initializer_list<luaL_Reg> functions) {
  if (luaL_newmetatable(L, name)) {
    for (const luaL_Reg& function : functions) {
      lua_pushcfunction(L, function.func);
      lua_setfield(L, -2, function.name);
    }
    lua_pushboolean(L, false);
    lua_setfield(L, -2, "__metatable");
  }
  lua_setmetatable(L, -2);
}

void PushOperation(lua_State* L, const Operation& operation, CallStyle style) {
  lua_pushlightuserdata(L, const_cast<Operation*>(&operation));
  lua_pushcclosure(L, style == CallStyle::Method ? &CallMethod : &CallStatic, 1);
}

void PushOperator(lua_State* L, const Operation& operation) {
  lua_pushlightuserdata(L, const_cast<Operation*>(&operation));
  lua_pushcclosure(L, operation.name == "__eq" ? &CallEquals : &CallStatic, 1);
}

int Construct(lua_State* L, const TypeInfo& type) {
  const Operation& constructors = type.Members().constructors;
  // A class's own empty form comes before a constructor that would take nil for everything.
  const bool by_default = lua_gettop(L) == 1 && (type.make_shared || !BestOverload(L, 2, constructors));
  if (by_default || constructors.overloads.empty()) {
    return Translate(L, type.FullName(), [&] {
      if (lua_gettop(L) > 1) ThrowNoOverload(L, 2);
      return ConstructByDefault(L, type);
    });
  }
  // Scripts make vectors and colours by the thousand in a frame.
  std::array<double, kMostNumbers> numbers;
  if (const Overload* overload = ReadNumbers(L, 2, constructors, numbers)) {
    return CallOnNumbers(L, constructors, *overload, nullptr, numbers);
  }
  LuaCall call(L, 2);
  return RunMember(L, constructors, call, [&] { call.Run(Choose(L, 2, constructors), nullptr); });
}

int GetProperty(lua_State* L, const Property& property, CallStyle style) {
  const bool of_instance = style == CallStyle::Method;
  LuaCall call(L, 3, of_instance ? 1 : 0);
  return RunMember(L, property, call, [&] {
    void* root = of_instance ? RootOfSelf(L, *property.owner) : nullptr;
    if (property.getter.run) return call.Run(property.getter, root);
    property.variable.ops->write(call.Results(), property.variable.In(root));
  });
}

int SetProperty(lua_State* L, const Property& property, CallStyle style) {
  LuaCall call(L, 3);
  return RunMember(L, property, call, [&] {
    void* root = style == CallStyle::Method ? RootOfSelf(L, *property.owner) : nullptr;
    if (property.setter.run) return call.Run(property.setter, root);
    if (!property.writes_variable) throw Error("it is read-only");
    property.variable.ops->read(LuaReader(L, 3), property.variable.In(root));
  });
}

}  // namespace Engine
