/*
 * Registers a few small types, generates the script reference from their type infos, and checks
 * the text that comes out. The fixture registers the types and generates anew for each of its
 * tests into a map from file name to text; one test looks for Markdown fragments in it, another
 * for Lua editor annotations. Two further tests stand apart from the fixture: one compiles the Lua
 * files generated for all registered types, the other expects registration to throw when a doc
 * does not fit its member. Many expected strings span several lines, so they also fix the order of
 * neighbouring members.
 */
#include <gmock/gmock.h>

#include <lua.hpp>

#include "engine/reflect/type.h"
#include "engine/scene/behaviour.h"
#include "reference/reference.h"
#include "support/test_support.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Spot {
  static void Describe(Type<Spot>& type) {
    type.Summary("A place on the floor.")
        .Field("x", &Spot::x, kVisibleToLua)
        .Field("y", &Spot::y, kVisibleToLua)
        .Constructor<float, float>()
        .Doc("At x, y.", {"x", "y"})
        .Operator("__add", [](Spot a, Spot b) {
          return Spot{a.x + b.x, a.y + b.y};
        });
  }
  float x = 0;
  float y = 0;
};

class Lantern : public Behaviour {
 public:
  // Flicker leaves a gap after Steady, so the generated tables must give its real value 3;
  // counting positions would give 1.
  enum class Mode { Steady, Flicker = 3 };

  // A Doc call describes the entry named just before it, so the order of this chain matters:
  // moving a Doc moves its text to another member. The flag beside a field decides its access, and
  // a field without one, such as fuel, stays out of the reference.
  static void Describe(Type<Lantern>& type) {
    type.Summary("Lights the way.")
        .Enum<Mode>("Mode", {{"Steady", Mode::Steady}, {"Flicker", Mode::Flicker}})
        .Doc("How it burns.")
        .Field("brightness", &Lantern::brightness, kVisibleToLua)
        .Doc("How bright, from 0 to 1.")
        .Field("serial", &Lantern::serial, kReadOnlyInLua)
        .Field("fuel", &Lantern::fuel)
        .Field("mode", &Lantern::mode, kVisibleToLua)
        .Field("lit", &Lantern::lit, kVisibleToLua)
        .Doc("Heard when it is lit, with where.")
        .Property("spots", &Lantern::spots)
        .Property("owner", [](Lantern& self) { return self.GetTransform().Parent(); })
        .Method("Measure", &Lantern::Measure, {2})
        .Doc("Whether it shines; the reach comes second.", {"scale"})
        .Method("Aim", [](Lantern&, Spot) {})
        .Method("Aim", [](Lantern&, const Transform&, bool) {})
        .Static("Brightest", [] { return std::pair<std::string, int>("none", 0); })
        .StaticProperty("count", &count);
  }

  // The pointer parameter is an out value: Lua passes scale alone, or nothing to get the default
  // 2, and receives the boolean and then reach.
  bool Measure(float scale, float* reach) const {
    *reach = scale * brightness;
    return brightness > 0;
  }

  float brightness = 1;
  int serial = 0;
  float fuel = 1;
  Mode mode = Mode::Steady;
  Event<void(Spot)> lit;
  std::vector<Spot> spots;
  static inline int count = 0;
};

class ReferenceFiles : public testing::Test {
 protected:
  // Mode has no Register call of its own; Lantern's Describe declares it, so Lantern is registered
  // before the three infos are collected.
  void SetUp() override {
    Register<Spot>("Guide.Spot");
    Register<Lantern, Behaviour>("Guide.Lantern");
    files = Reference::Generate({&TypeOf<Spot>(), &TypeOf<Lantern>(), &TypeOf<Lantern::Mode>()});
  }

  Reference::Files files;
};

TEST_F(ReferenceFiles, APageGivesEveryMemberWithItsTypeAccessAndLine) {
  ASSERT_THAT(files, testing::Contains(testing::Key("Guide.md")));
  const std::string& page = files.at("Guide.md");
  // The link to the base leads to Engine.md, although Generate was given no type of that module
  // here.
  EXPECT_THAT(page, HasSubstr("## Lantern\n\n`Host.Guide.Lantern` · component · inherits "
                              "[Engine.Behaviour](Engine.md#behaviour)\n\nLights the way.\n\nNested: "
                              "[Lantern.Mode](#lanternmode)"));
  EXPECT_THAT(page, HasSubstr("| `brightness` | `number` | read-write | How bright, from 0 to 1. |"));
  EXPECT_THAT(page, HasSubstr("| `serial` | `integer` | read-only |"));
  EXPECT_THAT(page, Not(HasSubstr("`fuel`")));  // Content sets it; scripts cannot reach it.
  EXPECT_THAT(page, HasSubstr("| `mode` | `Lantern.Mode` | read-write |"));
  EXPECT_THAT(page, HasSubstr("| `spots` | `List<Spot>` | read-write |"));
  // The property has a getter and no setter, hence read-only; the question mark tells that the
  // result can be nil.
  EXPECT_THAT(page, HasSubstr("| `owner` | `Engine.Transform?` | read-only |"));
  EXPECT_THAT(page, HasSubstr("**Events** (`:Add(f)`, `:Remove(f)`)\n\n| name | type | access | |\n|---|---|---|---|\n"
                              "| `lit` | `event(Spot)` | read-write | Heard when it is lit, with where. |"));
  // An out value is an extra result; a parameter without a name shows its type.
  EXPECT_THAT(page, HasSubstr("- `Measure(scale: number = 2) → boolean, number`: Whether it shines; the reach comes "
                              "second.\n- `Aim(Spot)`\n- `Aim(Engine.Transform, boolean)`\n"));
  EXPECT_THAT(page, HasSubstr("| `count` | `integer` | read-write |"));
  EXPECT_THAT(page, HasSubstr("- `Brightest() → string, integer`"));
  EXPECT_THAT(page, HasSubstr("## Lantern.Mode\n\n`Host.Guide.Lantern.Mode` · enumeration\n\nHow it burns.\n\n"
                              "| value | |\n|---|---|\n| `Steady` | 0 |\n| `Flicker` | 3 |"));
  // Spot() is listed though Describe names just the constructor with two floats, whose parameter
  // names come from the Doc call.
  EXPECT_THAT(page, HasSubstr("**Constructors**\n\n- `Spot()`\n- `Spot(x: number, y: number)`: At x, y."));
  EXPECT_THAT(page, HasSubstr("- `__add(Spot, Spot) → Spot`"));
  // The three are Spot, Lantern and the nested Lantern.Mode.
  EXPECT_THAT(files.at("README.md"), HasSubstr("| [Host.Guide](Guide.md) | 3 |"));
}

TEST_F(ReferenceFiles, AnnotationsLetAnEditorCheckNamesAndTypes) {
  ASSERT_THAT(files, testing::Contains(testing::Key("lua/Guide.lua")));
  const std::string& lua = files.at("lua/Guide.lua");
  EXPECT_THAT(lua, HasSubstr("Host.Guide = {}\n"));
  // This is one unbroken string, so a line for fuel between serial and mode would break the match.
  // Types carry their full names here, such as Guide.Lantern.Mode, where the page shortens them.
  EXPECT_THAT(lua, HasSubstr("---Lights the way.\n---@class Guide.Lantern: Engine.Behaviour\n"
                             "---@field brightness number How bright, from 0 to 1.\n"
                             "---@field serial integer (read-only)\n"
                             "---@field mode Guide.Lantern.Mode\n"
                             "---@field lit Host.Event<fun(a1: Guide.Spot)> Heard when it is lit, with where.\n"
                             "---@field spots Host.List<Guide.Spot>\n"
                             "---@field owner Engine.Transform? (read-only)\n"
                             "---@field count integer\n"
                             "Host.Guide.Lantern = {}\n"));
  // The default value makes the parameter optional, and the out value becomes a second return
  // line.
  EXPECT_THAT(lua, HasSubstr("---Whether it shines; the reach comes second.\n---@param scale? number\n"
                             "---@return boolean\n---@return number\n"
                             "function Host.Guide.Lantern:Measure(scale) end\n"));
  // A Lua table holds one function per name, so the first Aim becomes the definition and the
  // second an overload, which must spell out self. Parameters without a name are numbered p1, p2.
  EXPECT_THAT(lua, HasSubstr("---@param p1 Guide.Spot\n---@overload fun(self: Guide.Lantern, p1: Engine.Transform, "
                             "p2: boolean)\nfunction Host.Guide.Lantern:Aim(p1) end\n"));
  EXPECT_THAT(lua, HasSubstr("---@return string\n---@return integer\nfunction Host.Guide.Lantern.Brightest() end\n"));
  EXPECT_THAT(lua,
              HasSubstr("---@enum Guide.Lantern.Mode\nHost.Guide.Lantern.Mode = {\n  Steady = 0,\n  Flicker = 3,\n}"));
  EXPECT_THAT(lua, HasSubstr("---@operator add(Guide.Spot): Guide.Spot\n---@overload fun(x: number, y: number): "
                             "Guide.Spot\n---@overload fun(): Guide.Spot\nHost.Guide.Spot = {}\n"));
  EXPECT_THAT(files.at("lua/builtins.lua"), HasSubstr("---@class Host.List<T>"));
}

// A name that Lua cannot take as it stands, or a stray character, would make a file that the editor cannot read.
TEST(ReferenceFilesOfTheClient, EveryAnnotationFileIsLua) {
  const Reference::Files files = Reference::Generate(TypeInfo::All());
  for (const auto& [name, text] : files) {
    if (!name.ends_with(".lua")) continue;
    lua_State* L = luaL_newstate();
    // Loading compiles the text without running it, so the tables it assigns to need not exist. On
    // failure the message lies on top of the stack, and the streamed part is evaluated just then.
    EXPECT_EQ(luaL_loadbuffer(L, text.data(), text.size(), name.c_str()), LUA_OK) << lua_tostring(L, -1);
    lua_close(L);
  }
  // Without this an empty result would pass, since the loop would have nothing to check.
  EXPECT_THAT(files, testing::Contains(testing::Key("lua/Engine.lua")));
}

// The function takes two parameters and the Doc names one, so registering it throws.
struct Misnamed {
  static void Describe(Type<Misnamed>& type) {
    type.Static("Add", [](int a, int b) { return a + b; }).Doc("The sum.", {"a"});
  }
};

// The field lacks the flag that shows it to Lua, so its Doc has no member in the reference to
// belong to.
struct Hidden {
  static void Describe(Type<Hidden>& type) { type.Field("secret", &Hidden::secret).Doc("Not for scripts."); }
  int secret = 0;
};

TEST(ReferenceDocs, ADocThatFitsNoMemberStopsTheRegistration) {
  EXPECT_THROW(Register<Misnamed>("Guide.Misnamed"), Error);
  EXPECT_THROW(Register<Hidden>("Guide.Hidden"), Error);
}

}  // namespace
}  // namespace Engine
