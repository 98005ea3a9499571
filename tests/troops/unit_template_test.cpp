// What a unit's template must hold, as the client reports it while it plays and as the packer reports it.
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "pack/checks/units.h"
#include "pack/content_tree.h"
#include "troops/animation/animation_base.h"
#include "troops/description/troops_datas.h"
#include "troops/formation_fixture.h"

namespace Troop {
namespace {

using namespace Testing;
using Engine::ReplaceAll;

// Files stores the sprite under this path, and Unit writes the same path into the renderer and
// into every direction, so a template built here finds its picture in the content it is tested
// with.
constexpr const char* kSprite = "Assets/Units/soldier.sprite";

// One map of files from Files goes two ways: PackerSays runs the packer's check over it, and
// UseContent followed by March lets the client play it. Comparing the two shows where both sides
// find a template wanting and where one of them has too little to go on.
class UnitTemplates : public FormationTest {
 protected:
  /// The files of a unit template at "Assets/Units/<name>.prefab", with its sprite and picture.
  static ContentFiles Files(const std::string& name, const std::string& text) {
    // The sprite is the docs' own example, read from the source folder, while its picture is a
    // blank texture encoded on the spot. The read is dereferenced unchecked, so the example has to
    // stay at that path.
    return {{"Assets/Units/" + name + ".prefab", text},
            {kSprite, *Engine::Files::Read(SourceFolder() + "/docs/examples/unit/soldier.sprite")},
            {"Assets/Units/soldier.png", Engine::Texture2D().EncodeToPNG()}};
  }

  /// Files the template under a unit id of its own, and marches a formation of it about.
  Engine::Ref<Troops> March(const std::string& name, int id) {
    // The id must lead to the prefab before Muster builds a formation from that id. Both tables
    // are reached through Instance(), so a test that marches several templates gives each its own
    // id.
    TroopsDatas::Instance().InitPrefab(id, "Assets/Units/" + name + ".prefab");
    SquareHelper::Instance().InitUnitId(kInfantry + 1, id);
    const auto troops = Muster(Info({{id, 3, 3}}));
    // The orders take the units through MOVE, FIGHT and IDLE, so that a state or direction missing
    // from the template is asked for along the way. The fight is ordered twice to give a repeated
    // report the chance to appear.
    troops->SetState(Stat::MOVE, {}, {4, 0, 4}, 2);
    StepSeconds(3);
    Order(*troops, Stat::FIGHT);
    Order(*troops, Stat::FIGHT);
    Step(100);
    Order(*troops, Stat::IDLE);
    // Another level of detail is part of the march too, since units may be set up anew there.
    // Settling and a hundred further frames let late messages reach the log.
    Zoom(1);
    Settle();
    Step(100);
    return troops;
  }

  // Tree and problem list are new on every call, so the answer depends on the given files alone.
  static std::vector<Pack::Problem> PackerSays(const ContentFiles& files) {
    Pack::ContentTree tree;
    for (const auto& [path, text] : files) tree.AddFile(path, text);
    Pack::Problems problems;
    Pack::CheckUnits(tree, problems);
    return problems.List();
  }

  /// A sprite unit of `states` states of `directions` directions, as the docs' example is of 4 and 5.
  static std::string Unit(const std::string& name, int states, int directions, const std::string& animator_fields = "",
                          bool animator = true) {
    // The JSON is built from the inside out: directions first, then states that repeat the same
    // direction list. Two states of five directions give two m_direction lists of five entries,
    // each holding the one sprite. The first entry of a list gets no comma.
    std::string direction_list;
    for (int i = 0; i < directions; ++i)
      direction_list += fmt::format("{}{{\"m_sprite_array\": [\"{}\"]}}", i ? ", " : "", kSprite);
    std::string state_list;
    for (int i = 0; i < states; ++i)
      state_list += fmt::format("{}{{\"m_direction\": [{}]}}", i ? ", " : "", direction_list);
    // The text begins with a comma because it follows the renderer in the component list, so
    // leaving it out still gives valid JSON. In the same way animator_fields must end with its own
    // comma, as "m_state" comes right after it.
    const std::string sprite_animator =
        fmt::format(R"(, {{"type": "AnimationBase", {} "m_state": [{}]}})", animator_fields, state_list);
    return fmt::format(R"({{"type": "Template", "name": "{}", "components": [{{"type": "ObjectPoolItem"}},
        {{"type": "Engine.SpriteRenderer", "sprite": "{}"}}{}, {{"type": "Cell", "m_lod_array": [100, 200, 999]}}]}})",
                       name, kSprite, animator ? sprite_animator : "");
  }
};

TEST_F(UnitTemplates, TheDocsExampleMarchesWithoutAWord) {
  // The capture starts before the content is put to use, so messages from loading count as well as
  // those from marching.
  const LogCapture log;
  const ContentFiles files =
      Files("soldier", *Engine::Files::Read(SourceFolder() + "/docs/examples/unit/soldier.prefab"));
  EXPECT_TRUE(PackerSays(files).empty());
  UseContent(files);
  const auto troops = March("soldier", 9);
  EXPECT_EQ(UnitsOf(*troops).size(), 7U);
  for (const auto& unit : UnitsOf(*troops)) EXPECT_TRUE(unit->sprite()->Renderer()->sprite) << "drawn";
  // Comparing with an empty list, instead of checking a count, prints the unexpected messages when
  // the test fails.
  EXPECT_EQ(log.Errors(), std::vector<std::string>{});
  for (const auto& entry : log.entries) EXPECT_NE(entry.type, Engine::LogType::Warning) << entry.message;
}

TEST(UnitTemplateCheck, FindsTheSamplesUnitsAndNothingWrongWithThem) {
  Pack::ContentTree tree;
  // The authored content alone is not the whole sample: the generated folders lie in the build
  // folder and have to be built before this test runs.
  tree.AddFolder(SourceFolder() + "/sample/content");
  for (const char* generated : {"troops", "models", "city_figures"}) {
    tree.AddFolder(BuildFolder() + "/sample/generated/" + generated);
  }
  Pack::Problems problems;
  Pack::CheckUnits(tree, problems);
  for (const Pack::Problem& problem : problems.List()) ADD_FAILURE() << problem.file << ": " << problem.message;

  // The check sees the soldiers, and a broken one among them.
  tree.assets["Assets/GameRes/Troops/Prefabs/infantry_blue.prefab"] =
      ReplaceAll(tree.assets.at("Assets/GameRes/Troops/Prefabs/infantry_blue.prefab"), R"("m_sprite_render":".")",
                 R"("m_enable_fade":true)");
  // The same problem list is used again, so the single entry expected below also relies on the
  // first check having added none. The swapped text takes away the animator's m_sprite_render. Had
  // the generator written that field differently, nothing would be replaced and the count would
  // stay 0.
  Pack::CheckUnits(tree, problems);
  ASSERT_EQ(problems.List().size(), 1U);
  EXPECT_EQ(problems.List()[0].file, "Assets/GameRes/Troops/Prefabs/infantry_blue.prefab");
}

TEST_F(UnitTemplates, ABrokenOneIsReportedOnceNamingWhatItLacks) {
  // The expected text may be a fragment: the one_direction entry stops in the middle of its list.
  // Its unit has 1 of 5 directions, so 4 are missing from each state, while two_states has
  // m_state[0] and [1] and lacks [2] and [3].
  const struct {
    std::string name;
    std::string text;
    std::string says;
  } cases[] = {
      {"two_states", Unit("two_states", 2, 5, R"("m_sprite_render": ".",)"),
       "the unit template Assets/Units/two_states.prefab lacks the FIGHT state (m_state[2]); the RUN state "
       "(m_state[3]) (docs/troops.md lists what a unit template holds)"},
      {"one_direction", Unit("one_direction", 4, 1, R"("m_sprite_render": ".",)"),
       "the unit template Assets/Units/one_direction.prefab lacks 4 directions of the IDLE state (it has 1 of 5); 4 "
       "directions of the MOVE"},
      {"no_animator", Unit("no_animator", 4, 5, "", false),
       "the unit template Assets/Units/no_animator.prefab lacks an animation component (AnimationBase, one of its "
       "subclasses, or AnimationBase3D)"},
      {"no_renderer", Unit("no_renderer", 4, 5),
       "the unit template Assets/Units/no_renderer.prefab lacks the SpriteRenderer that its animator draws on "
       "(m_sprite_render)"},
  };
  int id = 9;
  for (const auto& [name, text, says] : cases) {
    const ContentFiles files = Files(name, text);
    // Scripts decide what marches in formations; the packer knows the units that an authored formation names.
    EXPECT_EQ(PackerSays(files).empty(), name == "two_states") << name;
    // The camp names the unit in m_UnitDummys, which tells the packer that it marches in a
    // formation. With that, two_states is reported as well, though it passed on its own just
    // before.
    ContentFiles camp = files;
    camp["Assets/Units/camp.prefab"] = fmt::format(
        R"({{"type": "Template", "children": [{{"name": "Row", "components": [{{"type": "BarbarianConfig",
            "m_UnitDummys": [["Row", "Assets/Units/{}.prefab", 1]]}}]}}]}})",
        name);
    const std::vector<Pack::Problem> problems = PackerSays(camp);
    ASSERT_FALSE(problems.empty()) << name;
    EXPECT_EQ(problems[0].file, "Assets/Units/" + name + ".prefab");
    EXPECT_TRUE(problems[0].message.starts_with("a unit template needs ")) << problems[0].message;

    // A new capture for each case starts the count of errors at zero.
    const LogCapture log;
    UseContent(files);
    // The cases march under ids 13, 17, 21 and 25, so none of them meets a prefab registered for
    // an earlier one.
    March(name, id += 4);
    // One error in total and one match for the text together mean that the expected message is the
    // sole error, however many units and orders ran into the same gap.
    EXPECT_EQ(log.Errors().size(), 1U) << name << ": " << (log.Errors().empty() ? "" : log.Errors().back());
    EXPECT_EQ(log.Count(says), 1) << name << ": " << (log.Errors().empty() ? "" : log.Errors()[0]);
  }
}

}  // namespace
}  // namespace Troop
