/*
 * Registers a few small C++ classes with Lua, runs scripts that use them and checks the outcome
 * from both sides. The Describe functions say what Lua may see of a class, and the fixture
 * registers them and leaves one live component both in the Lua global beacon and in its own field.
 * Scripts assert in Lua what they can see there; the C++ lines after them check that the same
 * object really changed. Scripts that must fail go through LuaError, whose text is compared with
 * the expected message.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/lua/lua_env.h"
#include "engine/reflect/type.h"
#include "support/test_support.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using namespace Testing;

// Lua makes one by calling the class, which the registered constructor allows; a component such as
// Beacon refuses that call and has to come from AddComponent.
class Note : public Shared {
 public:
  static void Describe(Type<Note>& type) { type.Constructor<std::string>().Property("text", &Note::text); }
  explicit Note(std::string text) : text(std::move(text)) {}
  std::string text;
};

// The base class whose members Lua must also find through Beacon. Errors name the class that
// declares a member, so reading lit on a destroyed Beacon complains about Lamp.lit.
class Lamp : public Behaviour {
 public:
  static void Describe(Type<Lamp>& type) { type.Property("lit", &Lamp::lit).StaticProperty("count", &count); }
  bool lit = false;
  // One value for both classes: adding 1 through Beacon.count makes Lamp.count 4.
  static inline int count = 3;
};

class Beacon : public Lamp {
 public:
  // The gap keeps a value apart from its position in the list: Fast is 4, not 1.
  enum class Mode { Slow, Fast = 4 };
  // A plain value that Lua can build by a call or from a table such as {low = 5}. Since it lists
  // its own kind, a Lua table can contain itself, and the conversion must end with an error
  // instead of running on.
  struct Range {
    static void Describe(Type<Range>& type) {
      type.Field("low", &Range::low, kVisibleToLua)
          .Field("inner", &Range::inner)
          .Field("names", &Range::names, kVisibleToLua);
    }
    int low = 0;
    std::vector<Range> inner;
    std::vector<std::string> names;
  };

  // The Aim overloads return the name of the parameter type that was chosen, so a script can tell
  // which one ran. The braces after a function hold defaults for its last parameters: with {2},
  // Scale(3) is 3 * 2 = 6.
  static void Describe(Type<Beacon>& type) {
    type.Enum<Mode>("Mode", {{"Slow", Mode::Slow}, {"Fast", Mode::Fast}})
        .Nested<Range>("Range")
        .Field("mode", &Beacon::mode, kVisibleToLua)
        .Field("range", &Beacon::range, kVisibleToLua)
        .Field("points", &Beacon::points, kVisibleToLua)
        .Field("flags", &Beacon::flags, kVisibleToLua)
        .Field("corners", &Beacon::corners, kVisibleToLua)
        .Field("scores", &Beacon::scores, kVisibleToLua)
        .Field("ranks", &Beacon::ranks, kVisibleToLua)
        .Field("serial", &Beacon::serial, kReadOnlyInLua)
        .Property("route", &Beacon::route)
        .Property("note", &Beacon::note)
        .Property("table", &Beacon::table)
        .Property("done", &Beacon::done)
        .Property("blinked", &Beacon::blinked)
        .Method("Aim", [](Beacon&, int) { return "integer"; })
        .Method("Aim", [](Beacon&, float) { return "number"; })
        .Method("Aim", [](Beacon&, Vector2) { return "Vector2"; })
        .Method("Aim", [](Beacon&, Vector3) { return "Vector3"; })
        .Method("Aim", [](Beacon&, Transform&) { return "Transform"; })
        .Method("Aim", [](Beacon&, int, std::string_view text) { return std::string(text); })
        .Method("Split", &Beacon::Split)
        .Method("Follow", [](Beacon&, int, const Lamp& lamp) { return lamp.lit; })
        .Method("Scale", [](Beacon&, float value, float by) noexcept { return value * by; }, {2})
        .Method("Finish", [](Beacon& self, int value) { return self.done(value); })
        .Method("Doubler", [](Beacon& self) { return Callback<int(int)>(&self, &Beacon::Double); })
        .Static("Echo", [](int64_t value) { return value; })
        .Static("Ratio",
                [](double a, float b) {
                  // An exception from a bound function reaches the script as a Lua error, with the
                  // class and method put in front of the message.
                  if (b == 0) throw Error("nothing to divide by");
                  // b has already been narrowed to float, so Ratio(1, 0.1) divides by
                  // 0.10000000149011612 and not by Lua's own 0.1.
                  return a / b;
                },
                {2})
        .Static("Bytes", [](const std::vector<uint8_t>& bytes) { return bytes; })
        .Static("Rows", [] {
          return std::vector<std::vector<int>>{{1}, {2, 3}};
        });
  }

  // Pointer and reference parameters become extra results after the returned value. A script
  // passes nothing for x, but does pass total, because a reference is read as well as written:
  // Split(Vector2(4, 5), 10) gives true, 4, 11.
  bool Split(Vector2 v, float* x, int& total) const noexcept {
    *x = v.x;
    ++total;
    return true;
  }
  int Double(int value) const { return 2 * value; }

  Mode mode = Mode::Slow;
  Range range;
  // Stored inside the component, so a Lua view of it is usable only while the component lives;
  // route below is shared and lasts longer.
  std::vector<Vector2> points;
  // The elements are packed bits with no bool to point at, so a binding cannot reach them by
  // address as it can with other vectors.
  std::vector<bool> flags;
  std::array<int, 2> corners{};
  // Lua walks this in the order of insertion, and ranks below in the order of its keys.
  OrderedMap<std::string, int> scores;
  std::map<std::string, int> ranks;
  int serial = 7;
  SharedList<int> route;
  std::shared_ptr<Note> note;
  LuaTable table;
  Callback<int(int)> done;
  Event<void(GameObject&, const std::string&)> blinked;
};

class LuaBinding : public testing::Test {
 protected:
  void SetUp() override {
    // Beacon comes before its base Lamp, so registering must not depend on the base being known
    // already.
    Register<Beacon, Lamp>("Test.Beacon");
    Register<Lamp, Behaviour>("Lamp");
    Register<Note>("Test.Note");
    RunLua(R"(E = Host.Engine; Beacon = Host.Test.Beacon
              go = E.GameObject("tower"); beacon = go:AddComponent(typeof(Beacon)))");
    beacon = Lua().Global().Get<Ref<Beacon>>("beacon");
  }

  Ref<Beacon> beacon;
};

TEST_F(LuaBinding, ClassesInheritAndObjectsKeepTheirIdentity) {
  // A table stands in for a vector, with missing parts as 0: (1, 2, 3) * 2 - {x = 1} is (1, 4, 6).
  // Reading an unknown member gives nil, though assigning to one is an error. rawequal skips any
  // __eq, so it proves that Lua gets the very same value for the same object.
  RunLua(R"(
    beacon.lit = true
    assert(go:GetComponent(typeof(Host.Lamp)) == beacon and rawequal(beacon.gameObject, go) and beacon.name == "tower")
    Beacon.count = Beacon.count + 1
    assert(Host.Lamp.count == 4 and typeof(Beacon) == beacon:GetType() and typeof(Beacon).Name == "Beacon")
    beacon.mode = Beacon.Mode.Fast
    beacon.note = Host.Test.Note("hello")
    assert(rawequal(beacon.note, beacon.note) and beacon.note.text == "hello" and beacon.unknown == nil)
    assert(Beacon.Range().low == 0)
    beacon.range = {low = 5}
    beacon.transform.position = E.Vector3(1, 2, 3) * 2 - {x = 1}
    assert(go.transform.localPosition == E.Vector3(1, 4, 6) and E.Vector2(1, 4) ~= go.transform.position))");
  EXPECT_TRUE(beacon->lit);
  EXPECT_EQ(beacon->mode, Beacon::Mode::Fast);
  EXPECT_EQ(beacon->range.low, 5);
}

TEST_F(LuaBinding, OverloadsDefaultsAndExtraResults) {
  // Whole 64-bit numbers must pass without a detour through double, which could not hold
  // maxinteger exactly. Fractions are cut towards zero, so 2.5 gives 2 and -2.5 gives -2. A
  // missing argument and nil both take the default, and surplus arguments are ignored. In a raw
  // string the \0 reaches Lua as an escape, so the zero byte arises only in the script.
  RunLua(R"(
    assert(beacon:Aim(1) == "integer" and beacon:Aim(1.5) == "number" and beacon:Aim(1, "two") == "two")
    assert(beacon:Aim(E.Vector3()) == "Vector3" and beacon:Aim(E.Vector2()) == "Vector2")
    assert(beacon:Aim(go.transform) == "Transform")
    assert(beacon:Scale(3) == 6 and beacon:Scale(3, 5) == 15)
    local ok, x, total = beacon:Split(E.Vector2(4, 5), 10)
    assert(ok == true and x == 4 and total == 11)
    assert(Beacon.Echo(math.maxinteger) == math.maxinteger and Beacon.Echo(math.mininteger + 1) == math.mininteger + 1)
    assert(math.type(Beacon.Echo(3.0)) == "integer" and Beacon.Echo(2.5) == 2 and Beacon.Echo(-2.5) == -2)
    assert(Beacon.Bytes("a\0\255") == "a\0\255")
    assert(Beacon.Ratio(3, 2) == 1.5 and Beacon.Ratio(3) == 1.5 and Beacon.Ratio(3, nil) == 1.5)
    assert(Beacon.Ratio(3, 2, "more") == 1.5 and Beacon.Ratio(1, 0.1) == 1 / 0.10000000149011612))");
}

TEST_F(LuaBinding, CollectionsAreLive) {
  // Indexes start at 0. The points become (9, 0), (1, 2), (3, 4), and without (1, 2) the y at
  // index 1 is 4. Removing "a" while the walk stands at "z" must neither end it nor skip "m".
  // Assigning route hands over the same list, while points are copied into the other beacon.
  RunLua(R"(
    local points = beacon.points
    points:Add({1, 2}); points:Add(E.Vector2(3, 4)); points:Insert(0, {x = 9})
    assert(points:Remove(E.Vector2(1, 2)) and beacon.points.Count == 2 and points[1].y == 4 and points == beacon.points)
    beacon.flags = {true, false}; beacon.corners[1] = 8
    assert(beacon.flags[0] and beacon.corners.Length == 2 and Beacon.Rows()[1][1] == 3)
    beacon.scores.z = 1; beacon.scores:Add("a", 2); beacon.scores.m = 3
    local order = ""
    for key, value in pairs(beacon.scores) do order = order .. key .. value; beacon.scores:Remove("a") end
    assert(order == "z1m3" and beacon.scores.a == nil and select(2, beacon.scores:TryGetValue("m")) == 3)
    beacon.ranks = {b = 2, a = 1}; order = ""
    for key, value in pairs(beacon.ranks) do order = order .. key .. value end
    assert(order == "a1b2" and beacon.ranks.Count == 2)
    beacon.route = {1, 2}; route = beacon.route
    other = go:AddComponent(typeof(Beacon)); other.route = route; other.points = beacon.points
    assert(rawequal(other.route, route) and other.points.Count == 2))");
  EXPECT_EQ(beacon->points, (std::vector<Vector2>{{9, 0}, {3, 4}}));
  EXPECT_EQ(beacon->corners[1], 8);
  EXPECT_EQ(beacon->ranks, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
  // Lua still holds route from the last script and must see this third element.
  beacon->route->push_back(3);
  RunLua("points = beacon.points; E.Object.DestroyImmediate(go)");
  Step();
  // Both beacons went with their object, yet the shared list is whole: 0 * 1 + 1 * 2 + 2 * 3 = 8.
  RunLua("local sum = 0; for i, value in pairs(route) do sum = sum + i * value end; assert(sum == 8)");
  EXPECT_THAT(LuaError("return points.Count"), HasSubstr("destroyed"));
}

TEST_F(LuaBinding, AViewOfARecordsListKeepsTheRecord) {
  // Once range is nil, only the view can keep the record alive. The twenty records made afterwards
  // are likely to take over any memory freed too early, and then "other" would stand where "far"
  // is expected. Two collections are run because Lua frees an object with a finalizer only in a
  // cycle after the one that finalized it.
  RunLua(R"(
    local range = Beacon.Range()
    names = range.names
    names:Add("near"); names:Add("far")
    range = nil
    collectgarbage(); collectgarbage()
    local others = {}
    for i = 1, 20 do others[i] = Beacon.Range(); others[i].names:Add("other"); others[i].names:Add("other") end
    assert(names.Count == 2 and names[1] == "far"))");
}

TEST_F(LuaBinding, BadArgumentsNameClassMemberAndArgument) {
  RunLua("dead = E.GameObject():AddComponent(typeof(Beacon)); E.Object.DestroyImmediate(dead)");
  Step();
  // Each script is paired with a part of its message. 0/0 is a number but no integer, 1 << 40 is
  // an integer too large for int, and io.stdout is a userdata of a foreign kind, which must not be
  // taken for a Beacon.
  const std::pair<const char*, const char*> cases[] = {
      {"beacon:Scale('x')", "Test.Beacon.Scale: argument 1: number expected, got string"},
      {"beacon:Follow(1, nil)", "Test.Beacon.Follow: argument 2: Lamp expected, got nil"},
      {"beacon:Follow(1)", "Test.Beacon.Follow: argument 2: Lamp expected, got nil"},
      {"beacon:Scale('3')", "argument 1: number expected, got string"},
      {"beacon:Follow(1, go)", "argument 2: Lamp expected, got Engine.GameObject"},
      {"beacon:Follow(1, dead)", "argument 2: Lamp expected, got a destroyed Test.Beacon"},
      {"beacon:Follow(0/0, beacon)", "argument 1: integer expected"},
      {"Beacon.Ratio(1, '2')", "Test.Beacon.Ratio: argument 2: number expected, got string"},
      {"Beacon.Ratio(1, 0)", "Test.Beacon.Ratio: nothing to divide by"},
      {"beacon:Follow(1 << 40, beacon)", "out of range"},
      {"dead:Scale(1)", "Test.Beacon.Scale: self: Test.Beacon expected, got a destroyed Test.Beacon"},
      {"beacon.Scale(io.stdout, 1)", "got userdata"},
      {"return dead.lit", "Lamp.lit: self"},
      {"beacon:Aim(true)", "no overload takes (boolean)"},
      {"beacon.serial = 1", "read-only"},
      {"beacon.unknown = 1", "no property 'unknown'"},
      {"return beacon.points[0]", "out of range"},
      {"beacon.corners:Add(1)", "cannot change its length"},
      {"local t = {}; t.inner = {t}; beacon.range = t", "nested"},
      {"Beacon()", "AddComponent"},
      {"go:AddComponent(typeof(E.Vector2))", "not a component"},
  };
  for (const auto& [script, message] : cases) EXPECT_THAT(LuaError(script), HasSubstr(message)) << script;
  // A destroyed object still answers the questions that scripts use to find out that it is gone.
  RunLua("assert(dead:IsNull() and E.Object.IsNull(dead) and dead:GetInstanceID() > 0)");
}

TEST_F(LuaBinding, FunctionsAreComparableCallbacks) {
  // once removes itself while the event is calling it, which works only if the same Lua function
  // turns into an equal callback each time.
  RunLua(R"(
    heard = {}
    local function once(object, text) heard[#heard + 1] = object.name .. text; beacon.blinked:Remove(once) end
    beacon.blinked:Add(once)
    assert(rawequal(beacon:Doubler(), beacon:Doubler()) and beacon:Doubler()(4) == 8)
    beacon.done = beacon:Doubler())");
  beacon->blinked(beacon->GetGameObject(), "!");
  beacon->blinked(beacon->GetGameObject(), "?");
  RunLua("assert(#heard == 1 and heard[1] == 'tower!')");
  // The native callback went out to Lua and came back as itself, not wrapped in a Lua function.
  EXPECT_EQ(beacon->done, Callback<int(int)>(beacon.Get(), &Beacon::Double));
}

TEST_F(LuaBinding, AnErrorCrossesNativeFramesWithOneTraceback) {
  const std::string error = LuaError(R"(
    local function inner() error("boom") end
    beacon.done = function() inner() end
    beacon:Finish(1))");
  EXPECT_THAT(error, testing::StartsWith("chunk:2: boom\nstack traceback:"));
  EXPECT_THAT(error, HasSubstr("inner"));
  // The first and the last match are the same place, so the traceback was not added again on the
  // way out.
  EXPECT_EQ(error.find("stack traceback:"), error.rfind("stack traceback:"));
  EXPECT_THAT(LuaError("beacon.done = function() beacon:Finish(1) end; beacon:Finish(1)"), HasSubstr("overflow"));
}

TEST_F(LuaBinding, AStoredFunctionOutlivesItsCoroutineAndItsState) {
  // The function is made in a coroutine that has ended and may be collected, so the callback must
  // not rely on that coroutine to run. answer is found through __index, so Get has to honour
  // metatables.
  RunLua(R"(coroutine.wrap(function() beacon.done = function(n) return n + 1 end end)()
            beacon.table = setmetatable({}, {__index = {answer = 42}})
            collectgarbage())");
  EXPECT_EQ(beacon->done(1), 2);
  EXPECT_EQ(beacon->table.Get<int>("answer"), 42);

  Lua().Global().Set("dispose", Callback<void()>([] { Lua().Dispose(); }));
  // Lua is disposed of in the middle of this script, which must still run to its end. Finish then
  // calls a dead function and gets 0, the empty value of int, so lit becomes true.
  RunLua("dispose(); beacon.lit = beacon:Finish(1) == 0");
  EXPECT_TRUE(beacon->lit);
  EXPECT_EQ(beacon->done(1), 0);
  EXPECT_FALSE(beacon->table);
}

TEST_F(LuaBinding, RequireAsksTheLoadersOnly) {
  // nullopt means that this loader does not know the name; throwing means that it does but failed,
  // and that message must reach the script. The chunk receives the name as its argument.
  Lua().AddLoader([](const std::string& name) -> std::optional<std::string> {
    if (name == "broken") throw Error("the bundle is damaged");
    return name == "a.b" ? std::optional("return {name = ...}") : std::nullopt;
  });
  RunLua("assert(require('a.b').name == 'a.b')");
  EXPECT_THAT(LuaError("require('missing')"), HasSubstr("no script 'missing'"));
  EXPECT_THAT(LuaError("require('broken')"), HasSubstr("the bundle is damaged"));
}

}  // namespace
}  // namespace Engine
