// A script that moves a crowd of sprites every frame, against the same script over a small binding written by hand.
#include <lua.hpp>

#include <cstring>

#include "engine/base/random.h"
#include "engine/lua/lua_env.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "support/bench_support.h"

namespace {

using Engine::Color;
using Engine::Ref;
using Engine::SpriteRenderer;
using Engine::Vector3;

constexpr int kSprites = 15000;

/// What a game's script does to each of its sprites in a frame: reads its position, makes a new vector, and sets the
/// position, the colour and a flag. Each side runs it with its own `Vector3`, `Color`, transforms and renderers.
constexpr std::string_view kMotion = R"(
  local Vector3, Color, transforms, renderers = ...
  local palette = {}
  for k = 1, 8 do palette[k] = Color(k / 8, 1 - k / 8, 0.5, 1) end
  return function(frame)
    for i = 1, #transforms do
      local transform = transforms[i]
      local p = transform.position
      transform.position = Vector3(p.x + (i % 7 - 3) * 0.01, p.y, p.z + 0.01)
      local renderer = renderers[i]
      renderer.color = palette[(i + frame) % 8 + 1]
      renderer.enabled = (i + frame) % 64 ~= 0
    end
  end)";

/// The yardstick: the least that the Lua C API needs for the same operations, over plain data.
namespace ByHand {

// One sprite's whole state, which a transform box and a renderer box both point at, so the
// script's two tables act on the same object.
struct Sprite {
  Vector3 position;
  Color color;
  bool enabled = true;
};

constexpr const char* kVector = "ByHand.Vector3";
constexpr const char* kColor = "ByHand.Color";
constexpr const char* kTransform = "ByHand.Transform";
constexpr const char* kRenderer = "ByHand.Renderer";

// The userdata holds only a pointer, hence the double dereference. A first argument of another
// kind raises a Lua error and does not return.
Sprite& SpriteOf(lua_State* L, const char* kind) { return **static_cast<Sprite**>(luaL_checkudata(L, 1, kind)); }

// Each call allocates one userdata block. The metatable must be registered under `kVector`
// beforehand, as it is looked up by name.
void PushVector(lua_State* L, Vector3 value) {
  *static_cast<Vector3*>(lua_newuserdatauv(L, sizeof(Vector3), 0)) = value;
  luaL_setmetatable(L, kVector);
}

int NewVector(lua_State* L) {
  PushVector(L, {static_cast<float>(luaL_optnumber(L, 1, 0)), static_cast<float>(luaL_optnumber(L, 2, 0)),
                 static_cast<float>(luaL_optnumber(L, 3, 0))});
  return 1;
}

int IndexVector(lua_State* L) {
  const auto& vector = *static_cast<Vector3*>(luaL_checkudata(L, 1, kVector));
  size_t length = 0;
  const char* key = luaL_checklstring(L, 2, &length);
  // Only the one-letter keys x, y and z pass, which are neighbours in the character set. For
  // anything else, such as "xy" or "w", returning no results gives the script nil.
  if (length != 1 || key[0] < 'x' || key[0] > 'z') return 0;
  lua_pushnumber(L, key[0] == 'x' ? vector.x : key[0] == 'y' ? vector.y : vector.z);
  return 1;
}

int NewColor(lua_State* L) {
  auto& color = *static_cast<Color*>(lua_newuserdatauv(L, sizeof(Color), 0));
  // Red, green and blue are required, while alpha defaults to 1.
  color = {static_cast<float>(luaL_checknumber(L, 1)), static_cast<float>(luaL_checknumber(L, 2)),
           static_cast<float>(luaL_checknumber(L, 3)), static_cast<float>(luaL_optnumber(L, 4, 1))};
  luaL_setmetatable(L, kColor);
  return 1;
}

int IndexTransform(lua_State* L) {
  const Sprite& sprite = SpriteOf(L, kTransform);
  if (std::strcmp(luaL_checkstring(L, 2), "position") != 0) return 0;
  // The script gets a copy, so changing it would not move the sprite; only assigning to `position`
  // does.
  PushVector(L, sprite.position);
  return 1;
}

int NewIndexTransform(lua_State* L) {
  Sprite& sprite = SpriteOf(L, kTransform);
  const char* key = luaL_checkstring(L, 2);
  if (std::strcmp(key, "position") != 0) return luaL_error(L, "no property '%s' to set", key);
  // Copies the vector's value out of the userdata, so the sprite keeps nothing that Lua's
  // collector owns.
  sprite.position = *static_cast<Vector3*>(luaL_checkudata(L, 3, kVector));
  return 0;
}

int NewIndexRenderer(lua_State* L) {
  Sprite& sprite = SpriteOf(L, kRenderer);
  const char* key = luaL_checkstring(L, 2);
  if (std::strcmp(key, "color") == 0) {
    // Copied as well, since many sprites are given the same palette entry.
    sprite.color = *static_cast<Color*>(luaL_checkudata(L, 3, kColor));
  } else if (std::strcmp(key, "enabled") == 0) {
    // Follows Lua's truth rule: only nil and false switch the sprite off, and the number 0 counts
    // as true.
    sprite.enabled = lua_toboolean(L, 3) != 0;
  } else {
    return luaL_error(L, "no property '%s' to set", key);
  }
  return 0;
}

// Registers the table under `name` in the registry, where `luaL_checkudata` and
// `luaL_setmetatable` find it, and leaves the stack as it was.
void NewMetatable(lua_State* L, const char* name, std::initializer_list<luaL_Reg> functions) {
  luaL_newmetatable(L, name);
  for (const luaL_Reg& function : functions) {
    lua_pushcfunction(L, function.func);
    lua_setfield(L, -2, function.name);
  }
  lua_pop(L, 1);
}

/// Pushes a table of boxes, each of which points at one sprite.
void PushBoxes(lua_State* L, std::vector<Sprite>& sprites, const char* kind) {
  lua_createtable(L, static_cast<int>(sprites.size()), 0);
  // The boxes keep addresses of the vector's elements, so `sprites` must neither grow nor be
  // destroyed while the script can still run.
  for (size_t i = 0; i < sprites.size(); ++i) {
    *static_cast<Sprite**>(lua_newuserdatauv(L, sizeof(Sprite*), 0)) = &sprites[i];
    luaL_setmetatable(L, kind);
    // Lua arrays start at 1, so sprite 0 goes to slot 1. This also pops the box, which leaves the
    // table on top for the next round.
    lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
  }
}

/// Pushes the arguments of the motion chunk.
void PushBinding(lua_State* L, std::vector<Sprite>& sprites) {
  // The metatables come first, because `PushBoxes` attaches them by name. The four pushes after
  // them must keep the order in which the chunk unpacks its arguments: vector, colour, transforms,
  // renderers.
  NewMetatable(L, kVector, {{"__index", &IndexVector}});
  NewMetatable(L, kColor, {});
  NewMetatable(L, kTransform, {{"__index", &IndexTransform}, {"__newindex", &NewIndexTransform}});
  NewMetatable(L, kRenderer, {{"__newindex", &NewIndexRenderer}});
  lua_pushcfunction(L, &NewVector);
  lua_pushcfunction(L, &NewColor);
  PushBoxes(L, sprites, kTransform);
  PushBoxes(L, sprites, kRenderer);
}

}  // namespace ByHand

/// Counts the blocks that Lua allocates, through whatever allocator the state has.
class LuaAllocations {
 public:
  // `m_data` is declared before `m_next`, and this relies on it: `lua_getallocf` fills `m_data`
  // while `m_next` is initialized. In the other order, the null default would then overwrite the
  // pointer.
  explicit LuaAllocations(lua_State* L) : L(L), m_next(lua_getallocf(L, &m_data)) { lua_setallocf(L, &Count, this); }
  // Puts the former allocator back, so the state must outlive this object, and nested counters
  // must end in reverse order.
  ~LuaAllocations() { lua_setallocf(L, m_next, m_data); }
  // The Lua state holds the address of this very object, which a copy would not share.
  LuaAllocations(const LuaAllocations&) = delete;

  size_t blocks = 0;

 private:
  static void* Count(void* self, void* block, size_t old_size, size_t new_size) {
    auto& counter = *static_cast<LuaAllocations*>(self);
    // Only a null `block` with a size above zero is a new block. Growing or shrinking an existing
    // block and freeing one pass through uncounted.
    if (!block && new_size > 0) ++counter.blocks;
    return counter.m_next(counter.m_data, block, old_size, new_size);
  }

  lua_State* L;
  void* m_data = nullptr;
  lua_Alloc m_next;
};

/// Loads the motion chunk with the arguments on top of the stack, and answers a reference to its frame function.
int LoadMotion(lua_State* L, int arguments) {
  if (luaL_loadbufferx(L, kMotion.data(), kMotion.size(), "=motion", "t") != LUA_OK) lua_error(L);
  // Loading leaves the chunk above its arguments, but a call needs it below them. With four
  // arguments it moves to index -5, and the call then replaces all five values by the frame
  // function, which `luaL_ref` pops.
  lua_insert(L, -arguments - 1);
  lua_call(L, arguments, 1);
  return luaL_ref(L, LUA_REGISTRYINDEX);
}

void RunMotion(lua_State* L, int motion, int frame) {
  lua_rawgeti(L, LUA_REGISTRYINDEX, motion);
  lua_pushinteger(L, frame);
  // Turns a Lua error into an exception, so a broken script ends the benchmark instead of being
  // timed.
  if (lua_pcall(L, 1, 0, 0) != LUA_OK) throw Engine::Error("{}", lua_tostring(L, -1));
}

// The same sprites twice, as engine renderers and as plain data. Index i means the same sprite in
// both vectors, and both start from the same position and colour.
struct Crowd {
  Crowd() {
    const auto atlas = std::make_shared<Engine::Texture2D>(16, 16);
    const auto sprite = Engine::Sprite::Create(atlas, {0, 0, 16, 16});
    using Engine::Random::Range;
    for (int i = 0; i < kSprites; ++i) {
      const Vector3 position{Range(-20.0f, 20.0f), 0, Range(-15.0f, 20.0f)};
      const Ref<SpriteRenderer> renderer = Testing::Make<SpriteRenderer>("sprite");
      renderer->sprite = sprite;
      renderer->GetTransform().SetPosition(position);
      renderers.push_back(renderer);
      plain.push_back({.position = position, .color = renderer->color});
    }
  }

  /// Whether both sides have moved, coloured and flagged every sprite alike.
  bool Agree() const {
    // Floats are compared exactly, without tolerance, so both bindings must round alike and have
    // run the same frames.
    for (int i = 0; i < kSprites; ++i) {
      const SpriteRenderer& renderer = *renderers[i];
      const ByHand::Sprite& sprite = plain[i];
      const Vector3 position = renderer.GetTransform().Position();
      if (position.x != sprite.position.x || position.y != sprite.position.y || position.z != sprite.position.z ||
          !(renderer.color == sprite.color) || renderer.Enabled() != sprite.enabled) {
        return false;
      }
    }
    return true;
  }

  std::vector<Ref<SpriteRenderer>> renderers;
  std::vector<ByHand::Sprite> plain;
};

/// 15,000 sprites that a script moves in a frame, against the same script over the hand-written binding.
void lua_motion(benchmark::State& state) {
  // Must live until the last `RunMotion`, because the hand-written boxes point into `crowd.plain`.
  Crowd crowd;
  Engine::LuaEnv& lua = Testing::Lua();
  const Engine::LuaTable transforms = lua.NewTable();
  const Engine::LuaTable renderers = lua.NewTable();
  for (int i = 0; i < kSprites; ++i) {
    transforms.Set(i + 1, Ref<Engine::Transform>(&crowd.renderers[i]->GetTransform()));
    renderers.Set(i + 1, crowd.renderers[i]);
  }
  lua.Global().Set("motionTransforms", transforms);
  lua.Global().Set("motionRenderers", renderers);

  lua_State* L = lua.State();
  lua_getglobal(L, "Host");
  lua_getfield(L, -1, "Engine");
  lua_getfield(L, -1, "Vector3");
  lua_getfield(L, -2, "Color");
  // The stack holds Host, Engine, Vector3, Color. Removing index -3 takes out Engine, after which
  // Host is at -3 and goes too, leaving the two constructors as the first two arguments.
  lua_remove(L, -3);
  lua_remove(L, -3);
  lua_getglobal(L, "motionTransforms");
  lua_getglobal(L, "motionRenderers");
  const int client = LoadMotion(L, 4);
  ByHand::PushBinding(L, crowd.plain);
  const int by_hand = LoadMotion(L, 4);

  // Each side counts its own frames from 0. The frame number picks the colour and the flag, so the
  // sides end alike only if they have run equally often.
  int client_frame = 0;
  int by_hand_frame = 0;
  const auto client_cost = [&] { return Bench::Seconds([&] { RunMotion(L, client, client_frame++); }) / kSprites; };
  const auto by_hand_cost = [&] { return Bench::Seconds([&] { RunMotion(L, by_hand, by_hand_frame++); }) / kSprites; };
  Bench::Compare(state, 1.25, client_cost, by_hand_cost);

  size_t client_blocks = 0;
  size_t by_hand_blocks = 0;
  size_t allocations = 0;
  {
    // The inner scopes matter: each counter gives the allocator back before the next one is
    // installed, so neither side's blocks are counted for the other.
    LuaAllocations counter(L);
    allocations = Testing::AllocationsIn([&] { RunMotion(L, client, client_frame++); });
    client_blocks = counter.blocks;
  }
  {
    LuaAllocations counter(L);
    // Needed for its count, and also to bring this side level with the client's extra frame before
    // `Agree` compares them.
    RunMotion(L, by_hand, by_hand_frame++);
    by_hand_blocks = counter.blocks;
  }
  state.counters["allocations"] = static_cast<double>(allocations) / kSprites;
  state.counters["lua_blocks"] = static_cast<double>(client_blocks) / kSprites;
  // The yardstick needs about two blocks per sprite: one vector for reading the position and one
  // for the new position. The palette was built when the chunk was loaded.
  state.counters["lua_blocks_by_hand"] = static_cast<double>(by_hand_blocks) / kSprites;
  if (!crowd.Agree()) state.SkipWithError("the two sides moved the sprites differently");
  // The engine side may allocate nothing outside Lua, and inside Lua no more blocks than the
  // yardstick.
  if (allocations > 0 || client_blocks > by_hand_blocks) state.SkipWithError("the script's frame allocates more");
}
BENCHMARK(lua_motion)->Iterations(30);

}  // namespace
