// Troop formations and their row blocks, from the info string to the pool.
#include <algorithm>

#include "content/resources/assets_util.h"
#include "engine/base/random.h"
#include "engine/lua/lua_env.h"
#include "engine/scene/scene.h"
#include "framework/utils/common.h"
#include "troops/animation/animation_base.h"
#include "troops/formation_fixture.h"
#include "troops/guardian/guardian.h"

namespace Troop {
namespace {

using namespace Testing;
using Engine::Ref;
using Engine::Vector3;
using Tolvane::AssetsUtil;

// The helpers that most tests below share. Positions are in the formation's own space, where the
// front is toward +z.
class Formation : public FormationTest {
 protected:
  // Three footmen of six, three bowmen and a king: at the farthest zoom that is 7 units in 3
  // blocks. There are 8 slots, because the hero's block keeps a spare one.
  static std::string Army(int footmen = 3) { return Info({{kFootman, footmen, 6}, {kBowman, 3, 3}}, {kKing}); }
  static float BlockZ(Troops& troops, int key) { return troops.GetDefendRow(key)->GetTransform().LocalPosition().z; }
  // The z of a block's front row. It takes both parts, since closing up may move the block or the
  // slots within it.
  static float FrontZ(Troops& troops, int key) { return BlockZ(troops, key) + Places(*troops.GetDefendRow(key))[0].z; }
  // Counts the units that have any target, whether or not it is the right one.
  static long Aiming(const Troops& troops) {
    return std::ranges::count_if(UnitsOf(troops), [](const auto& unit) { return bool(unit->AttackTarget()); });
  }
};

TEST_F(Formation, StacksItsBlocksAroundTheRootAndThinsOutWithTheZoom) {
  // Five rows at 1.5 apart are 7.5 deep and centred on the root, so the front edge is at 3.75. The
  // hero stands 1 behind it at 2.75, the infantry rows at 1.25, -0.25 and -1.75, and the ogre at
  // -3.25. A block's origin is its last row, which puts the first row of footmen at 3 within it.
  const auto troops = Muster(Info({{kFootman, 30, 30}, {kOgre, 1, 1}}, {kKing}));
  EXPECT_TRUE(Near(troops->GetShowPosition(), {0, 0.5f, 2.75f}));
  EXPECT_FLOAT_EQ(BlockZ(*troops, kInfantry), -1.75f);
  EXPECT_FLOAT_EQ(BlockZ(*troops, kSiege), -3.25f);
  EXPECT_EQ(troops->GetHeroDefend()->Slots().size(), 2U) << "the hero's slot and a spare";
  EXPECT_TRUE(Near(Places(*troops->GetDefendRow(kInfantry))[0], {-1, 0, 3}));

  // The infantry stays 3 rows deep and only the rows thin out. The king and the ogre are the 2
  // that are added: 32, 23 and 11 units in all.
  for (const auto& [level, per_row] : {std::pair{0, 10U}, {1, 7U}, {2, 3U}}) {
    Zoom(level);
    Settle();
    EXPECT_EQ(Units().size(), 3 * per_row + 2) << level;
  }
  DestroyImmediate(&troops->GetDefendRow(kSiege)->Slots().front()->GetGameObject());
  EXPECT_NO_THROW(troops->TriggerSkill(-1, {}, Prefab("shot"), 1)) << "an airship whose slot a script destroyed";
  // The loop ended at the farthest zoom, where a common formation shows 3 footmen in a row. A
  // rally shows 7, hence 21.
  EXPECT_EQ(UnitsOf(*Muster(Info({{kFootman, 30, 30}}, {}, Kind::RALLY))).size(), 21U);
}

TEST_F(Formation, SupersededLoadsNeverJoin) {
  const auto troops = Take<Troops>("formation");
  // The gap between two orders grows by a frame each round, so the later order meets the earlier
  // load at a different stage each time. With a gap of 0 both fall into one frame.
  for (int frames = 0; frames < 3 * kLoadFrames; ++frames) {
    // A larger army than the one that follows, so anything of it that joins late raises the counts
    // below.
    troops->InitFormation(Army(6), {});
    Step(frames);
    troops->InitFormation(Army(), {});
    Step(frames);
    // Two rebuilds in one frame: the second has to replace the first, which has only just begun.
    troops->UpdateLodNow(0);
    troops->UpdateLodNow(0);
    Settle();
    // Units, slots and blocks are counted apart, because they load one after the other and each
    // could leave its own remains.
    ASSERT_EQ(Units().size(), 7U) << frames;
    ASSERT_EQ(Showing("unit_dummy"), 8) << frames;
    ASSERT_EQ(Showing("row"), 3) << frames;
  }
}

TEST_F(Formation, ADeadOrParkedOneTakesNoLateArrivals) {
  // The rebuild is cut off after 0, 1, 2 and more frames, once by death and once by the return to
  // the pool.
  for (int frames = 0; frames < 2 * kLoadFrames; ++frames) {
    for (const bool park : {false, true}) {
      const auto troops = Muster(Army());
      troops->UpdateLodNow(0);
      Step(frames);
      park ? void(RecycleInstance(troops)) : Order(*troops, Stat::DEAD);
      Settle();
      // The second term looks below the formation itself, apart from what is found in the world at
      // large.
      ASSERT_EQ(Units().size() + UnitsOf(*troops).size() + Showing("unit_dummy"), 0U) << frames;
      RecycleInstance(troops);
    }
  }
}

TEST_F(Formation, MarchesOnUnscaledTimeWithItsUnitsAndSmoke) {
  const auto troops = Muster(Army());
  EXPECT_EQ(Showing("smoke"), 0);
  Engine::Time::SetScale(0);
  // A speed of 4 for 60 frames, which is one second, covers 4 of the 8 units of length, although
  // the time scale is 0.
  troops->SetState(Stat::MOVE, {}, {8, 0, 0}, 4);
  Step(60);
  EXPECT_TRUE(Near(troops->GetTransform().Position(), {4, 0, 0}));
  EXPECT_EQ(Showing("smoke"), 1);
  for (const auto& unit : Units()) {
    EXPECT_TRUE(Near(unit->GetTransform().Position(), unit->Dummy()->GetTransform().Position()));
    // The units lean back by 45 degrees, and marching toward +x must not change that.
    EXPECT_TRUE(Near(unit->GetTransform().Up(), {0, 0.7071f, 0.7071f}));
    EXPECT_EQ(unit->sprite()->CurFullDirection(), 2);
    EXPECT_EQ(unit->sprite()->CurState(), ENMU_SPRITE_STATE::MOVE);
  }
  // A march under way may not allocate. Nothing is loading at this point, so whatever is counted
  // comes from the march itself.
  EXPECT_EQ(AllocationsIn([] { Step(30); }), 0U);
  // By now 130 frames have passed, enough for 8.67. The comparison is exact, so the formation has
  // to stop on its goal and not a step beyond it.
  Step(40);
  EXPECT_EQ(troops->GetTransform().Position(), (Vector3{8, 0, 0}));

  const LogCapture log;
  // A speed of 0 is reported and replaced by 1: after a second the formation is at 1 and not still
  // at the origin. The capture above keeps a logged error from failing the test.
  troops->SetState(Stat::MOVE, {}, {0, 0, 5}, 0);
  Step(60);
  EXPECT_TRUE(Near(troops->GetTransform().Position(), {0, 0, 1}));
  EXPECT_TRUE(log.Has("Square : invalid move_speed"));
  Order(*troops, Stat::IDLE);
  EXPECT_EQ(Showing("smoke"), 0);
}

TEST_F(Formation, AFightOrderMovesItOnlyOnceArmedAndFromFarEnough) {
  const auto troops = Muster(Army());
  const auto unit = Units()[0];
  const Vector3 enemy{0, 0, 50};
  // Neither order moves it. The first is far enough away but only arms the formation; the second
  // finds it armed but is just 0.1 away.
  troops->SetState(Stat::FIGHT, {0, 0, 1}, enemy, 4);
  troops->SetState(Stat::FIGHT, {0, 0, 0.1f}, enemy, 4);
  EXPECT_EQ(troops->GetTransform().Position(), Vector3{});

  // The chase speed is the distance over the time left in the tick, here 1 / 0.95.
  Client::Common::s_ticktick = 0.95f;
  troops->SetState(Stat::FIGHT, {0, 0, 1}, enemy, 4);
  EXPECT_EQ(troops->GetTransform().Position(), (Vector3{0, 0, 1}));
  EXPECT_FLOAT_EQ(unit->ChaseSpeed(), 1 / 0.95f);
  // The distance is 1 again, so a newly computed speed would be 1 / 0.5 = 2.
  Client::Common::s_ticktick = 0.5f;
  troops->SetState(Stat::FIGHT, {0, 0, 2}, enemy, 4);
  EXPECT_FLOAT_EQ(unit->ChaseSpeed(), 1 / 0.95f) << "late in the tick, the last speed stays";
}

TEST_F(Formation, ASharpTurnInAFightIsAMoveAttack) {
  const auto toward = [](float heading) { return Engine::Quaternion::Euler(0, heading, 0) * Vector3::Forward(); };
  // Either of two things makes a move attack. From 25 to 60 is a wide turn, though both headings
  // lie between 22.5 and 67.5 and so in the same one of eight directions. From 20 to 25 is narrow
  // but crosses 22.5. From 30 to 50 is neither, and 355 to 5 is a turn of 10 degrees only if the
  // angle wraps at 360.
  for (const auto& [from, to, moves] :
       {std::tuple{30.f, 50.f, false}, {25, 60, true}, {20, 25, true}, {355, 5, false}}) {
    const auto troops = Muster(Army());
    troops->InitPoisition({}, toward(from));
    // The speed of 7 serves as a mark: a unit has it as its chase speed only if the order was
    // taken as a move attack.
    troops->SetState(Stat::FIGHT, {}, toward(to), 7);
    EXPECT_EQ(Units()[0]->ChaseSpeed() == 7, moves) << from << " to " << to;
    RecycleInstance(troops);
  }
}

TEST_F(Formation, ClosesUpOnTheSecondFightOrderAndOpensOnTheNextMarch) {
  const auto troops = Muster(Army());
  const MatrixRow& infantry = *troops->GetDefendRow(kInfantry);
  const auto open = Places(infantry);
  const float archers = FrontZ(*troops, kArchery);
  // The first order to fight leaves the rows open.
  Order(*troops, Stat::FIGHT);
  EXPECT_EQ(Places(infantry), open);

  // The first of these two closes the ranks, and the second must not close them any further.
  Order(*troops, Stat::FIGHT);
  Order(*troops, Stat::FIGHT);
  // The infantry steps up beside the hero, so three rows become two. Centred again, the front row
  // is at 0.5 and the archers at -1 instead of -1.75, which is the 0.75 expected below. The
  // footmen move one row depth of 1.5 forward within their block and part in the middle, from
  // -0.75 to 1.75, to leave room for the hero.
  EXPECT_FLOAT_EQ(FrontZ(*troops, kInfantry), FrontZ(*troops, kHero));
  EXPECT_FLOAT_EQ(FrontZ(*troops, kArchery), archers + 0.75f);
  EXPECT_EQ(Places(infantry), (std::vector<Vector3>{{-1.75f, 0, 1.5f}, {-0.75f, 0, 1.5f}, {1.75f, 0, 1.5f}}));

  // Opening restores the exact places, without drift from the way there and back.
  Order(*troops, Stat::MOVE);
  EXPECT_EQ(Places(infantry), open);

  DestroyImmediate(&troops->GetDefendRow(kArchery)->GetGameObject());
  // The march has reset the count of fight orders, so it takes two again.
  Order(*troops, Stat::FIGHT);
  Order(*troops, Stat::FIGHT);
  EXPECT_FLOAT_EQ(FrontZ(*troops, kInfantry), FrontZ(*troops, kHero)) << "without the block that a script destroyed";
}

TEST_F(Formation, ClosesUpAgainAfterARebuildInAFight) {
  const auto troops = Muster(Army());
  // A single order does not close the ranks by itself, as the test above shows; here the rebuild
  // has to do it.
  Order(*troops, Stat::FIGHT);
  Zoom(0);
  Step();
  // Reads the rows while the rebuild is still loading them.
  troops->GetAllRows();
  Settle();
  EXPECT_FLOAT_EQ(FrontZ(*troops, kInfantry), FrontZ(*troops, kHero));

  Zoom(2);
  Step();
  // The march is ordered while the blocks load. They must come up open, with the infantry one row
  // depth of 1.5 behind the hero.
  Order(*troops, Stat::MOVE);
  Settle();
  EXPECT_FLOAT_EQ(FrontZ(*troops, kInfantry), FrontZ(*troops, kHero) - 1.5f) << "the fight ended while it loaded";
}

// Blocks from the pool must act as new ones: the fight, the attack phase and the speed of their last use stay behind.
TEST_F(Formation, BlocksFromThePoolActAsNewOnes) {
  const auto veteran = Muster(Army());
  // Leaves as much behind in the blocks as it can: a march at speed 3, closed ranks and the attack
  // phase.
  veteran->SetState(Stat::MOVE, {}, {0, 0, 5}, 3);
  Order(*veteran, Stat::FIGHT);
  Order(*veteran, Stat::FIGHT);
  veteran->EnterAttackState();
  std::vector<Ref<MatrixRow>> used;
  for (const int key : {kHero, kInfantry, kArchery}) used.push_back(veteran->GetDefendRow(key));

  // Both are taken before the veteran goes back, so neither of them is the veteran itself. Only
  // the blocks can carry something over.
  const auto heir = Take<Troops>("formation");
  const auto fresh = Take<Troops>("formation");
  RecycleInstance(veteran);
  // The heir is built and settled first and so empties the pool of the veteran's blocks. The other
  // one then has to get different blocks, and the two can be compared.
  for (const auto& troops : {heir, fresh}) {
    troops->InitFormation(Army(), {});
    Settle();
  }
  for (const int key : {kHero, kInfantry, kArchery}) {
    ASSERT_TRUE(std::ranges::count(used, heir->GetDefendRow(key))) << "the heir took the veteran's blocks";
    ASSERT_FALSE(std::ranges::count(used, fresh->GetDefendRow(key)));
  }
  // What each unit does, sorted, so that two formations compare equal whatever order their units
  // hang in.
  const auto conduct = [](const Troops& troops) {
    std::vector<std::tuple<ENMU_SPRITE_STATE, bool, float>> units;
    for (const auto& unit : UnitsOf(troops)) {
      units.emplace_back(unit->sprite()->CurState(), unit->sprite()->IsAttacking(), unit->ChaseSpeed());
    }
    std::ranges::sort(units);
    return units;
  };
  ASSERT_EQ(conduct(*heir).size(), 7U);
  EXPECT_EQ(conduct(*heir), conduct(*fresh)) << "arrived at rest";
  // Among units in the same state the sort puts an attacking one last, so the last one speaks for
  // all.
  EXPECT_FALSE(std::get<bool>(conduct(*heir).back())) << "nobody entered the attack phase";

  // A defender's first order is to fight, where it stands.
  for (const auto& troops : {heir, fresh}) Order(*troops, Stat::FIGHT);
  // A second lets the animations run, where a leftover phase or speed would show.
  StepSeconds(1);
  EXPECT_EQ(conduct(*heir), conduct(*fresh)) << "fighting";
  EXPECT_EQ(std::get<ENMU_SPRITE_STATE>(conduct(*heir).front()), ENMU_SPRITE_STATE::FIGHT);
  for (const auto& troops : {heir, fresh}) Order(*troops, Stat::IDLE);
  StepSeconds(1);
  EXPECT_EQ(conduct(*heir), conduct(*fresh)) << "back at rest, after a chase at the speed of a new block";
}

TEST_F(Formation, PairsUnitsRowByRowAndAgainAfterLosses) {
  const auto mine = Muster(Army());
  // The enemy has no archers, so the bowmen have to aim at someone else, and the queen is the one
  // expected.
  const auto theirs = Muster(Info({{kFootman, 3, 3}}, {kQueen}));
  theirs->InitPoisition({0, 0, 6}, {});
  mine->SetAttackTarget(theirs);
  for (const auto& unit : UnitsOf(*mine)) {
    // The hero's counterpart is the enemy's spare slot, which arrives before their hero does.
    if (unit->unitType() == kKing) continue;
    const auto target = unit->AttackTarget()->GetComponent<Cell>();
    EXPECT_EQ(target->unitType(), unit->unitType() == kFootman ? kFootman : kQueen);
    // Footmen are paired by column: each one's target stands at the same x.
    if (unit->unitType() != kFootman) continue;
    EXPECT_NEAR(target->GetTransform().Position().x, unit->GetTransform().Position().x, 1e-3f);
  }

  // The losses drop every aim at first. Three frames later there is still none, and the fourth
  // pairs the units anew, so both sides of the delay are checked.
  theirs->SetFormationInfo(Info({{kFootman, 1, 3}}));
  Step(3);
  EXPECT_EQ(Aiming(*mine), 0);
  Step();
  EXPECT_EQ(Aiming(*mine), 6);

  Order(*mine, Stat::FIGHT);
  // Shots need the fight as well as the attack phase.
  mine->EnterAttackState();
  StepSeconds(1);
  EXPECT_GT(Showing("shot"), 0);
  // The aims must be gone at once, without a frame in between, since the targets are back in the
  // pool.
  RecycleInstance(theirs);
  EXPECT_EQ(Aiming(*mine), 0);
}

TEST_F(Formation, RebuildsOneAFrameAndPairsWhenTheQueueIsServed) {
  const std::vector formations{Muster(Army()), Muster(Army()), Muster(Army())};
  const auto city = Engine::GameObject::Create("City");
  // Given before the zoom changes, so the target has to outlast the rebuild.
  formations[0]->SetAttackCity(city);
  Zoom(0);
  Step();
  // Changes the level again while formations still wait in the queue.
  Zoom(1);
  // A formation counts as soon as it does not have its first 7 units, so one that has only begun
  // to load counts too.
  const auto rebuilt = [&] {
    return std::ranges::count_if(formations, [](const auto& troops) { return UnitsOf(*troops).size() != 7; });
  };
  EXPECT_EQ(rebuilt(), 1);
  Step();
  EXPECT_EQ(rebuilt(), 2);
  Settle();
  // Level 1 puts 7 figures in a row, which makes 7 + 7 + 1 for each formation. One left at level 0
  // would have 10 + 10 + 1.
  EXPECT_EQ(Units().size(), 3 * 15U);
  EXPECT_EQ(Aiming(*formations[0]), 15);
}

TEST_F(Formation, CasualtiesDieEachInTheirOwnWayAndTheRestCloseRanks) {
  const auto troops = Muster(Info({{kFootman, 3, 3}, {kSinker, 3, 3}, {kOgre, 1, 1}}, {kKing}));
  // The march turns the formation toward +x, so that a change of the ogre's heading as it dies can
  // be noticed.
  troops->SetState(Stat::MOVE, {5, 0, 0}, {50, 0, 0}, 1);
  Step();
  const auto ogre = UnitsOf(*troops->GetDefendRow(kSiege))[0];
  const Vector3 facing = ogre->GetTransform().Forward();
  // A unit that the new string leaves out has lost everyone: the sinkers are not listed and all
  // three fall.
  troops->SetFormationInfo(Info({{kFootman, 2, 3}, {kOgre, 0, 1}}));
  Step(kLoadFrames);
  // The dead footman is gone already, while the sinkers still take their time to fall.
  EXPECT_EQ(Showing("footman"), 2);
  EXPECT_EQ(Showing("sinker"), 3);
  // The hero and one row of infantry are left. Two rows are 3 deep, so the front row stands at 1.5
  // - 1 = 0.5.
  EXPECT_TRUE(Near(troops->GetHeroDefend()->GetTransform().LocalPosition(), {0, 0, 0.5f}));

  StepSeconds(1);
  EXPECT_EQ(Showing("sinker"), 0);
  ASSERT_TRUE(ogre) << "it outlives its slot to play its death";
  EXPECT_TRUE(Near(ogre->GetTransform().Forward(), facing));
  // Makes 2.2 seconds and a few frames since the loss. The reference turns false once the object
  // is destroyed.
  StepSeconds(1.2);
  EXPECT_FALSE(ogre);

  troops->SetFormationInfo(Info({{kFootman, 3, 3}}));
  Settle();
  EXPECT_EQ(Showing("footman"), 2) << "rising counts add nobody";
}

// A view that is left takes its formations with it, and the next view has no map for a dying unit to scale itself by.
TEST_F(Formation, TakesItsDyingUnitsAlongWhenItGoes) {
  for (const bool destroyed : {false, true}) {
    const size_t handles = AssetsUtil::LiveHandleCount();
    const auto troops = Muster(Info({{kFootman, 3, 3}, {kSinker, 3, 3}, {kOgre, 1, 1}}, {kKing}));
    // Three sinkers and the ogre die, which are the 4 below; the footmen and the king stay in the
    // formation.
    troops->SetFormationInfo(Info({{kFootman, 3, 3}, {kSinker, 0, 3}, {kOgre, 0, 1}}, {kKing}));
    Step(kLoadFrames);
    ASSERT_EQ(Showing("sinker") + Showing("ogre"), 4) << "they are still dying, out of the formation";
    // A formation can go in two ways, and its dying units have to follow on both.
    destroyed ? Engine::Destroy(&troops->GetGameObject()) : void(RecycleInstance(troops));
    Step();
    EXPECT_EQ(Showing("sinker") + Showing("ogre"), 0) << destroyed;
    StepSeconds(3);  // the death particles give themselves back
    EXPECT_EQ(Units().size(), 0U) << destroyed;
    // Only the round that gives the formation back to the pool compares the handles.
    if (!destroyed) {
      EXPECT_EQ(AssetsUtil::LiveHandleCount(), handles);
    }
  }
}

TEST_F(Formation, HeroesTakeTurnsAndHiddenUnitsStayHidden) {
  const auto troops = Muster(Info({}, {kKing, kQueen}));
  // One call more than there are heroes, so the turn has to come round to the first again.
  for (int call = 0; call < 3; ++call) troops->RageFull();
  troops->TriggerSkill(kQueen, {}, Prefab("shot"), 1);
  // Nobody in the formation has the id 5, and -1 finds no siege unit, so of the three skills only
  // the queen's shows a shot.
  troops->TriggerSkill(5, {}, Prefab("shot"), 1);
  troops->TriggerSkill(-1, {}, Prefab("shot"), 1);
  Settle();
  EXPECT_EQ(Showing("rage"), 3);
  EXPECT_EQ(Showing("shot"), 1);

  // A script may destroy a slot of its own accord.
  DestroyImmediate(&troops->GetHeroDefend()->Slots().front()->GetGameObject());
  troops->Hide();
  // The rebuild makes new units, which were not there when the order to hide came. They have to
  // arrive hidden, and the march must not bring them back either.
  troops->UpdateLodNow(0);
  Settle();
  troops->SetState(Stat::MOVE, {}, {9, 0, 0}, 1);
  Step(5);
  // A hidden unit is one scaled to zero, not an inactive one, which is why Units still finds it.
  for (const auto& unit : Units()) EXPECT_EQ(unit->GetTransform().LossyScale(), Vector3{});
}

TEST_F(Formation, ScriptsDriveItAndBadInputIsOnlyLogged) {
  const LogCapture log;
  Lua().Global().Set("troops", Muster(Army()));
  // An error that escapes from any of these calls fails the test through RunLua, so bad input has
  // to end in the log. FadeIn_S with nil is expected to raise and is wrapped in pcall. In the info
  // string a Lua escape takes at most three digits: "\0042" is the character 4 followed by the
  // digit 2.
  RunLua(R"(
    local Troops, Vector3 = Host.Troops, Host.Engine.Vector3
    troops.m_beHitEffect, troops.m_beHitEffectEnemy = "own", "enemy"
    Troops.SetCampS(troops, Troops.ENUM_FORMATION_CAMP.Ally)
    Troops.SetBeAtkEffectCampS(troops, Troops.ENUM_FORMATION_CAMP.Enemy)
    assert(troops.m_curBeHitEffect == "enemy")
    assert(troops:GetAllRows().Count == 3 and troops:GetAllRows()[1].Count == 3 and troops:GetCurrentLodLevel() == 2)
    Troops.RageFullS(troops)
    Troops.ReservedFunc3S(troops, "")
    Troops.SetRadiusS(nil, 1)
    assert(not pcall(Troops.FadeIn_S, nil))

    Troops.SetStateS(nil, Troops.ENMU_SQUARE_STAT.MOVE, Vector3(0, 0, 0), Vector3(0, 0, 0), 1)
    Troops.SetFormationInfoS(troops, "0\0042\0032\0011\0011\2\4")
    Troops.SetFormationInfoS(troops, nil)
    Troops.TriggerSkillS(troops, -1, Vector3(0, 0, 0), nil, 1)
    troops.m_move_smoke_particle_str = nil
    Troops.InitFormationS(troops, "nonsense", Host.Engine.Color(1, 1, 1, 1))
  )");
  Settle();
  EXPECT_EQ(Showing("rage"), 0) << "only in a fight";
  EXPECT_EQ(log.Errors().size(), 4U);
  EXPECT_TRUE(log.Has("SetStateS   state: MOVE Callback Error: "));
  EXPECT_TRUE(log.Has("SetFormationInfoS 0"));
  EXPECT_TRUE(log.Has("InitFormationS   formation_info: nonsense Callback Error: "));
}

TEST_F(Formation, CountsGivenBeforeItIsBuiltAreLostAndTheLogSaysSo) {
  const LogCapture log;
  const auto troops = Take<Troops>("formation");
  Lua().Global().Set("troops", troops);
  Lua().Global().Set("ARMY", Army());
  Lua().Global().Set("FEWER", Army(1));
  Lua().DoString(R"(
    local Troops = Host.Troops
    Troops.InitFormationS(troops, ARMY, Host.Engine.Color(1, 1, 1, 1))
    Troops.SetFormationInfoS(troops, FEWER)
  )",
                 "Views/Army.lua");
  EXPECT_FALSE(troops->IsBuilt());
  Settle();
  EXPECT_TRUE(troops->IsBuilt());
  ASSERT_EQ(log.Errors().size(), 1U);
  const std::string error = log.Errors()[0];
  // The log spells the separator out as the text \004, hence the doubled backslash here.
  EXPECT_NE(error.find("SetFormationInfoS 0\\004"), std::string::npos) << error;
  EXPECT_NE(error.find("the formation has no row block of category 0; the formation is not built yet"),
            std::string::npos)
      << error;
  EXPECT_NE(error.find("(called at Views/Army.lua:4)"), std::string::npos) << error;
  EXPECT_EQ(Units().size(), 7U) << "the counts it was built with";

  // This info string cannot be built from. What matters is the next call, whose error has to name
  // this place and not its own.
  Lua().DoString(R"(Host.Troops.InitFormationS(troops, "0\0049\0031\0011\1\2\4", Host.Engine.Color(1, 1, 1, 1)))",
                 "Views/Broken.lua");
  ASSERT_EQ(log.Errors().size(), 2U);
  EXPECT_NE(log.Errors()[1].find("(called at Views/Broken.lua:1)"), std::string::npos) << log.Errors()[1];
  // This chunk bears no name; the place in the message is the one where the build failed.
  Lua().DoString(R"(Host.Troops.SetFormationInfoS(troops, FEWER))");
  ASSERT_EQ(log.Errors().size(), 3U);
  EXPECT_NE(log.Errors()[2].find("the formation has no row block of category 0; the formation failed to build, at "
                                 "Views/Broken.lua:1"),
            std::string::npos)
      << log.Errors()[2];
}

TEST_F(Formation, AnUnknownUnitIdIsReportedOnceWithTheId) {
  const LogCapture log;
  // Footmen, and an archery block of a unit id that nobody filed.
  const auto with_stranger = [](int count) {
    // The block is appended by hand, with the separators that the info string uses: the unit id 77
    // and its count out of 9.
    return Info({{kFootman, 3, 3}}) + fmt::format("3{}77{}{}{}9{}{}", RecordDelimiter(2), RecordDelimiter(0), count,
                                                  RecordDelimiter(0), RecordDelimiter(1), RecordDelimiter(3));
  };
  Muster(with_stranger(9));
  // The formation starts at level 2, so each of these is a change and brings a rebuild that meets
  // the unknown id again. The last one returns to 3 figures a row, which gives 3 + 3 footmen at
  // the end.
  for (int level : {1, 0, 2}) {
    Zoom(level);
    Settle();
  }
  Muster(with_stranger(1));
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"no template is filed for the unit id 77, so its units are missing: "
                                                   "file one with TroopsDatas:InitPrefab(77, path) before the "
                                                   "formation is built"});
  EXPECT_EQ(Units().size(), 6U) << "the footmen of both";
}

TEST_F(Formation, AMissingSlotTemplateIsOneWarningThatNamesIt) {
  const LogCapture log;
  // Puts a different row template in place of the usual one. The blocks still load, but the slot
  // that they ask for has no file.
  UseContent({{Troops::ROW_PATH, R"({"type": "Template", "components": [{"type": "ObjectPoolItem"},
                                    {"type": "MatrixRow", "m_unit_dummy_prefab": "gone_slot"}]})"}});
  Muster(Army());
  Zoom(1);
  Settle();
  Muster(Army());
  EXPECT_TRUE(Units().empty());
  EXPECT_EQ(log.Errors(), std::vector<std::string>{});
  // The slot was missed in three builds, the two musters and the zoom, and is reported once.
  EXPECT_EQ(log.Count("the content has no "), 1);
  EXPECT_TRUE(
      log.Has("the content has no gone_slot: add a template with a CellClone: the slot that "
              "each unit follows (docs/troops.md lists the assets that troops load by name)"));
}

// A cast of formations that is given random orders. No LogCapture listens, so any error that is
// logged on the way fails the test.
class RandomOrders : public Formation {
 protected:
  // From 0 to limit - 1. The upper end has to be left out, since the result is used as an index.
  static int Below(int limit) { return Engine::Random::Range(0, limit); }
  static Vector3 Somewhere() { return {Engine::Random::Range(-9.0f, 9.0f), 0, Engine::Random::Range(-9.0f, 9.0f)}; }
  // Half of the draws are state 2 outright and the rest are spread over 0 to 5, so state 2 comes
  // up in 7 of 12.
  static Stat AnyState() { return static_cast<Stat>(Below(2) == 0 ? Below(6) : 2); }
  static std::string AnyCounts(Kind type) {
    return Info({{kFootman, Below(5), 4}, {kSinker, Below(5), 4}, {kBowman, Below(7), 6}, {kOgre, Below(3), 2}},
                Below(2) == 0 ? std::vector{kKing} : std::vector{kKing, kQueen}, type);
  }

  // Five of the nine draws are special orders and the other four are plain states.
  void Command(Troops& troops, Kind type) {
    switch (Below(9)) {
      case 0:
        return troops.InitFormation(AnyCounts(type), {});
      case 1:
        // Counts for a formation without blocks are logged as an error, which would fail the test.
        // While there are no blocks, both lookups give the same, and the order is skipped.
        if (type == Kind::BARBARIAN || troops.GetDefendRow(kSiege) != troops.GetDefendRow(kHero)) {
          troops.SetFormationInfo(AnyCounts(type));
        }
        return;
      case 2:
        troops.EnterAttackState();
        // The target may be an empty place, the formation itself or a guardian, which the cast
        // turns into null.
        return troops.SetAttackTarget(m_cast[Below(kCast)].As<Troops>());
      case 3:
        troops.SetHeroLevelUpEffective(Prefab("rage"));
        return troops.TriggerSkill(kKing, Somewhere(), Prefab("shot"), 1);
      case 4:
        return Below(4) == 0 ? troops.Hide() : troops.FadeOut();
      default:
        return troops.SetState(AnyState(), Somewhere(), Somewhere(), 3);
    }
  }

  static void Command(Guardian& guardian) {
    switch (Below(6)) {
      case 0:
        return guardian.InitFormation(AnyCounts(Kind::SHAMAN_GUARDIAN), {});
      case 1:
        return guardian.SetFormationInfo(AnyCounts(Kind::SHAMAN_GUARDIAN));
      case 2:
        guardian.SetCamp(ENUM_FORMATION_CAMP::Enemy);
        return Below(4) == 0 ? guardian.FadeOut() : guardian.TriggerSkill();
      default:
        return guardian.SetState(AnyState(), Somewhere().XZ(), Somewhere().XZ(), 3);
    }
  }

  void Act() {
    const int index = Below(kCast);
    // The place in the cast decides the type, so a later order to the same place always has counts
    // of the type it was built with.
    const auto type = static_cast<Kind>(index % kFormationTypeCount);
    const char* name = type == Kind::BARBARIAN         ? "barbarians"
                       : type == Kind::SHAMAN_GUARDIAN ? "guardian"
                                                       : "formation";
    Ref<FormationBase>& actor = m_cast[index];
    // Whoever is newly taken is built first; only one that was there already gets a random order.
    const bool fresh = !actor;
    if (fresh) actor = Take<FormationBase>(name);
    if (const auto troops = actor.As<Troops>()) {
      fresh ? troops->InitFormation(AnyCounts(type), {}) : Command(*troops, type);
    } else {
      fresh ? actor.As<Guardian>()->InitFormation(AnyCounts(type), {}) : Command(*actor.As<Guardian>());
    }
    // The place is emptied before the instance goes back, so the next order to it takes a new one.
    if (Below(12) == 0) RecycleInstance(std::exchange(actor, nullptr));
    if (Below(25) == 0) Zoom(Below(3));
    // Rarely, what is parked is thrown away in the middle of everything, with loads and deaths
    // still under way.
    if (Below(200) == 0) AssetsUtil::DestroyByJumpScene();
  }

  void Dismiss() {
    // Places that are empty pass null.
    for (Ref<FormationBase>& actor : m_cast) RecycleInstance(std::exchange(actor, nullptr));
    // Gives deaths, effects and loads the time to finish before the pool is emptied.
    StepSeconds(5);
    // A parked guardian that is destroyed parks its extra units in turn.
    for (int round = 0; round < 2; ++round) {
      AssetsUtil::DestroyByJumpScene();
      StepSeconds(3);
    }
  }

  static constexpr int kCast = 8;
  std::array<Ref<FormationBase>, kCast> m_cast;
};

TEST_F(RandomOrders, LeaveNoErrorHandleOrObjectBehind) {
  // Counts every transform under every root, so an object left anywhere in the tree is noticed.
  const auto objects = [] {
    size_t count = 0;
    Engine::Scenes::ForEachRoot([&](Engine::Transform& root) {
      count += root.GetComponents<Engine::Transform>(Engine::Search::AllChildren).size();
      return false;
    });
    return count;
  };
  // Taken after SetUp, so the camera and the managers are part of the baseline.
  const size_t handles_before = AssetsUtil::LiveHandleCount();
  const size_t objects_before = objects();
  size_t most_units = 0;
  // Each seed has to come back to the same baseline. The seed is printed on failure, so that the
  // run can be repeated.
  for (const uint64_t seed : {1, 2, 3}) {
    Engine::Random::Seed(seed);
    for (int order = 0; order < 700; ++order) {
      Act();
      // 0, 1 or 2 frames: with 0 the next order falls into the same frame.
      Step(Below(3));
      if (order % 20 == 0) most_units = std::max(most_units, Units().size());
    }
    Dismiss();
    EXPECT_EQ(AssetsUtil::LiveHandleCount(), handles_before) << seed;
    EXPECT_EQ(objects(), objects_before) << seed;
  }
  // Guards against a test that passes because hardly anything was ever built.
  EXPECT_GT(most_units, 60U);
}

}  // namespace
}  // namespace Troop
