/*
 * Builds the world that the formation tests run in. SetUp serves templates made from the JSON
 * texts below, files the layout tables and unit ids, and then adds a camera, the level-of-detail
 * managers and a zoom. The other methods make formations from info strings, give them orders and
 * read back which units, slots and instances are there. Loads take frames, so a test has to step
 * or settle between an order and what it expects of it.
 */
#include "troops/formation_fixture.h"

#include <algorithm>

#include "content/resources/assets_util.h"
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "troops/description/cell_datas.h"
#include "troops/description/troops_datas.h"
#include "troops/formation/troops_lod_update_mgr.h"
#include "worldmap/lod/level_detail_manager.h"

namespace Testing {
namespace {

using Engine::Ref;
using Engine::ReplaceAll;
using Troop::Cell;

// The width of one zoom level. It has to agree with the thresholds that Templates writes for
// LEVELS, where the first two levels end at 100 and 200.
constexpr float kDxfPerLevel = 100;
// The largest count that FileLayout files a figure number for. A test that musters more of one
// category needs this raised.
constexpr int kMostFigures = 30;

// In these texts, @ stands for the folder of the templates, LEVELS for the thresholds and SHEETS for the sprite sheets.
constexpr const char* kSoldier = R"({"type": "Template", "name": "NAME", "components": [
  {"type": "ObjectPoolItem"}, {"type": "Engine.SpriteRenderer"},
  {"type": "ANIMATOR", "m_sprite_render": ".", "m_state": SHEETS, "m_attach_particle_path": "@shot.prefab",
   "m_attach_particle_trigger_state": 2, "m_attach_particle_trigger_frame": 1},
  {"type": "Cell", "m_graph_high_lod_array": LEVELS, "m_dieType": "DEATH", "m_die_particle": "@puff.prefab",
   "m_shadow_sprite": "Full", "m_shadow_lod1": "Simple"}],
  "children": [{"name": "Full"},
               {"name": "Simple", "components": [{"type": "Engine.SpriteRenderer"}, {"type": "CellShadowLod1"}]}]})";

// Unlike the soldiers it has no sprite renderer and no sheets: an Animator moves it. The
// parameters are there for the unit code to set; the controller has a single state and no
// transition, so setting them changes no animation.
constexpr const char* kModel = R"({"type": "Template", "name": "ogre", "components": [
  {"type": "ObjectPoolItem"}, {"type": "AnimationBase3D"}, {"type": "Cell"},
  {"type": "Engine.Animator", "runtimeAnimatorController": {"type": "AnimatorController", "parameters": [
    {"name": "isRun", "type": "Bool"}, {"name": "idlerandow", "type": "Int"}, {"name": "Fire", "type": "Bool"},
    {"name": "attack1", "type": "Bool"}, {"name": "attack2", "type": "Bool"}, {"name": "attack3", "type": "Bool"},
    {"name": "Dead1", "type": "Bool"}, {"name": "Dead2", "type": "Bool"}],
    "layers": [{"states": [{"name": "idle"}]}]}}]})";

// Has no blocks of its own: those come from the template at ROW_PATH, and their slots from
// unit_dummy.
constexpr const char* kFormation =
    R"({"type": "Template", "name": "formation", "components": [{"type": "ObjectPoolItem"},
  {"type": "Troops", "m_lod_array": LEVELS, "m_move_smoke_particle_str": "@smoke.prefab"}]})";

// Here the blocks and slots are part of the template. An entry of m_UnitDummys names the slot by
// its path from the root, then the unit's template and its id: 1 is a footman and 5 a sinker. The
// hero slots name no unit.
constexpr const char* kBarbarians = R"({"type": "Template", "name": "barbarians", "components": [
  {"type": "ObjectPoolItem"}, {"type": "Troops", "m_lod_array": LEVELS},
  {"type": "Barbarian", "m_squareRows": ["Heroes", "Front", "Rear"]}], "children": [
  {"name": "Heroes", "position": [0, 0, 2], "children": [{"name": "A", SLOT}, {"name": "B", SLOT}],
   "components": [{"type": "MatrixRow"}, {"type": "BarbarianConfig", "m_UnitDummys": [["Heroes/A"], ["Heroes/B"]]}]},
  {"name": "Front", "position": [0, 0, 1], "children": [{"name": "A", SLOT}, {"name": "B", "position": [2, 0, 0], SLOT}],
   "components": [{"type": "MatrixRow"}, {"type": "BarbarianConfig", "m_rowNum": 1,
     "m_UnitDummys": [["Front/A", "@footman.prefab", 1], ["Front/B", "@footman.prefab", 1]]}]},
  {"name": "Rear", "position": [0, 0, -1], "children": [{"name": "A", SLOT}, {"name": "B", "position": [2, 0, 0], SLOT}],
   "components": [{"type": "MatrixRow"}, {"type": "BarbarianConfig", "m_rowNum": 2,
     "m_UnitDummys": [["Rear/A", "@sinker.prefab", 5], ["Rear/B", "@sinker.prefab", 5]]}]}]})";

// The entries of m_dummys and m_dummysConfig belong together by position: slot A gets a footman, B
// a sinker and C a rider. The beast sits in Den from the start. Its move clip holds the saddle at
// height 2, and its death clip lowers it to 0 within a second, so a test can tell from the
// saddle's height which one plays.
constexpr const char* kGuardian = R"({"type": "Template", "name": "guardian", "components": [{"type": "ObjectPoolItem"},
  {"type": "Guardian", "m_lod_array": LEVELS, "m_move_smoke_particle_str": "@smoke.prefab",
   "m_beHitEffect": "@puff.prefab", "m_atk_effect_param": {"disMin": 1, "disMax": 1}},
  {"type": "GuardianFormationMap", "m_dummys": ["A", "B", "C"], "m_unitNoTexDummy": "Den", "m_unitNoTex": "Den/beast",
   "m_unitHeroDummy": "Seat", "m_dummysConfig": [["@footman.prefab", 1], ["@sinker.prefab", 5], ["@rider.prefab", 2]]}],
  "children": [{"name": "A", "position": [3, 0, 4], SLOT}, {"name": "B", "position": [0.5, 0, 0], SLOT},
    {"name": "C", "position": [-2, 0, 0], SLOT}, {"name": "Seat", SLOT},
    {"name": "Den", SLOT, "children": [{"name": "beast", "children": [{"name": "Saddle", "position": [0, 2, 0]}],
      "components": [{"type": "CellNoTex", "m_dummy": "Den", "m_bindObjPos": "Den/beast/Saddle",
        "m_skillParticleName": "@smoke.prefab", "m_skillParticleDummy": "Den/beast/Saddle"},
        {"type": "Engine.Animation", "clips": [
          {"name": "beast_move", "loop": true, "channels": [{"path": "Saddle", "keys": [[0, [0, 2, 0]], [1, [0, 2, 0]]]}]},
          {"name": "beast_die", "channels": [{"path": "Saddle", "keys": [[0, [0, 2, 0]], [1, [0, 0, 0]]]}]}]}]}]}]})";

// The doubled braces are fmt's escape for the single braces of the JSON. With no component named,
// the object is only poolable.
std::string Pooled(std::string_view name, std::string_view component) {
  return fmt::format(R"({{"type": "Template", "name": "{}", "components": [{{"type": "ObjectPoolItem"}}{}]}})", name,
                     component.empty() ? "" : fmt::format(R"(, {{"type": "{}"}})", component));
}

// An effect gives itself back after a while, where a plain pooled object waits to be returned. The
// component's odd spelling is the name that the template must use.
std::string Effect(std::string_view name) {
  return ReplaceAll(Pooled(name, ""), "ObjectPoolItem", "ObjctPoolAutoDespawn");
}

// Each replacement also scans what the earlier ones put in, so a name may not contain ANIMATOR or
// DEATH.
std::string Soldier(std::string_view name, std::string_view animator, std::string_view death = "Normal") {
  return ReplaceAll(ReplaceAll(ReplaceAll(kSoldier, "NAME", name), "ANIMATOR", animator), "DEATH", death);
}

// Makes a JSON list: "x" three times is [x,x,x]. The first item is written before the count is
// looked at, so a count of 0 still gives one.
std::string Repeated(const std::string& item, int count) {
  std::string list = "[" + item;
  while (--count > 0) list += "," + item;
  return list + "]";
}

// Makes every file that the tests load, by path. The king differs from other soldiers by one more
// field, the effect for full rage, which is slipped in before "m_state".
ContentFiles Templates() {
  const std::map<std::string, std::string> texts{
      {"footman", Soldier("footman", "AnimationBase")},
      {"rider", Soldier("rider", "AnimationBase")},
      {"bowman", Soldier("bowman", "AnimationArchery")},
      {"sinker", Soldier("sinker", "AnimationBase", "Fall")},
      {"king", ReplaceAll(Soldier("king", "AnimationHero"), R"("m_state")",
                          R"("m_mp_full_particle": "@rage.prefab", "m_state")")},
      {"ogre", kModel},
      {"formation", kFormation},
      {"barbarians", kBarbarians},
      {"guardian", kGuardian},
      {"smoke", Pooled("smoke", "")},
      {"puff", Effect("puff")},
      {"shot", Effect("shot")},
      {"rage", Effect("rage")}};
  // Each animator gets 4 states of 5 directions with 4 frames each. The sprites are null, since
  // the tests count frames and never look at pictures. The shot's trigger, state 2 and frame 1,
  // lies within these sizes.
  const std::string sheet = R"({"m_sprite_array": [null, null, null, null]})";
  const std::string sheets = Repeated(R"({"m_direction": )" + Repeated(sheet, 5) + "}", 4);
  ContentFiles files{{Troop::Troops::ROW_PATH, Pooled("row", "MatrixRow")},
                     {"Assets/GameRes/Troops/troop_unit_function/unit_dummy.prefab", Pooled("unit_dummy", "CellClone")},
                     {"Assets/ByName/unit_dummy.prefab", Pooled("unit_dummy", "CellClone")}};
  // Name and text are copies, because the loop rewrites the text. The file name is the map's key,
  // and the tests rely on its being equal to the template's own name: one goes into paths, the
  // other into the names of instances.
  for (auto [name, text] : texts) {
    text = ReplaceAll(ReplaceAll(text, "@", "Assets/Prefabs/"), "SLOT", R"("components": [{"type": "CellClone"}])");
    files["Assets/Prefabs/" + name + ".prefab"] =
        ReplaceAll(ReplaceAll(text, "LEVELS", "[100, 200, 999]"), "SHEETS", sheets);
  }
  return files;
}

// Gives every category of one formation type the same spacing, so the distance from row to row is
// 1 + 0.5 = 1.5 throughout. Positions that the tests expect follow from that number.
void FileLayout(int group) {
  auto& tables = Troop::TroopsDatas::Instance();
  for (int category = 0; category < Troop::kCategoryCount; ++category) {
    tables.InitCfgRowData(group, category, 3);
    tables.InitCfgRowWidthData(group, category, 3);
    tables.InitCfgForwardSpacingData(group, category, 1);
    tables.InitCfgBackwardSpacingData(group, category, 0.5f);
    tables.InitArmyOffset(group, category, 0, 0);
    // Every count from 0 to 30 stands for itself, so 3 soldiers are 3 figures before the zoom has
    // its say.
    for (int size = 0; size <= kMostFigures; ++size) tables.InitNumberBySumData(group, category, size, size + 1, size);
  }
  // Filed once for the whole type and not per category, under a number that is one higher than in
  // the tables above.
  tables.InitOffset(group + 1, "0,0;0.6,0");
}

}  // namespace

// The unit ids are filed before InitUnitPrefabDict, and the camera is made before Zoom, which
// dereferences it. Only the COMMON and RALLY types get layout tables.
void FormationTest::SetUp() {
  UseContent(Templates());
  FileLayout(static_cast<int>(Kind::COMMON));
  FileLayout(static_cast<int>(Kind::RALLY));
  // The king and the queen share a template, so Showing cannot tell them apart; tests compare the
  // unit type instead.
  for (const auto& [id, name] : std::map<int, std::string>{{kFootman, "footman"},
                                                           {kRider, "rider"},
                                                           {kBowman, "bowman"},
                                                           {kOgre, "ogre"},
                                                           {kSinker, "sinker"},
                                                           {kKing, "king"},
                                                           {kQueen, "king"}}) {
    Troop::TroopsDatas::Instance().InitPrefab(id, Prefab(name));
    // InitUnitId counts the categories from 1, while CategoryOfUnitType counts them from 0.
    Troop::SquareHelper::Instance().InitUnitId(Troop::CategoryOfUnitType(id) + 1, id);
  }
  Troop::CellDatas::InitSquareData_S();
  Troop::SquareHelper::Instance().InitUnitPrefabDict();

  m_camera = Make<Engine::Camera>();
  m_camera->fieldOfView = 1;
  Spawn(R"({"type": "Template", "components": [{"type": "TroopsLodUpdateMgr"}, {"type": "LevelDetailScalerManager",
            "m_unit_scale_curve": [[0, 1]], "m_unitModel_scale_curve": [[0, 1]]}]})");
  // Every test begins at the farthest zoom, where a row shows the fewest figures.
  Zoom(Troop::kFarthestLod);
  Step();
}

std::string FormationTest::Prefab(std::string_view name) { return fmt::format("Assets/Prefabs/{}.prefab", name); }

// Builds the string that InitFormation and SetFormationInfo take. A unit is its id, the number
// left and the number at full strength: {kFootman, 2, 3} has lost one of three.
std::string FormationTest::Info(const std::vector<Troop::TroopsCell>& units, const std::vector<int>& heroes,
                                Kind type) {
  std::vector<Troop::TroopsHero> records;
  for (const int id : heroes) records.push_back({id, "hero"});
  return Troop::SquareHelper::Instance().GetSquareString(units, records, static_cast<int>(type));
}

// The handle is read right after the call, so this counts on a load that is done when
// LoadGameObject returns.
Ref<Engine::GameObject> FormationTest::TakeObject(const std::string& path) {
  Tolvane::AssetsUtil::Handle item;
  Tolvane::AssetsUtil::LoadGameObject(0, path, &item);
  return item->GetGameObject();
}

// Settling lets frames pass for the whole world, so formations mustered earlier march and fight on
// meanwhile.
Ref<Troop::Troops> FormationTest::Muster(const std::string& info, std::string_view name) {
  const auto troops = Take<Troop::Troops>(name);
  troops->InitFormation(info, {});
  Settle();
  return troops;
}

// Start and goal are both the present position, so even a march goes nowhere. The speed is 1
// because a march with speed 0 is logged as invalid.
void FormationTest::Order(Troop::Troops& troops, Stat state) {
  troops.SetState(state, troops.GetTransform().Position(), troops.GetTransform().Position(), 1);
}

// Aims at the middle of a level, away from the thresholds: level 1 is a distance of 150 and level
// 2 is 250. This only reports the distance; formations rebuild in the frames that follow.
void FormationTest::Zoom(int level) const {
  WorldMap::LodManager().UpdateLodDistance(*m_camera, (static_cast<float>(level) + 0.5f) * kDxfPerLevel);
}

FormationTest::Cells FormationTest::Units() {
  Cells units;
  for (const auto& unit : FindObjectsOfType(Engine::TypeOf<Cell>())) units.push_back(unit.As<Cell>());
  return units;
}

// Finds only what hangs below the owner. A dying unit that has left its formation is missing here,
// though Showing still counts it.
FormationTest::Cells FormationTest::UnitsOf(const Engine::Component& owner) {
  return owner.GetComponents<Cell>(Engine::Search::AllChildren);
}

// An instance bears its template's name with "(Clone)" behind it. The match is exact, so the name
// is the one inside the template, not a path.
int FormationTest::Showing(std::string_view name) {
  const std::string instance = fmt::format("{}(Clone)", name);
  return static_cast<int>(std::ranges::count(FindObjectsOfType(Engine::TypeOf<Engine::Transform>()), instance,
                                             [](const auto& transform) { return transform->Name(); }));
}

std::vector<Engine::Vector3> FormationTest::Places(const Troop::MatrixRow& block) {
  std::vector<Engine::Vector3> places;
  for (const auto& slot : block.Slots()) places.push_back(slot->GetTransform().LocalPosition());
  // The front is toward +z, so a larger z sorts first, and within a row the smaller x: (-1, 0, 3)
  // comes before (0, 0, 3), and that before (-1, 0, 1.5).
  std::ranges::sort(places, {}, [](Engine::Vector3 place) { return std::pair(-place.z, place.x); });
  return places;
}

}  // namespace Testing
