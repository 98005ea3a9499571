/*
 * Animates troop units built from prefab text and checks what they show and shoot. The fixture
 * registers content, loads a unit through the asset pool and keeps the renderer of the one that
 * Soldier made last. Frames advance in two ways: Play calls UpdateAnimation directly, while Step
 * and StepSeconds run engine time, which fades, pauses and projectile loads need. Model sockets
 * and march lines are checked without the fixture. The map view level and the line fade time are
 * static, so a change reaches beyond one object.
 */
#include "content/resources/assets_util.h"
#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "presentation/tween/ballistic_effect.h"
#include "support/content_support.h"
#include "troops/animation/animation_base_3d.h"
#include "troops/animation/animation_hero.h"
#include "troops/animation/animation_robot.h"
#include "troops/lines/march_line.h"
#include "troops/lines/march_line_mgr.h"
#include "troops/sockets/rpg_model_component.h"
#include "troops/units/cell.h"
#include "troops/units/cell_clone.h"
#include "worldmap/lod/level_detail_scaler_manager.h"

namespace Troop {
namespace {

using namespace Engine;
using namespace Testing;
using Client::Effect::BallisticEffect;
using Tolvane::AssetsUtil;
using enum ENMU_SPRITE_STATE;
using Frames = std::vector<std::string>;

/// Three states of five directions of six frames; a sprite is named by those three digits.
std::string Sheets() {
  // The name 104 means state 1, direction 0, frame 4. One picture serves all the sprites, since
  // names alone are compared.
  std::string json;
  for (int state = 0; state < 3; ++state) {
    json += state ? R"(, {"m_direction": [)" : R"({"m_direction": [)";
    for (int direction = 0; direction < 5; ++direction) {
      json += direction ? ", [" : "[";
      for (int frame = 0; frame < 6; ++frame) {
        json += fmt::format(R"({}{{"name": "{}{}{}", "texture": "Assets/Dot.png"}})", frame ? ", " : "", state,
                            direction, frame);
      }
      json += "]";
    }
    json += "]}";
  }
  return json;
}

class UnitAnimation : public testing::Test {
 protected:
  UnitAnimation() {
    UseContent({{"Assets/Arrow.prefab", R"({"type": "Template", "components": [{"type": "BallisticEffect"}]})"},
                {"Assets/Glow.prefab", R"({"type": "Template", "name": "Glow"})"}});
    target->GetTransform().SetPosition({0, 0, 9});
  }

  GameObject& Load(const std::string& components, const std::string& children = "") {
    // The number makes the path new, so a unit isn't served from an earlier one's content. It sits
    // in the folder alone, because the expected warning text relies on the name Unit.
    const std::string path = fmt::format("Assets/Unit{0}/Unit.prefab", ++m_units);
    UseContent({{"Assets/Dot.png", Texture2D().EncodeToPNG()},
                {path, R"({"type": "Template", "children": [)" + children + R"(], "components": [)" + components +
                           R"(, {"type": "ObjectPoolItem"}, {"type": "Cell"}]})"}});
    AssetsUtil::Handle item;
    AssetsUtil::LoadGameObject(0, path, &item);
    GameObject& unit = *item->GetGameObject();
    unit.GetComponent<Cell>()->SetDummy(Make<CellClone>());
    return unit;
  }

  // `fields` is spliced in before the common settings, so a non-empty one must end with a comma. T
  // must match `type`, as the component found is dereferenced at once.
  template <class T = AnimationBase>
  T& Soldier(const std::string& type = "AnimationBase", const std::string& fields = "",
             const std::string& children = "") {
    const GameObject& unit = Load(R"({"type": "SpriteRenderer"}, {"type": ")" + type + "\", " + fields + R"(
        "m_sprite_render": ".", "m_attach_particle_path": "Assets/Arrow.prefab", "m_attach_particle_trigger_state": 2,
        "m_attach_particle_trigger_frame": 3, "m_fire_offset": [[1, 5, 0]],
        "m_fade_out_mat": {"name": "fading"}, "m_normal_mat": {"name": "normal"}, "m_state": [)" +
                                      Sheets() + "]}",
                                  children);
    renderer = unit.GetComponent<SpriteRenderer>();
    if (const auto shooter = unit.GetComponent<IArchery>()) shooter->SetTarget(target);
    return *unit.GetComponent<T>();
  }

  /// What `count` steps show, with the frame clock out of the way.
  Frames Play(AnimationBase& animator, int count) const {
    animator.CancelInvokeSelf();
    Frames shown;
    for (int i = 0; i < count; ++i) {
      animator.UpdateAnimation();
      shown.push_back(renderer->sprite->Name());
    }
    return shown;
  }

  static std::vector<Ref<Component>> Arrows() {
    // Projectiles arrive some frames after they are asked for. Each call therefore moves time on,
    // and pending loads may finish during it.
    Step(kLoadFrames);
    return FindObjectsOfType(TypeOf<BallisticEffect>());
  }

  Ref<WorldMap::LevelDetailScalerManager> scaler = Make<WorldMap::LevelDetailScalerManager>();
  Ref<GameObject> target = GameObject::Create();
  Ref<SpriteRenderer> renderer;
  int m_units = 0;
};

TEST_F(UnitAnimation, HeadingsPickOneOfFiveSheetsAndTheMirror) {
  const struct {
    float heading;
    int full;
    char sheet;
    bool mirrored;
  } cases[] = {{22.4f, 0, '0', false}, {22.5f, 1, '1', true}, {200, 4, '4', false},
               {230, 5, '3', false},   {250, 6, '2', false},  {337.5f, 0, '0', false}};
  AnimationBase& soldier = Soldier();
  for (const auto& [heading, full, sheet, mirrored] : cases) {
    soldier.SetDirection(heading, false);
    EXPECT_EQ(soldier.CurFullDirection(), full) << heading;
    EXPECT_EQ(Play(soldier, 1)[0][1], sheet) << heading;
    EXPECT_EQ(renderer->flipX, mirrored) << heading;
  }
  // A huge negative heading must still end up on a valid sheet. BUILD has no sheet here and must
  // throw without changing the state, so the next frame comes from state 0.
  soldier.SetDirection(-1e30f, true);
  EXPECT_THROW(soldier.SetState(BUILD, true), Error);
  EXPECT_EQ(Play(soldier, 1)[0][0], '0');
}

TEST_F(UnitAnimation, ClockStepsSeveralFramesInALongTickAndWrapsEvenWithoutALoop) {
  AnimationBase& soldier = Soldier();
  soldier.SetState(MOVE, 3, false);
  EXPECT_EQ(Play(soldier, 3), (Frames{"104", "105", "105"}));

  soldier.SetState(FIGHT, 0, false);
  soldier.InvokeRepeatingSelf(0.33f, 0.1f);
  Step();
  EXPECT_EQ(soldier.ElapseFrame(), 3);
  EXPECT_EQ(renderer->sprite->Name(), "203");
  // Four frames on from 3 pass the last one, 5. The sheet then starts over at 200; carrying the
  // surplus on would show 201.
  soldier.InvokeRepeatingSelf(0.43f, 0.1f);
  Step();
  EXPECT_EQ(renderer->sprite->Name(), "200");
  EXPECT_EQ(AllocationsIn([] { Step(20); }), 0);
}

TEST_F(UnitAnimation, AttackPhaseShowsItsWindowAndACrowdPadsAttacksWithIdleFrames) {
  AnimationBase& soldier = Soldier();
  soldier.GetComponent<Cell>()->isAttackState = true;
  soldier.SetState(MOVE, 0, true);
  // While the cell attacks, frames 2 to 4 of the walk come from the fight sheet. The frame number
  // runs on underneath, so the walk resumes at 105.
  EXPECT_EQ(Play(soldier, 6), (Frames{"101", "202", "203", "204", "105", "100"}));

  soldier.GetComponent<Cell>()->isAttackState = false;
  scaler->SynSquresNumInScreen(21, 20);
  soldier.SetState(FIGHT, 0, false);
  int pause = 0;
  int longest = 0;
  // The longest run of idle frames is what counts, so shorter pauses are fine. 600 frames leave
  // room for the longest, 7, to turn up.
  for (const std::string& frame : Play(soldier, 600)) {
    pause = frame[0] == '0' ? pause + 1 : 0;
    longest = std::max(longest, pause);
  }
  EXPECT_EQ(longest, 7);
  EXPECT_FALSE(soldier.Fadeout());
}

TEST_F(UnitAnimation, ClonesShareTheirSheetsUntilOneChangesThem) {
  AnimationBase& first = Soldier();
  AnimationBase& second = *Instantiate(first.GetGameObject())->GetComponent<AnimationBase>();
  Play(first, 1);
  // One holder is the renderer, the other the sheet list that both animators use. A list copied
  // with the clone would add a third.
  EXPECT_EQ(renderer->sprite.use_count(), 2);
  second.SetUpdateRate(MOVE, 0.5f);
  EXPECT_EQ(second.GetUpdateRate(MOVE), 0.5f);
  EXPECT_EQ(first.GetUpdateRate(MOVE), 0.1f);
}

TEST_F(UnitAnimation, FadeTurnsAroundAndGoesOnAfterADeactivation) {
  AnimationBase& soldier = Soldier();
  soldier.FadeIn();
  Step(9);
  EXPECT_TRUE(soldier.Fadeout());
  Step(2);
  // Fading out starts from the alpha that the unfinished fade in has reached, not from 1, which
  // would make the unit flash.
  EXPECT_NEAR(renderer->color.a, 0.4f, 0.06f);

  // Steps don't move the fade of an inactive object, but the request is kept. The normal material
  // returns once the fade is complete.
  soldier.GetGameObject().SetActive(false);
  soldier.FadeIn();
  Step(30);
  soldier.GetGameObject().SetActive(true);
  EXPECT_EQ(renderer->SharedMaterial()->Name(), "fading");
  Step(20);
  EXPECT_EQ(renderer->color.a, 1);
  EXPECT_EQ(renderer->SharedMaterial()->Name(), "normal");
}

TEST_F(UnitAnimation, ArcherShootsTwicePerLoopAndGivesBackWhatOutlivesItsTarget) {
  AnimationBase& archer = Soldier("AnimationArchery");
  archer.SetState(FIGHT, 0, true);
  Play(archer, 6);
  ASSERT_EQ(Arrows().size(), 2);
  EXPECT_TRUE(Near(Arrows()[0].As<BallisticEffect>()->pointS, {1, 0, 0}));
  EXPECT_TRUE(Near(Arrows()[0].As<BallisticEffect>()->pointE, {0, 0, 9}));

  // At level 4 the loop shoots nothing. At level 3 it does, but the target is destroyed before the
  // arrows have loaded, so the count stays 2. Calling Arrows in between would let the loads
  // finish. The level is static and has to go back to 3.
  AnimationBase::curMapViewLevel = 4;
  Play(archer, 6);
  AnimationBase::curMapViewLevel = 3;
  Play(archer, 6);
  DestroyImmediate(target);
  EXPECT_EQ(Arrows().size(), 2);
}

TEST_F(UnitAnimation, HeroPlaysItsSegmentsAndOnlyTheLatestFocusEffect) {
  auto& hero = Soldier<AnimationHero>("AnimationHero", R"("m_skillAniParam": [[2, 0, 2], [-1, 0, 1]],
      "m_skillFocoEffectName": "Assets/Glow.prefab", "m_skillFocoDelayTime": 500,)");
  hero.SetState(MOVE, 0, true);
  hero.StartSkillAni({});
  // The first segment plays frames 0 to 2 of state 2. The second has -1 for its state and leaves
  // 202 standing, after which the MOVE sheet goes on.
  EXPECT_EQ(Play(hero, 8), (Frames{"200", "201", "202", "202", "202", "202", "202", "101"}));
  // The first start's delay would be over within these 20 steps and the next 25. No glow by then
  // means that the second start has cancelled it.
  Step(20);
  hero.StartSkillAni({});
  Step(25);
  EXPECT_FALSE(GameObject::Find("Glow(Clone)"));
  Step(10 + kLoadFrames);
  EXPECT_TRUE(GameObject::Find("Glow(Clone)"));
}

TEST_F(UnitAnimation, RobotShootsFromItsAirshipAfterEachPauseAndSwitchesItsExhaust) {
  auto& robot = Soldier<AnimationRobot>(
      "AnimationRobot",
      R"("shootRateMax": 1, "airship": "Ship", "moveEffect": "Smoke", "moveEffectOffset": [[0, 0, 0], [7, 0, 0]],)",
      R"({"name": "Ship", "position": [0, 6, 0]}, {"name": "Smoke"})");
  const Transform& smoke = *robot.GetTransform().Find("Smoke");
  robot.SetState(MOVE, true);
  robot.SetDirection(45, false);
  EXPECT_EQ(smoke.LocalPosition().x, 7);
  StepSeconds(2);
  EXPECT_TRUE(Arrows().empty());

  robot.SetState(FIGHT, true);
  EXPECT_FALSE(smoke.GetGameObject().ActiveSelf());
  StepSeconds(1.5);
  ASSERT_EQ(Arrows().size(), 2);
  // The muzzle is taken from the airship's current height, not from the authored 6, and shots
  // start 2 below it.
  const float muzzle = robot.GetTransform().Find("Ship")->Position().y - 2;
  EXPECT_TRUE(Near(Arrows()[0].As<BallisticEffect>()->pointS, {0, muzzle, 0}));
  EXPECT_EQ(Arrows()[0]->GetTransform().Parent()->Name(), "Ship");

  AssetsUtil::RecycleGameObject(&robot.GetGameObject());
  EXPECT_EQ(AssetsUtil::LiveHandleCount(), 0) << "its shots go back with it";
}

TEST_F(UnitAnimation, AUnitWithoutAProjectileIsNoErrorAndAShooterWithoutOneIsToldOnce) {
  const LogCapture log;
  for (const char* type : {"AnimationBase", "AnimationBase", "AnimationArchery", "AnimationArchery"}) {
    // Soldier would name the arrow prefab, so these units are loaded without it. The plain
    // animators stay silent, and both archers together give one warning.
    Load(R"({"type": "SpriteRenderer"}, {"type": ")" + std::string(type) +
         R"(", "m_sprite_render": ".", "m_state": [)" + Sheets() + "]}");
  }
  auto& robot = Soldier<AnimationRobot>("AnimationRobot");
  robot.PlayShotEffect({}, "", 1);
  robot.PlayShotEffect({}, "", 1);
  Step(kLoadFrames);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{});
  std::vector<std::string> warnings;
  for (const auto& entry : log.entries) {
    if (entry.type == LogType::Warning) warnings.push_back(entry.message);
  }
  EXPECT_EQ(warnings, (std::vector<std::string>{
                          "Unit没有配置攻击特效: Unit shoots nothing until its animator names a projectile template in "
                          "m_attach_particle_path",
                          "the content has no Assets/Arts/Effect/Prefabs/combat_2008_2.prefab: add the projectile that "
                          "an airship's skill shot fires when its script names none (docs/troops.md lists the assets "
                          "that troops load by name)"}));
}

TEST_F(UnitAnimation, ModelShootsAtItsTargetDiesIntoThePoolAndObeysAgain) {
  GameObject& unit =
      Load(R"({"type": "RPGModelComponent"}, {"type": "Animator", "runtimeAnimatorController": {"parameters": [
      ["isRun"], ["idlerandow"], ["attack1"], ["attack2"], ["attack3"], ["Dead1"], ["Dead2"], ["Fire"]]}},
      {"type": "AnimationBase3D", "m_modelEffect": ".", "m_attach_particle_path": "Assets/Arrow.prefab"})",
           R"({"name": "BulletRoot", "position": [0, 2, 0]}, {"name": "FX_Body"})");
  AnimationBase3D& model = *unit.GetComponent<AnimationBase3D>();
  const Animator& animator = *unit.GetComponent<Animator>();
  model.SetTarget(target);
  model.SetState(ENMU_SQUARE_STAT::FIGHT);
  StepSeconds(1.3);
  EXPECT_FALSE(animator.GetBool("Fire"));
  StepSeconds(0.3);
  ASSERT_EQ(Arrows().size(), 1);
  EXPECT_TRUE(Near(Arrows()[0].As<BallisticEffect>()->pointS, {0, 2, 0}));
  EXPECT_TRUE(Near(Arrows()[0].As<BallisticEffect>()->pointE, {0, 0, 9}));

  model.SetState(ENMU_SQUARE_STAT::MOVE);
  // Despawning must also forget the state, or the same MOVE could pass for no change when the unit
  // is used again.
  model.OnDespawn();
  EXPECT_FALSE(animator.GetBool("isRun"));
  model.SetState(ENMU_SQUARE_STAT::MOVE);
  EXPECT_TRUE(animator.GetBool("isRun"));
  Input::Submit({InputEvent::Kind::KeyDown, static_cast<int>(KeyCode::Q)});
  Step();
  EXPECT_TRUE(animator.GetBool("isRun")) << "keys act only in debug mode";

  model.SetState(ENMU_SQUARE_STAT::DEAD);
  StepSeconds(1.9);
  // One of two death poses is chosen, hence the inequality instead of a fixed name. The unit is
  // switched off between 1.9 and 2.1 seconds after it dies.
  EXPECT_TRUE(unit.ActiveSelf() && animator.GetBool("Dead1") != animator.GetBool("Dead2"));
  StepSeconds(0.2);
  EXPECT_FALSE(unit.ActiveSelf());
}

// The order of these calls matters. FX_Root first points at Head, as authored. Asking for Head
// returns null but binds the sockets anew by name, so FX_Root then finds the child of that name.
// FX_Head is one level deeper, under Head, and stays unbound.
TEST(ModelSockets, AMissBindsEverySocketFromTheDirectChildren) {
  auto& model = *Spawn(R"({"type": "Template", "components": [{"type": "RPGModelComponent", "FX_Root": "Head"}],
      "children": [{"name": "Head", "children": [{"name": "FX_Head"}]}, {"name": "FX_Root"}]})")
                     ->GetComponent<RPGModelComponent>();
  EXPECT_EQ(model.GetByName("FX_Root")->Name(), "Head");
  EXPECT_FALSE(model.GetByName("Head"));
  EXPECT_EQ(model.GetByName("FX_Root")->Name(), "FX_Root");
  EXPECT_EQ(model.Head->Name(), "Head");
  EXPECT_FALSE(model.GetByName("FX_Head"));
}

TEST(MarchLines, AreShapedFadedAndRecycled) {
  UseContent({{"Assets/Line.prefab",
               R"({"type": "Template", "components": [{"type": "LineRenderer"}, {"type": "MarchLine"}]})"},
              {"Assets/Other.prefab", R"({"type": "Template"})"}});
  GameObject::Create("TroopLine_root", GameObject::Create("SceneObject")->GetTransform());
  MarchLineMgr& lines = *MarchLineMgr::Instance();
  const auto line = lines.CreateTroopLine("Assets/Line.prefab");
  const LineRenderer& drawn = *line->GetComponent<LineRenderer>();
  EXPECT_EQ(line->GetTransform().Parent()->Name(), "TroopLine_root");

  // An extra point goes 2.5 before the end, at 10 - 2.5 = 7.5. On a line just 2.5 long it would
  // fall on the start, so two points remain.
  lines.SetTroopLinePath(line, {{}, {2.5f, 0, 0}});
  EXPECT_EQ(drawn.positions.size(), 2);
  lines.SetTroopLinePath(line, {{}, {10, 0, 0}});
  EXPECT_EQ(drawn.positions, (std::vector<Vector3>{{}, {7.5f, 0, 0}, {10, 0, 0}}));

  lines.SetTroopLineColor(line, 0, 1, 0, 1);
  line->Fade(true);
  Step(16);
  EXPECT_NEAR(drawn.endColor.a, 0.5f, 1e-3f);
  // A fade time of 0 has to finish within one step, with no division by it.
  MarchLine::s_fade_time = 0;
  line->Fade(false);
  Step();
  EXPECT_EQ(drawn.startColor, (Color{0, 1, 0, 1}));

  // This prefab has no MarchLine, so creation fails. The handle count of 0 below shows that its
  // object is given back as well.
  EXPECT_THROW(lines.CreateTroopLine("Assets/Other.prefab"), Error);
  lines.Clear();
  EXPECT_EQ(AssetsUtil::LiveHandleCount(), 0);
}

}  // namespace
}  // namespace Troop
