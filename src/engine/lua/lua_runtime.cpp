#include "engine/lua/lua_runtime.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/sanitizer.h"
#include "engine/lua/lua_env.h"
#include "engine/lua/lua_stack.h"

namespace Engine {

class LuaRuntime::Held final : public ScriptValue {
 public:
  Held(std::shared_ptr<LuaRuntime> runtime, const void* identity, int reference)
      : runtime(std::move(runtime)), reference(reference), m_identity(identity) {}

  ~Held() override {
    if (IsAlive()) runtime->m_dropped.push_back(reference);
  }

  bool IsAlive() const override { return runtime->IsOpen(); }
  const void* Identity() const override { return m_identity ? m_identity : this; }

  void Read(FunctionRef<void(const Reader&)> read) const override {
    if (!IsAlive()) return read(Argument());
    const Entry entry(*runtime);
    lua_rawgeti(entry.L, LUA_REGISTRYINDEX, reference);
    read(LuaReader(entry.L, lua_gettop(entry.L)));
  }

  void Invoke(FunctionRef<void(Writer&)> arguments, FunctionRef<void(const Reader&)> result) const override {
    if (!IsAlive()) return;
    const Entry entry(*runtime);
    lua_pushcfunction(entry.L, &Traceback);
    lua_rawgeti(entry.L, LUA_REGISTRYINDEX, reference);
    LuaWriter writer(entry.L);
    arguments(writer);
    entry.Call(writer.Count());
    result(LuaReader(entry.L, entry.Result()));
  }

  const std::shared_ptr<LuaRuntime> runtime;
  const int reference;

 private:
  const void* m_identity;
};

namespace {

// The sanitizer must see each block come and go.
constexpr size_t kLargestSmall = kCheckedMemory ? 0 : LuaSmallBlocks::kLargest;

/// The innermost entry from native code into any state; the calls from scripts into the client are not counted, so
/// that they cost nothing more.
thread_local const LuaRuntime::Entry* g_innermost = nullptr;

}  // namespace

LuaRuntime::Entry::Entry(LuaRuntime& runtime)
    : L(runtime.m_state), m_runtime(runtime), m_top(lua_gettop(L)), m_outer(std::exchange(g_innermost, this)) {
  ReserveStack(L);
  ++runtime.m_entries;
}

LuaRuntime::Entry::~Entry() {
  g_innermost = m_outer;
  lua_settop(L, m_top);
  if (--m_runtime.m_entries == 0 && !m_runtime.m_open) m_runtime.FreeIfIdle();
}

void LuaRuntime::Entry::Call(int arguments) const {
  Memory& memory = m_runtime.m_memory;
  ++memory.calls;
  const int status = lua_pcall(L, arguments, 1, m_top + 1);
  --memory.calls;
  if (status == LUA_OK) return;
  if (status == LUA_ERRMEM && memory.limit != SIZE_MAX) {
    throw Error("not enough memory: the scripts hold {} bytes, and may hold {}", memory.used, memory.limit);
  }
  throw Error(lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : "error in a script's error handling");
}

LuaRuntime::LuaRuntime(size_t memory_limit) : m_state(luaL_newstate()) {
  if (!m_state) throw Error("there is no memory for a Lua state");
  *static_cast<LuaRuntime**>(lua_getextraspace(m_state)) = this;
  // The standard allocator has made the state; from here on this one counts, from what Lua has counted so far.
  constexpr size_t kKiB = 1024;
  m_memory.used = static_cast<size_t>(lua_gc(m_state, LUA_GCCOUNT)) * kKiB + lua_gc(m_state, LUA_GCCOUNTB);
  m_memory.limit = memory_limit;
  lua_setallocf(m_state, &Memory::Allocate, &m_memory);
  // Generational: a frame's vectors die young, and a minor collection frees them without walking the game's live
  // tables, which an incremental cycle walks again and again. A minor collection runs whenever the heap has grown by a
  // fifth, a major one once what survives has grown by 30 % over what the last major one left. When majors free little,
  // Lua collects in whole cycles for a while, each once the heap has grown by the pause: 30 % here too, where Lua's own
  // default waits for it to double. Scripts may choose otherwise with `collectgarbage`.
  constexpr int kPausePercent = 130;
  constexpr int kMinorPercent = 20;
  constexpr int kMajorPercent = 30;
  lua_gc(m_state, LUA_GCINC, kPausePercent, 0, 0);
  lua_gc(m_state, LUA_GCGEN, kMinorPercent, kMajorPercent);
}

void* LuaRuntime::Memory::Allocate(void* memory, void* block, size_t old_size, size_t size) {
  auto& self = *static_cast<Memory*>(memory);
  if (!block) old_size = 0;  // then it tells the kind of object
  if (size == 0) {
    self.Free(block, old_size);
    self.used -= old_size;
    return nullptr;
  }
  if (size > old_size && self.calls > 0) {
    // Asked again after a full collection, it wants some room to spare: a script that stays just under the ceiling
    // would otherwise have all its memory collected for every allocation. Refused again, it is Lua's memory error.
    constexpr size_t kSpareShare = 16;
    const bool again = std::exchange(self.refused, {nullptr, 0}) == std::pair<const void*, size_t>{block, size};
    const size_t ceiling = again ? self.limit - self.limit / kSpareShare : self.limit;
    if (size - old_size > ceiling - std::min(self.used, ceiling)) {
      self.refused = {block, size};
      return nullptr;
    }
  }
  void* resized = self.Resize(block, old_size, size);
  if (resized) self.used = self.used - old_size + size;
  return resized;
}

void* LuaRuntime::Memory::Resize(void* block, size_t old_size, size_t size) {
  if (block && !IsSmall(block, old_size)) return std::realloc(block, size);
  if (block && LuaSmallBlocks::Fits(old_size, size)) return block;
  void* moved = size <= kLargestSmall ? small.Take(size) : std::malloc(size);
  if (!block) return moved;
  if (!moved) return size < old_size ? block : nullptr;  // Too large a block still serves.
  std::memcpy(moved, block, std::min(old_size, size));
  small.Give(block, old_size);
  return moved;
}

bool LuaRuntime::Memory::IsSmall(const void* block, size_t size) const {
  return size <= kLargestSmall && small.Owns(block);
}

void LuaRuntime::Memory::Free(void* block, size_t size) {
  if (block && IsSmall(block, size)) return small.Give(block, size);
  std::free(block);
}

LuaRuntime& LuaRuntime::Of(const ScriptValue& value) { return *static_cast<const Held&>(value).runtime; }

int LuaRuntime::Traceback(lua_State* L) {
  const char* message = luaL_tolstring(L, 1, nullptr);
  // An error that has come through native frames has the deeper traceback already.
  if (!std::strstr(message, "\nstack traceback:")) luaL_traceback(L, L, message, 1);
  return 1;
}

void LuaRuntime::Close() {
  if (!std::exchange(m_open, false)) return;
  m_whileClosing = shared_from_this();
  FreeIfIdle();
}

void LuaRuntime::FreeIfIdle() {
  if (m_entries > 0) return;
  const auto self = std::move(m_whileClosing);
  lua_close(std::exchange(m_state, nullptr));
}

std::shared_ptr<ScriptValue> LuaRuntime::Hold(lua_State* L, int index) {
  ReserveStack(L);
  ReleaseDropped(L);
  lua_pushvalue(L, index);
  const void* identity = lua_topointer(L, -1);
  return std::make_shared<Held>(shared_from_this(), identity, luaL_ref(L, LUA_REGISTRYINDEX));
}

void LuaRuntime::Push(lua_State* L, const ScriptValue& value) const {
  const auto& held = static_cast<const Held&>(value);
  lua_rawgeti(L, LUA_REGISTRYINDEX, held.runtime.get() == this ? held.reference : LUA_REFNIL);
}

void LuaRuntime::ReleaseDropped(lua_State* L) {
  for (const int reference : m_dropped) luaL_unref(L, LUA_REGISTRYINDEX, reference);
  m_dropped.clear();
}

std::string ScriptCallSite() {
  if (!g_innermost) return {};
  lua_State* L = g_innermost->L;
  lua_Debug frame{};
  // The innermost frames are the client's own, and those of `pcall` and the like, which have no line. A script in a
  // coroutine is seen from the main thread, at the line that resumed it.
  for (int level = 0; lua_getstack(L, level, &frame) != 0; ++level) {
    if (lua_getinfo(L, "Sl", &frame) != 0 && frame.currentline > 0) {
      return fmt::format("{}:{}", frame.short_src, frame.currentline);
    }
  }
  return {};
}

}  // namespace Engine
