/*
 * Lets scripts read, walk and change native lists, maps and events through the operation table
 * that each box carries. Calls other than `Equals` and the finalizer enter through `Function`,
 * which checks the box at index 1, fixes the stack at three slots and hands an `Access` to a small
 * body; the body takes its arguments from slots 2 and 3 and pushes results above them. `Index`
 * answers counts, keys and method functions, which scripts then call with the collection as first
 * argument.
 */
#include "engine/lua/lua_collections.h"

#include <array>
#include <span>

#include "engine/lua/lua_call.h"

namespace Engine {
namespace {

using Kind = CollectionOps::Kind;

// In the order of `Kind`, whose value is the index both here and in `kMethods`. The names also
// name the metatables and the place in error messages.
constexpr std::array kKindNames{"list", "map", "event"};

/// One call on the collection at index 1.
struct Access {
  LuaReader Slot(int index) const { return {L, index}; }
  int64_t Count() const { return static_cast<int64_t>(ops.count(items)); }

  int Answer(const Argument& value) const {
    LuaWriter writer(L);
    value.WriteTo(writer);
    return 1;
  }

  /// Pushes nil for a missing key.
  bool Push(const Reader& key) const {
    LuaWriter writer(L);
    const bool found = ops.get(items, key, writer);
    if (!found) writer.Nil();
    return found;
  }

  /// Of the value at index 2; -1 when the list lacks it.
  int64_t IndexOf() const {
    lua_settop(L, 2);
    for (int64_t i = 0; i < Count(); ++i, lua_pop(L, 1)) {
      Push(Argument(i));
      // Two boxes can be distinct userdata and yet stand for equal values, so they go on to
      // `__eq`. A match returns before the loop's pop; the element left behind stays below the
      // result and is not returned.
      if (lua_rawequal(L, 2, 3) || (LuaBox::At(L, 2) && LuaBox::At(L, 3) && lua_compare(L, 2, 3, LUA_OPEQ))) return i;
    }
    return -1;
  }

  const CollectionOps& Resizable() const {
    // A null `insert` marks a fixed length and bars erasing and clearing too. `Set` does not come
    // through here, so replacing an element is not barred.
    if (!ops.insert) throw Error("an array cannot change its length");
    return ops;
  }

  lua_State* L;
  const CollectionOps& ops;
  void* items;
};

template <Kind kKind, int (*kBody)(const Access&)>
int Function(lua_State* L) {
  const char* name = kKindNames[static_cast<size_t>(kKind)];
  return Translate(L, name, [&] {
    const LuaBox* box = CollectionAt(L, 1, kKind);
    if (!box) LuaReader(L, 1).Mismatch(name);
    // Missing arguments become nil and extra ones are dropped, so slots 2 and 3 exist for each
    // body and its first push lands at index 4.
    lua_settop(L, 3);
    return kBody({L, *box->ops, box->Root()});
  });
}

int Count(const Access& self) { return self.Answer(self.Count()); }
int IndexOf(const Access& self) { return self.Answer(self.IndexOf()); }
int Contains(const Access& self) { return self.Answer(self.IndexOf() >= 0); }
int ContainsKey(const Access& self) { return self.Answer(self.Push(self.Slot(2))); }
int Erase(const Access& self) { return self.Answer(self.Resizable().erase(self.items, self.Slot(2))); }

int Clear(const Access& self) {
  self.Resizable().clear(self.items);
  return 0;
}

int Set(const Access& self) {
  self.ops.set(self.items, self.Slot(2), self.Slot(3));
  return 0;
}

int Insert(const Access& self) {
  self.Resizable().insert(self.items, self.Slot(2), self.Slot(3));
  return 0;
}

int Append(const Access& self) {
  self.Resizable().insert(self.items, Argument(self.Count()), self.Slot(2));
  return 0;
}

int RemoveValue(const Access& self) {
  const int64_t index = self.IndexOf();
  // A value that is not found answers false before `Resizable` is asked, so an array throws just
  // when there is something to remove.
  return self.Answer(index >= 0 && self.Resizable().erase(self.items, Argument(index)));
}

int TryGetValue(const Access& self) {
  self.Answer(self.Push(self.Slot(2)));
  // Turns value, found into found, value; on a miss the second result is nil.
  lua_insert(self.L, -2);
  return 2;
}

int Keys(const Access& self) {
  LuaWriter writer(self.L);
  self.ops.keys(self.items, writer);
  return 1;
}

int NextElement(const Access& self) {
  const int64_t previous = self.Slot(2).Integer();
  // The control value is the previous index, starting at -1. With 3 elements the walk gives 0, 1
  // and 2, then stops as 2 >= 2. The count is read afresh, so a list that shrinks meanwhile ends
  // the walk early.
  if (previous >= self.Count() - 1) return 0;
  self.Answer(previous + 1);
  self.Push(Argument(previous + 1));
  return 2;
}

int ListPairs(const Access& self) {
  lua_pushcfunction(self.L, (&Function<Kind::List, &NextElement>));
  lua_pushvalue(self.L, 1);
  lua_pushinteger(self.L, -1);
  return 3;
}

/// Walks the keys that there were at the start (upvalue 1), from a position (upvalue 2).
int NextEntry(const Access& self) {
  lua_State* L = self.L;
  const LuaBox& box = Require(CollectionAt(L, lua_upvalueindex(1), Kind::List), "the list of keys");
  const Access keys{L, *box.ops, box.Root()};
  for (lua_Integer i = lua_tointeger(L, lua_upvalueindex(2)); i < keys.Count(); ++i, lua_pop(L, 2)) {
    keys.Push(Argument(i));
    // A key removed since the walk began has no value now; the loop pops the key and the nil and
    // tries the next.
    if (!self.Push(self.Slot(lua_gettop(L)))) continue;
    // The position is kept in the closure, past any skipped keys, so the loop's control value is
    // not needed.
    lua_pushinteger(L, i + 1);
    lua_replace(L, lua_upvalueindex(2));
    return 2;
  }
  return 0;
}

int MapPairs(const Access& self) {
  Keys(self);
  lua_pushinteger(self.L, 0);
  lua_pushcclosure(self.L, &Function<Kind::Map, &NextEntry>, 2);
  lua_pushvalue(self.L, 1);
  return 2;
}

constexpr luaL_Reg kListMethods[] = {
    {"Add", &Function<Kind::List, &Append>},      {"Insert", &Function<Kind::List, &Insert>},
    {"RemoveAt", &Function<Kind::List, &Erase>},  {"Remove", &Function<Kind::List, &RemoveValue>},
    {"IndexOf", &Function<Kind::List, &IndexOf>}, {"Contains", &Function<Kind::List, &Contains>},
    {"Clear", &Function<Kind::List, &Clear>}};
constexpr luaL_Reg kMapMethods[] = {{"Add", &Function<Kind::Map, &Insert>},
                                    {"Remove", &Function<Kind::Map, &Erase>},
                                    {"ContainsKey", &Function<Kind::Map, &ContainsKey>},
                                    {"TryGetValue", &Function<Kind::Map, &TryGetValue>},
                                    {"Clear", &Function<Kind::Map, &Clear>}};
constexpr luaL_Reg kEventMethods[] = {{"Add", &Function<Kind::Event, &Insert>},
                                      {"Remove", &Function<Kind::Event, &Erase>},
                                      {"Clear", &Function<Kind::Event, &Clear>}};
constexpr std::array<std::span<const luaL_Reg>, 3> kMethods{kListMethods, kMapMethods, kEventMethods};

int Index(const Access& self) {
  const Kind kind = self.ops.kind;
  if (lua_type(self.L, 2) == LUA_TSTRING) {
    const std::string_view name = self.Slot(2).Text();
    // Member names come before keys: a map entry under "Count" cannot be read by indexing, though
    // `TryGetValue` still looks it up.
    if (name == "Count" || (name == "Length" && kind == Kind::List)) return Count(self);
    if (name == "Keys" && kind == Kind::Map) return Keys(self);
    for (const luaL_Reg& method : kMethods.at(static_cast<size_t>(kind))) {
      if (name != method.name) continue;
      lua_pushcfunction(self.L, method.func);
      return 1;
    }
    if (kind != Kind::Map) return 0;
  }
  if (kind == Kind::Event) return 0;
  self.Push(self.Slot(2));
  return 1;
}

/// Two views of one collection are equal.
int Equals(lua_State* L) {
  const LuaBox* a = LuaBox::At(L, 1, LuaBox::Kind::Collection);
  const LuaBox* b = LuaBox::At(L, 2, LuaBox::Kind::Collection);
  lua_pushboolean(L, a && b && a->Root() == b->Root());
  return 1;
}

template <Kind kKind, int (*kPairs)(const Access&)>
void SetContainerMetatable(lua_State* L) {
  SetMetatable(L, kKindNames[static_cast<size_t>(kKind)],
               {{"__index", &Function<kKind, &Index>},
                {"__newindex", &Function<kKind, &Set>},
                {"__len", &Function<kKind, &Count>},
                {"__pairs", &Function<kKind, kPairs>},
                {"__eq", &Equals},
                {"__gc", &LuaBox::Finalize}});
}

}  // namespace

void SetCollectionMetatable(lua_State* L, Kind kind) {
  if (kind == Kind::List) return SetContainerMetatable<Kind::List, &ListPairs>(L);
  if (kind == Kind::Map) return SetContainerMetatable<Kind::Map, &MapPairs>(L);
  // Without `__len`, `__pairs` and `__newindex`, measuring, walking or assigning into an event is
  // a Lua error.
  SetMetatable(L, "event", {{"__index", &Function<Kind::Event, &Index>}, {"__eq", &Equals}});
}

const LuaBox* CollectionAt(lua_State* L, int index, Kind kind) {
  const LuaBox* box = LuaBox::At(L, index, LuaBox::Kind::Collection);
  // The kind is tested first, so a collection of another kind gives null even when its object is
  // gone.
  if (!box || box->ops->kind != kind) return nullptr;
  if (box->IsDestroyed()) throw Error("its object has been destroyed");
  return box;
}

}  // namespace Engine
