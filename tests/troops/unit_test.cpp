// Single units on their slots, and the formations whose slots are authored.
#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text_mesh.h"
#include "troops/animation/animation_base.h"
#include "troops/debug/troops_debug_helper.h"
#include "troops/formation_fixture.h"
#include "troops/guardian/guardian.h"
#include "troops/guardian/guardian_formation_map.h"
#include "troops/units/cell_no_tex.h"
#include "troops/units/cell_shadow_lod1.h"
#include "worldmap/lod/level_detail_scaler_manager.h"

namespace Troop {
namespace {

using namespace Testing;
using Engine::Ref;
using Engine::Vector3;

Vector3 At(const Engine::Component& component) { return component.GetTransform().Position(); }

// The path may lead through several levels, as "Den/beast" does. It has to exist below the owner,
// because the result is dereferenced without a check.
Engine::Transform& Part(const Engine::Component& owner, std::string_view path) {
  return *owner.GetTransform().Find(path);
}

// Seats a single unit on a slot of its own, without a formation around it. Tests then steer the
// unit by moving or turning the slot, which is how a formation leads its units.
class Unit : public FormationTest {
 protected:
  // A second call replaces m_slot, after which Chase moves the new unit's slot and no longer the
  // first one's. The unit is bound before it gets its order, so it starts at rest on a slot it
  // already knows.
  Cell& Seat(std::string_view name = "footman") {
    m_slot = Make<CellClone>();
    Cell& unit = *Take<Cell>(name);
    m_slot->Bind(unit);
    unit.SetSpriteLoigicalState(ENMU_SPRITE_STATE::IDLE);
    unit.Order(MoveState::STATIC);
    return unit;
  }

  // The goal is given to the slot and not to the unit, which follows its slot once it has the
  // CHASE order. The mode is set first so that the order already finds the right way of turning.
  void Chase(Cell& unit, Vector3 goal, bool isMoveAtk = false) const {
    unit.SetChaseMode(isMoveAtk ? Cell::CHASE_MODE::ROTATE_SPRITE : Cell::CHASE_MODE::ORIGIN_SPRITE);
    unit.Order(MoveState::CHASE, isMoveAtk);
    m_slot->GetTransform().SetPosition(goal);
  }

  // The slot of the unit seated last. Some tests destroy its object on purpose, so it may refer to
  // something that is gone.
  Ref<CellClone> m_slot;
};

TEST_F(Unit, ChasesStraightTurnsToItsSlotsFacingAndRests) {
  Cell& unit = Seat();
  // The chase ends up faster than this speed: the slot is 3 away and is reached in about a second,
  // so 15 frames of a sixtieth give 3 / 4 = 0.75, where a speed of 2 would give 0.5.
  unit.SetMoveSpeed(2);
  Chase(unit, {3, 0, 0});
  m_slot->GetTransform().SetForward({0, 0, -1});
  Step(15);
  EXPECT_TRUE(Near(At(unit), {0.75f, 0, 0}));
  // Directions are steps of 45 degrees: a quarter turn is direction 2, and the half turn to the
  // slot's facing ends at 4.
  EXPECT_EQ(unit.sprite()->CurDirection(), 2) << "a quarter turn in a quarter of a second";
  EXPECT_EQ(unit.sprite()->CurState(), ENMU_SPRITE_STATE::MOVE);
  // Together with the first 15 this makes 62 frames, the one second of the chase and two frames to
  // come to rest.
  Step(47);
  EXPECT_EQ(unit.MoveState(), MoveState::STATIC);
  EXPECT_EQ(unit.sprite()->CurFullDirection(), 4);
  EXPECT_EQ(unit.sprite()->CurState(), ENMU_SPRITE_STATE::IDLE);

  // From x 3 to x 23 is a distance of 20, again covered in about a second, hence the chase speed
  // of 20.
  Chase(unit, {23, 0, 0});
  Step(62);
  EXPECT_EQ(unit.MoveState(), MoveState::STATIC);
  EXPECT_NEAR(unit.ChaseSpeed(), 20, 1e-3f);

  // Once unbound, the unit ignores both the chase order and the slot's move back to the origin,
  // and stays at x 23.
  unit.Order(MoveState::UNBOUND);
  Chase(unit, {});
  Step(5);
  EXPECT_TRUE(Near(At(unit), {23, 0, 0}));
}

// A unit skips the check while no transform has turned, so a turn after quiet frames must still be undone.
TEST_F(Unit, ASpriteFacesTheCameraWhateverTurnsItOrItsSlot) {
  // A quaternion and its negative are the same rotation, so the size of the dot product is
  // compared with 1 and its sign is dropped.
  Cell& unit = Seat();
  const auto faces_camera = [&] {
    return std::abs(Dot(unit.GetTransform().Rotation(), Engine::Quaternion::Euler({45, 0, 0}))) > 1 - 1e-5f;
  };
  Step(3);
  EXPECT_TRUE(faces_camera());
  // Turning the slot carries the unit along at once, so the check fails until the next frame puts
  // the sprite right.
  m_slot->GetTransform().SetEulerAngles({0, 120, 0});
  EXPECT_FALSE(faces_camera());
  Step();
  EXPECT_TRUE(faces_camera());
  Step(3);
  unit.GetTransform().SetLocalEulerAngles({0, 30, 10});
  Step();
  EXPECT_TRUE(faces_camera());

  // Its slot joins a turned branch, and then that branch's new root turns.
  Engine::Transform& turned = Engine::GameObject::Create("turned")->GetTransform();
  // The branch is turned before the quiet frames. When the slot joins it later without keeping its
  // world pose, the unit's facing changes though no transform was itself given a new rotation in
  // that frame.
  turned.SetEulerAngles({0, 60, 0});
  Step(3);
  m_slot->GetTransform().SetParent(turned, false);
  Step();
  EXPECT_TRUE(faces_camera());
  Step(3);
  // Here the turn happens above the slot, at a root the unit did not have when it was seated.
  turned.SetEulerAngles({0, 90, 0});
  EXPECT_FALSE(faces_camera());
  Step();
  EXPECT_TRUE(faces_camera());
}

TEST_F(Unit, InAMoveAttackItTurnsSlowlyAndKeepsWalkingUntilSettled) {
  for (const char* name : {"footman", "ogre"}) {
    Cell& unit = Seat(name);
    unit.SetMoveSpeedForce(3);
    Chase(unit, {1, 0, 6}, true);
    m_slot->GetTransform().SetForward({1, 0, 0});
    // Six frames at speed 3 cover 0.3. A straight line to (1, 0, 6) would already be at x 0.05,
    // but the unit has barely turned from its first facing and stands at x 0.006.
    Step(6);
    EXPECT_TRUE(Near(At(unit), {0.006f, 0, 0.3f})) << name;
    // Three seconds at speed 3 are enough for 9 units, more than the distance of about 6.1. The
    // unit arrives and still counts as chasing, because this mode does not come to rest by itself.
    StepSeconds(3);
    EXPECT_TRUE(Near(At(unit), {1, 0, 6})) << name;
    EXPECT_EQ(unit.MoveState(), MoveState::CHASE);
    // NUMBER is the order that settles a move attack: the state read back is STATIC.
    unit.Order(MoveState::NUMBER);
    EXPECT_EQ(unit.MoveState(), MoveState::STATIC);
  }
}

TEST_F(Unit, AOneShotAnimationIsNotInterrupted) {
  Cell& unit = Seat();
  unit.PlaySpriteAniOnce(ENMU_SPRITE_STATE::FIGHT);
  Chase(unit, {5, 0, 0});
  // The chase order came right after the one-shot began, yet 22 frames later the fight still
  // plays. By frame 26 it has run out.
  Step(22);
  EXPECT_EQ(unit.sprite()->CurState(), ENMU_SPRITE_STATE::FIGHT);
  Step(4);
  EXPECT_EQ(unit.sprite()->CurState(), ENMU_SPRITE_STATE::IDLE);
}

TEST_F(Unit, FallsWhereItDiedEvenInTheMiddleOfAChase) {
  Cell& unit = Seat("sinker");
  Chase(unit, {5, 0, 0});
  unit.Die();
  // The slot goes while the unit is still falling. The unit is read afterwards, so Die must have
  // made it independent of the slot.
  DestroyImmediate(&m_slot->GetGameObject());
  Step(18);
  // The depth follows a circular ease-in at its halfway point: 1 - sqrt(1 - 0.5 * 0.5) is about
  // 0.134, and of a fall of 4 units that makes 0.54.
  EXPECT_TRUE(Near(At(unit), {0, -4 * (1 - std::sqrt(0.75f)), 0}, 0.1f));
  EXPECT_EQ(unit.sprite()->CurState(), ENMU_SPRITE_STATE::RUN);
  EXPECT_TRUE(unit.GetTransform().Find("puff(Clone)"));
  Step(20);
  EXPECT_EQ(Showing("sinker") + Showing("puff"), 0);
}

TEST_F(Unit, ALostSlotIsReportedOncePerProcess) {
  const LogCapture log;
  for (int i = 0; i < 2; ++i) {
    // Both units are called footman(Clone) and so share one report key; the second loss adds no
    // error. A test that loses a footman's slot earlier in the same process could use the report
    // up.
    Chase(Seat(), {5, 0, 0});
    DestroyImmediate(&m_slot->GetGameObject());
  }
  Step(3);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{R"j({"MSG_ID":"CSError_Track_Record_KEY","RecodeKey":)j"
                                                   R"j("ChaseModeOriginSpriteDir11_footman(Clone)"})j"});
}

TEST_F(Unit, CarriesOneLevelUpEffectAndGivesItBack) {
  Cell& unit = Seat();
  // Setting the effect twice before anything has settled must still show a single one.
  unit.SetLevelupEffect(Prefab("smoke"));
  unit.SetLevelupEffect(Prefab("smoke"));
  Settle();
  EXPECT_EQ(Showing("smoke"), 1);
  RecycleInstance(unit);
  // The two children left are the footman's own shadows, Full and Simple. A third would be an
  // effect that went back to the pool with its unit.
  EXPECT_EQ(unit.GetTransform().ChildCount(), 2);
}

TEST_F(Unit, ShadowsFollowTheLevelAndTheCrowd) {
  Cell& unit = Seat();
  // Steps one frame before looking, since the shadows are switched during a frame and not by the
  // calls that change level or crowd.
  const auto shadows = [&] {
    Step();
    return std::pair(Part(unit, "Full").GetGameObject().ActiveSelf(),
                     Part(unit, "Simple").GetGameObject().ActiveSelf());
  };
  Zoom(0);
  EXPECT_EQ(shadows(), std::pair(true, false));
  // The second number acts as a limit: 21 squares against 20 hide the shadow, while exactly 20
  // still allow it. Level 0 then shows the full shadow and level 1 the simple one.
  WorldMap::LevelDetailScalerManager::instance->SynSquresNumInScreen(21, 20);
  EXPECT_EQ(shadows(), std::pair(false, false));
  Zoom(1);
  EXPECT_EQ(shadows(), std::pair(false, false));
  WorldMap::LevelDetailScalerManager::instance->SynSquresNumInScreen(20, 20);
  EXPECT_EQ(shadows(), std::pair(false, true));
}

TEST_F(Unit, AShadowsFadeTurnsAroundAndSurvivesDeactivation) {
  Engine::GameObject& object = Part(Seat(), "Simple").GetGameObject();
  CellShadowLod1& shadow = *object.GetComponent<CellShadowLod1>();
  // A reference into the renderer's color, so every later check reads the current alpha.
  const float& alpha = object.GetComponent<Engine::SpriteRenderer>()->color.a;
  // An inactive shadow refuses to fade out, but it accepts a fade-in, which waits at alpha 0 until
  // the object is active.
  object.SetActive(false);
  EXPECT_FALSE(shadow.Fadeout());
  shadow.FadeIn();
  EXPECT_EQ(alpha, 0);
  object.SetActive(true);
  Step(9);
  EXPECT_TRUE(shadow.Fadeout());
  // Nine frames in and two frames out leave about 0.4, so the fade turns around from the alpha it
  // had reached and does not jump to full first.
  Step(2);
  EXPECT_NEAR(alpha, 0.4f, 0.01f);
  // Switching the object off and on must not halt the fade-out, or the shadow would stay half
  // visible.
  object.SetActive(false);
  object.SetActive(true);
  Step(10);
  EXPECT_EQ(alpha, 0);
  EXPECT_EQ(shadow.m_fade_state, ENUM_FADE_STATE::NONE);
}

class Barbarians : public FormationTest {
 protected:
  // The maximum stays at 100, so `left` can be read as a percentage of the horde.
  static std::string Horde(int left, const std::vector<int>& heroes = {kKing}) {
    return Info({{kFootman, left, 100}}, heroes, Kind::BARBARIAN);
  }
};

TEST_F(Barbarians, EachSoldierIsThreeWhenNear) {
  const auto horde = Muster(Horde(100), "barbarians");
  // Four footmen and the king. Near, each footman becomes three while the king stays single: 4 * 3
  // + 1 = 13.
  EXPECT_EQ(Units().size(), 5U);
  Zoom(1);
  Settle();
  EXPECT_EQ(Units().size(), 13U);
  // The row's own slots are at x 0 and x 2, as the far level shows below. The first soldier stands
  // 0.25452 off the slot at x 2 on both axes, the third 0.18 in front of the slot at x 0.
  const auto places = Places(*horde->GetDefendRow(1));
  EXPECT_TRUE(Near(places[0], {1.74548f, 0, 0.25452f}));
  EXPECT_TRUE(Near(places[2], {0, 0, 0.18f}));
  Zoom(2);
  Settle();
  EXPECT_EQ(Showing("unit_dummy"), 0);
  EXPECT_EQ(Places(*horde->GetDefendRow(1)), (std::vector<Vector3>{{}, {2, 0, 0}}));
}

TEST_F(Barbarians, TheNextRowStepsUpAndAReusedCampStartsAfresh) {
  const auto horde = Muster(Horde(100, {kKing, kQueen}), "barbarians");
  // With 51 of 100 left the rear row keeps its place at z -1, and at 50 it steps up to z 1. The
  // second report of 50 must not move it a second time.
  horde->SetFormationInfo(Horde(51));
  EXPECT_EQ(Part(*horde, "Rear").LocalPosition().z, -1);
  horde->SetFormationInfo(Horde(50));
  horde->SetFormationInfo(Horde(50));
  EXPECT_EQ(Part(*horde, "Rear").LocalPosition().z, 1);
  EXPECT_EQ(Places(*horde->GetDefendRow(2)), (std::vector<Vector3>{{-0.3f, 0, 0}, {2.65f, 0, 0}}));
  horde->SetFormationInfo(Horde(0));
  EXPECT_EQ(Part(*horde, "Heroes").LocalPosition().z, 1) << "the falling no longer count";

  // The recycled camp comes back as the same object, so anything the losses or the second hero
  // changed would show up in the new one.
  RecycleInstance(horde);
  ASSERT_EQ(Muster(Horde(100), "barbarians"), horde);
  EXPECT_EQ(Showing("king"), 1);
  EXPECT_EQ(Part(*horde, "Rear").LocalPosition().z, -1);

  const LogCapture log;
  Muster(Horde(100, {kKing, kKing, kKing}), "barbarians");
  EXPECT_TRUE(log.Has("barbarians(Clone)     Message:"));
  EXPECT_EQ(Showing("footman"), 4);
}

TEST_F(Barbarians, StayHiddenThroughARebuildAndShowAgainWhenReused) {
  // Hidden units still exist and are counted by Units(), so visibility is read from the world
  // scale, which is zero for a hidden one.
  const auto visible = [] {
    return std::ranges::count_if(Units(), [](const auto& unit) { return unit->GetTransform().LossyScale().x > 0; });
  };
  const auto horde = Muster(Horde(100), "barbarians");
  horde->Hide();
  // The zoom rebuilds the units from 5 to 13 while the camp is hidden, and the new ones have to be
  // hidden like the old.
  Zoom(1);
  Settle();
  EXPECT_EQ(visible(), 0);
  RecycleInstance(horde);
  ASSERT_EQ(Muster(Horde(100), "barbarians"), horde);
  EXPECT_EQ(visible(), 13);
}

// The guardian's slots are authored in its prefab as named parts such as A, C, Seat and Den, so
// these tests look units up by part and not by row.
class Guardians : public FormationTest {
 protected:
  static std::string Circle(int left = 10) { return Info({{kFootman, left, 10}}, {kKing}, Kind::SHAMAN_GUARDIAN); }
  // Settles before returning, so that tests find the units in their slots. The guardian comes from
  // the pool, and a summons after a recycle can return the same one.
  static Guardian& Summon() {
    Guardian& guardian = *Take<Guardian>("guardian");
    guardian.InitFormation(Circle(), {0, 1, 0});
    Settle();
    return guardian;
  }
};

TEST_F(Guardians, FillTheirSlotsOnceAndKeepTheirLayoutWhenTheyTurn) {
  Guardian& guardian = Summon();
  // A formation without troops is refused with an exception, and the guardian must still accept
  // valid orders afterwards.
  EXPECT_THROW(guardian.InitFormation(Info({}), {}), Engine::Error);
  guardian.InitFormation(Circle(), {0, 1, 0});
  guardian.InitFormation(Circle(), {0, 1, 0});
  Settle();
  EXPECT_EQ(Units().size(), 4U);
  EXPECT_EQ(Showing("smoke"), 1);
  EXPECT_EQ(UnitsOf(Part(guardian, "A"))[0]->GetComponent<Engine::SpriteRenderer>()->color.g, 1);
  EXPECT_TRUE(Near(At(*UnitsOf(Part(guardian, "Seat"))[0]), {0, 2, 0}));

  // The goal (30, 40) is 50 from the origin, so the guardian faces (0.6, 0, 0.8). Slot A lies 5
  // ahead of it, which adds (3, 0, 4) to the guardian's place.
  guardian.SetState(Stat::MOVE, {}, {30, 40}, 10);
  StepSeconds(7);
  EXPECT_EQ(At(guardian), (Vector3{30, 0, 40}));
  EXPECT_TRUE(Near(At(*UnitsOf(Part(guardian, "A"))[0]), {33, 0, 44}));
  EXPECT_TRUE(Near(Part(guardian, "A").Forward(), {0.6f, 0, 0.8f}));
  EXPECT_TRUE(Near(Part(guardian, "Den/beast").Forward(), {0.6f, 0, 0.8f}));

  // Falling to 3 of 10 costs one of the two infantry units, and a later report of 10 does not
  // bring it back.
  guardian.SetFormationInfo(Circle(3));
  guardian.SetFormationInfo(Circle(10));
  EXPECT_EQ(Showing("footman"), 0);
  EXPECT_EQ(guardian.GetComponent<GuardianFormationMap>()->UnitNumByCategory(kInfantry), 1);
}

TEST_F(Guardians, AndBarbariansLoseNobodyOfACategoryWithoutAMaximum) {
  // Both the number left and the maximum are 0, so there is no share to work out losses from. The
  // guardian keeps its 2 and the camp its 4 soldiers.
  const std::vector<Troop::TroopsCell> none{{kFootman, 0, 0}};
  Guardian& guardian = Summon();
  guardian.SetFormationInfo(Info(none, {kKing}, Kind::SHAMAN_GUARDIAN));
  EXPECT_EQ(guardian.GetComponent<GuardianFormationMap>()->UnitNumByCategory(kInfantry), 2);

  const auto horde = Muster(Info({{kFootman, 100, 100}}, {kKing}, Kind::BARBARIAN), "barbarians");
  horde->SetFormationInfo(Info(none, {kKing}, Kind::BARBARIAN));
  EXPECT_EQ(Showing("footman") + Showing("sinker"), 2 + 4);
}

TEST_F(Guardians, ExtraUnitsComeOncePerSlotAndLeaveWithADeadGuardian) {
  Guardian& guardian = Summon();
  GuardianFormationMap& map = *guardian.GetComponent<GuardianFormationMap>();
  // Going to level 1 and back passes the point where extra units are added more than once, yet the
  // 4 units grow just to 7.
  for (const int level : {0, 1, 0}) map.UpdateLod(level, Stat::IDLE, ENMU_SPRITE_STATE::IDLE);
  Settle();
  EXPECT_EQ(Units().size(), 7U);
  // The slot lies along (0.6, 0, 0.8) at a distance of 4.3.
  EXPECT_TRUE(Near(At(*map.Slots()[3]), {2.58f, 0, 3.44f}));
  EXPECT_TRUE(Near(At(*map.Slots()[4]), {}));

  // Death takes four of the seven units away at once, without a frame in between. Recycling
  // returns the rest, but the beast is a part of the guardian and has to stay.
  guardian.SetState(Stat::DEAD, {}, {}, 1);
  EXPECT_EQ(Units().size(), 3U);
  RecycleInstance(guardian);
  EXPECT_EQ(Units().size(), 0U);
  EXPECT_TRUE(guardian.GetTransform().Find("Den/beast"));
}

TEST_F(Guardians, ShowRoundsOfHitsInFrontWhileTheyFight) {
  Guardian& guardian = Summon();
  guardian.SetCamp(ENUM_FORMATION_CAMP::Enemy);
  guardian.SetRadius(2);
  guardian.SetState(Stat::FIGHT, {}, {1, 0}, 1);
  StepSeconds(0.5);
  EXPECT_EQ(Showing("puff"), 0);
  StepSeconds(1);
  const int hits = Showing("puff");
  // The size of a round may vary, so a range is accepted. With radius 2 and a fight along x, the
  // hits appear at x 3, outside the guardian's circle.
  EXPECT_TRUE(hits >= 3 && hits <= 5) << hits;
  EXPECT_TRUE(Near(Engine::GameObject::Find("puff(Clone)")->GetTransform().Position(), {3, 0, 0}));
  // Three seconds let the hits already showing run out; a new round starting after the fight would
  // be seen here.
  guardian.SetState(Stat::IDLE, {}, {}, 1);
  StepSeconds(3);
  EXPECT_EQ(Showing("puff"), 0);
}

TEST_F(Guardians, TheBeastTurnsAtItsOwnPaceAndShowsOneSkillParticle) {
  Guardian& guardian = Summon();
  CellNoTex& beast = guardian.GetComponent<GuardianFormationMap>()->Special();
  beast.Order(MoveState::CHASE);
  // The Den jumps to its new place and facing, while the beast needs time to follow: after one
  // second it has turned 90 of the 100 degrees, read as 270, and the seat has come 1 of the 5
  // units.
  Part(guardian, "Den").SetEulerAngles({0, -100, 0});
  Part(guardian, "Den").SetPosition({5, 0, 0});
  guardian.TriggerSkill();
  Step(60);
  EXPECT_NEAR(beast.GetTransform().EulerAngles().y, 270, 0.1f);
  EXPECT_TRUE(Near(Part(guardian, "Seat").Position(), {1, 2, 0}));

  // The message comes twice, but the saddle carries one particle, which is gone again after the
  // recycle.
  beast.GetGameObject().SendMessage("TriggerSkillEffect");
  beast.GetGameObject().SendMessage("TriggerSkillEffect");
  Settle();
  EXPECT_EQ(Part(beast, "Saddle").ChildCount(), 1);
  RecycleInstance(guardian);
  EXPECT_EQ(Part(beast, "Saddle").ChildCount(), 0);
}

TEST_F(Guardians, TheBeastWalksLiesDownAtTheFadeOutAndStandsUpWhenReused) {
  Guardian& guardian = Summon();
  const auto clips = Part(guardian, "Den/beast").GetComponent<Engine::Animation>();
  const Engine::Transform& saddle = Part(*clips, "Saddle");
  guardian.SetState(Stat::MOVE, {}, {9, 0}, 1);
  EXPECT_TRUE(clips->IsPlaying("beast_move"));
  guardian.SetState(Stat::DEAD, {}, {}, 1);
  // Death alone does not start the clip; the beast lies down when the fade-out begins.
  EXPECT_FALSE(clips->IsPlaying("beast_die"));
  guardian.FadeOut();
  StepSeconds(1.1);
  EXPECT_EQ(saddle.LocalPosition().y, 0);

  RecycleInstance(guardian);
  ASSERT_EQ(&Summon(), &guardian);
  // The clip left the saddle at height 0, so the pose must be put back to 2 on reuse. Stopping the
  // clip would not be enough.
  EXPECT_EQ(saddle.LocalPosition().y, 2);
  EXPECT_FALSE(clips->IsPlaying());
}

TEST_F(Guardians, RemapGivesEachUnitTheNearestSlot) {
  Guardian& guardian = Summon();
  const auto first = UnitsOf(Part(guardian, "A"))[0];
  const auto last = UnitsOf(Part(guardian, "C"))[0];
  // The first unit is moved to where slot C is and the last to slot A, so the nearest slot is now
  // the other one's. Both ends of the link are checked, from unit to slot and from slot to unit.
  first->GetTransform().SetPosition({-2, 0, 0});
  last->GetTransform().SetPosition({3, 0, 4});
  guardian.GetComponent<GuardianFormationMap>()->Remap();
  EXPECT_EQ(first->Dummy()->Name(), "C");
  EXPECT_EQ(Part(guardian, "A").GetComponent<CellClone>()->m_unit, Ref<CellBase>(last));
}

TEST(TroopsDebugHelper, WritesTheOrderAndHidesAnArrowOfNoLength) {
  // The fields name child objects. Three texts share Place and two arrows share Way, as the test
  // reads just State, Drift and Way.
  const auto root = Spawn(R"({"type": "Template", "components": [{"type": "TroopsDebugHelper", "m_state": "State",
    "m_FCP": "Place", "m_NCP": "Place", "m_NFTP": "Place", "m_CNCDirArrow": "Drift", "m_CNTDirArrow": "Way",
    "m_CNTNDirArrow": "Way"}], "children": [{"name": "State", "components": [{"type": "Engine.TextMesh"}]},
    {"name": "Place", "components": [{"type": "Engine.TextMesh"}]}, {"name": "Drift"}, {"name": "Way"}]})");
  const TroopsDebugHelper& helper = *root->GetComponent<TroopsDebugHelper>();
  // The first two points are equal, which leaves Drift without a length and hides it. From (1, 1)
  // to (4, 1) is (3, 0), so Way points along x.
  helper.UpdateDebugData(2, {1, 1}, {1, 1}, {4, 1});
  EXPECT_EQ(Part(helper, "State").GetComponent<Engine::TextMesh>()->text, "Fight");
  EXPECT_FALSE(Part(helper, "Drift").GetGameObject().ActiveSelf());
  EXPECT_TRUE(Near(Part(helper, "Way").Up(), {1, 0, 0}));
}

}  // namespace
}  // namespace Troop
