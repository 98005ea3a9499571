// The close-up battle: its mode, the player's character, the fighting units and the trigger volumes.
#include "citylife/battle/entity_host.h"
#include "citylife/battle/entity_slg_fight.h"
#include "citylife/battle/rpg_controller.h"
#include "citylife/battle/rpg_host_controller.h"
#include "citylife/checkpoints/timeline_checkpoint.h"
#include "engine/animation/animator.h"
#include "engine/application/application.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/pipeline.h"
#include "engine/rigs/character_camera.h"
#include "engine/ui/graphic.h"
#include "framework/events/event_center.h"
#include "support/game_support.h"
#include "support/input_support.h"

namespace CityLife {
namespace {

using namespace Testing;
using Engine::Animator;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;
using RPG::EmAniState;

// One state is enough, because the tests read the parameters that the code under test sets and
// never look at a pose.
constexpr const char* kController = R"({"type": "AnimatorController", "layers": [{"states": [{"name": "any"}]}],
    "parameters": [{"name": "turnID"}, {"name": "idlerandow"}, {"name": "SpeedRotate"}, {"name": "isIdleTurn"},
      {"name": "isIdle"}, {"name": "iswalk"}, {"name": "isrun"}, {"name": "isfree"}, {"name": "attack1"},
      {"name": "Fire"}, {"name": "Dead1"}]})";

// The ground box is 1 high and centred at -0.5, so its top lies at y = 0, where the hero stands.
// Hero starts inactive and has no position of its own; it gets one when it replaces Demo.
constexpr const char* kScene = R"({"type": "Template",
    "components": [{"type": "RPGController", "DemoCharacter": "Demo", "HostContainer": "Hero", "CharacterCamera": "Eye"},
      {"type": "Engine.BoxCollider", "size": [200, 1, 200], "center": [0, -0.5, 0]}],
    "children": [
      {"name": "Demo", "position": [0, 0, 2]},
      {"name": "Eye", "tag": "MainCamera", "components": [{"type": "Engine.Camera"}, {"type": "Engine.CharacterCamera"}]},
      {"name": "Hero", "active": false, "components": [{"type": "Engine.CharacterBody"}, {"type": "Engine.InputAxes"},
         {"type": "RpgHostController", "host": "Hero/Graphics", "MovementAxes": "Hero"}],
       "children": [{"name": "Graphics", "components": [{"type": "Animator", "runtimeAnimatorController": "Assets/hero.json"}]}]}]})";

class Battle : public testing::Test {
 protected:
  Battle() {
    Engine::Log::SetFilter(Engine::LogType::Warning);
    // The flag is a request that the mode takes up in a later frame and then clears. The steps let
    // the swap finish, so every test starts with the hero active at (0, 0, 2).
    mode.isActiviteHostContainer = true;
    Step(3);
  }

  RPG::EntityHost& Entity() const { return *control.entityHost; }
  // Sets the axes directly, without beginning a hold. Within a hold it changes how far the stick
  // is pushed.
  void Push(Vector2 stick) const { control.MovementAxes->value = stick; }
  void Hold(Vector2 stick, double seconds) const {
    Push(stick);
    control.SetJosyBegin();
    StepSeconds(seconds);
  }
  void Release() const {
    Push({});
    control.SetJosyEnd();
    Step(2);
  }

  /// A trigger volume two units deep across the hero's way, with that component and those children.
  GameObject& Volume(float z, const std::string& component, const std::string& children = "") {
    // Doubled braces are fmt's escapes for single ones. The x scale of 4 makes the box 8 wide, and
    // it reaches from z - 1 to z + 1: a volume at 5 covers 4 to 6.
    return *Spawn(fmt::format(R"({{"type": "Template", "name": "Gate", "position": [0, 1, {}], "scale": [4, 1, 1],
        "components": [{{"type": "Engine.BoxCollider", "isTrigger": true, "size": [2, 2, 2]}}, {}], "children": [{}]}})",
                              z, component, children),
                  &store);
  }

  // The order of these members matters: Spawn reads the store, and each reference below is reached
  // through an earlier one.
  MemoryStore store{{{"Assets/hero.json", kController}}};
  RPGController& mode = *Spawn(kScene, &store)->GetComponent<RPGController>();
  RpgHostController& control = *mode.HostContainer;
  Engine::Transform& hero = control.GetTransform();
  Animator& animator = *control.host->GetComponent<Animator>();
};

TEST_F(Battle, TheModeSwitchesFrameRatePipelineAndRenderFeature) {
  Spawn(R"({"type": "Template", "components": [{"type": "QualitySettingData", "m_UIShowHero": {"type": "PipelineAsset"},
      "m_2DHight": {"type": "PipelineAsset", "shadowDistance": 2}, "m_3DHight": {"type": "PipelineAsset", "shadowDistance": 3}}]})");
  // The shadow distance tells which pipeline is in force: 2 for m_2DHight, 3 for m_3DHight.
  const auto setting = [] {
    return std::pair(Engine::Application::TargetFrameRate(), Engine::Graphics::Pipeline()->shadowDistance);
  };
  mode.ExitRPG();
  EXPECT_EQ(setting(), std::pair(60, 2.0f));
  // Neither mode sets 45 by itself, so finding it again after ExitRPG shows that EnterRPG
  // remembered the rate it replaced.
  Engine::Application::SetTargetFrameRate(45);
  mode.EnterRPG();
  EXPECT_EQ(setting(), std::pair(30, 3.0f));
  mode.ExitRPG();
  EXPECT_EQ(setting(), std::pair(45, 2.0f));

  std::string heard;
  for (const std::string name : {"Enable", "Disable"}) {
    // The name is captured by value because the loop's string is gone before the event comes.
    // Joining the names checks the order and the number of events at once.
    Zubo::EventSystem::EventCenter::AddEventListener("UltimateAbilityRenderFeature." + name,
                                                     Engine::Callback<void()>([&heard, name] { heard += name; }));
  }
  mode.SetRenderFeatureEnable(true);
  mode.DisableRenderFeature();
  EXPECT_EQ(heard, "EnableDisable");
}

TEST_F(Battle, TheHeroTakesTheStandInsPlaceWithTheCameraBehind) {
  EXPECT_FALSE(mode.isActiviteHostContainer || mode.DemoCharacter->GetGameObject().ActiveSelf());
  EXPECT_TRUE(Near(hero.Position(), {0, 0, 2}, 0.02f));
  EXPECT_NEAR(Distance(mode.CharacterCamera->Position(), hero.Position()), 8, 0.01f);
  EXPECT_TRUE(animator.GetBool("isIdle"));
}

TEST_F(Battle, AHoldWalksOrRunsAlongTheCamerasHeading) {
  // With the camera turned by 90 degrees, pushing the stick forward must lead along +x instead of
  // +z.
  mode.CharacterCamera->GetComponent<Engine::CharacterCamera>()->yaw = 90;
  Step();
  // After 0.19 s the hold still counts as a tap and moves nothing; with 0.3 s more, 0.49 s in all,
  // the hero walks.
  Hold({0, 0.35f}, 0.19);
  EXPECT_TRUE(Near(hero.Position(), {0, 0, 2}, 0.02f)) << "still a tap";
  StepSeconds(0.3);
  EXPECT_TRUE(animator.GetBool("iswalk") && Entity().moveSpeed == 3);

  Push({0, 0.8f});
  Step();
  EXPECT_FLOAT_EQ(Entity().moveSpeed, 3.4f);
  // The first frame raised the speed from 3 to 3.4. Four more such gains of 0.4 reach 5, so the
  // second measured next is run at full speed and covers 5 units.
  Step(4);
  const Vector3 start = hero.Position();
  StepSeconds(1);
  EXPECT_TRUE(Near(hero.Position() - start, {5, 0, 0}, 0.02f));
  EXPECT_TRUE(animator.GetBool("isrun") && !animator.GetBool("iswalk"));

  // A slight push ends the running animation but neither the movement nor its speed of 5; going
  // idle takes the release.
  Push({0, 0.1f});
  Step(2);
  EXPECT_TRUE(Entity().currEmAniState == EmAniState::Move && Entity().moveSpeed == 5 && !animator.GetBool("isrun"));
  Release();
  EXPECT_TRUE(animator.GetBool("isIdle"));
}

TEST_F(Battle, KeysAloneTurnTheHeroOnTheSpot) {
  // No hold is begun here, so the key changes the heading and leaves the position alone.
  Engine::Input::Submit({Engine::InputEvent::Kind::KeyDown, static_cast<int>(Engine::KeyCode::D)});
  StepSeconds(1);
  EXPECT_TRUE(animator.GetBool("isIdleTurn"));
  EXPECT_TRUE(Near(hero.Forward(), Vector3::Right(), 0.02f));
  EXPECT_TRUE(Near(hero.Position(), {0, 0, 2}, 0.02f));
}

TEST_F(Battle, TheRemainingTurnChoosesTheAnimationAndItsSpeed) {
  struct Case {
    bool moving;
    float degrees;
    int id;
    float speed;
  };
  // The angles sit on both sides of each limit. On the spot, up to 20 degrees needs no turn
  // animation, up to 120 picks 1 or 2 by direction, and beyond that 3 or 4 at double speed. On the
  // move the only limit is 90.
  for (const auto& [moving, degrees, id, speed] : {Case{false, 120, 1, 0.08f},
                                                   {false, -21, 2, 0.08f},
                                                   {false, 121, 3, 0.16f},
                                                   {false, -121, 4, 0.16f},
                                                   {false, -20, 0, 0.08f},
                                                   {true, 90, 0, 5},
                                                   {true, 91, 3, 0.16f},
                                                   {true, -91, 4, 0.16f}}) {
    // Going idle first keeps the state left by one case from affecting the next.
    Entity().Idle();
    Entity().targeteulerY = degrees;
    moving ? Entity().Move() : Entity().IdleTurn();
    Entity().Update();
    EXPECT_EQ(std::pair(animator.GetInteger("turnID"), Entity().rotateSpeed), std::pair(id, speed)) << degrees;
  }

  for (const auto& [foot, value] : {std::pair("L", 1.0f), {"", -1}}) {
    animator.GetGameObject().SendMessage("fnisfree", foot);
    EXPECT_EQ(animator.GetFloat("isfree"), value);
  }
}

TEST_F(Battle, AFighterActsOnItsFlagsAndFiresThreeRealSecondsAfterItsAttack) {
  // Both flags are set in the template, so the fighter finds an attack and its death waiting at
  // once.
  const auto spawn = [&] {
    return Spawn(
               R"({"type": "Template", "components": [{"type": "Animator", "runtimeAnimatorController": "Assets/hero.json"},
        {"type": "RPG.EntitySLGFight", "isInit": true, "attack": true, "dead": true}]})",
               &store)
        ->GetComponent<RPG::EntitySLGFight>();
  };
  const auto fighter = spawn();
  const auto doomed = spawn();
  const Animator& parameters = *fighter->GetComponent<Animator>();
  // With the scale at 0 the game's clock stands still, so only a wait in real time can get past
  // three seconds: 2.9 and 0.2 make 3.1.
  Engine::Time::SetScale(0);
  StepSeconds(2.9);
  EXPECT_TRUE(parameters.GetBool("attack1") && parameters.GetBool("Dead1") && !fighter->attack);
  EXPECT_EQ(fighter->currEmAniState, EmAniState::Dead);
  // This fighter goes while its shot is still pending, so the wait must cope with an owner that no
  // longer exists.
  DestroyImmediate(doomed);
  StepSeconds(0.2);
  EXPECT_TRUE(parameters.GetBool("Fire"));
}

TEST_F(Battle, VolumesReachTheScriptsOnEveryPassOrOnlyOnce) {
  // The script notes the type of the id as well, because actId is the number 12 here but must
  // arrive as a string.
  StartGame(R"(
    function RPGTriggerEnterEvent(id) note("in", id, type(id)) end
    function RPGTriggerExitEvent(id) note("out", id) end
    RPGBattleTriggerEvent = note)");
  EXPECT_EQ(Volume(5, R"({"type": "RPG.BoxCheckpoint", "actId": 12})").Layer(), 4);
  // The script is given the object's name, so it has to be set before the hero gets there.
  Volume(10, R"({"type": "RPG.BattleCheckPoint"})").SetName("Ambush");
  Hold({0, 1}, 2.5);
  EXPECT_EQ(Notes(), "in 12 string, out 12, Ambush");
  // The way back crosses both volumes again. The first reports once more, the second stays silent.
  // Notes hands over only what came since the last call, so the earlier entries are not repeated.
  Hold({0, -1}, 3);
  EXPECT_EQ(Notes(), "in 12 string, out 12");
}

TEST_F(Battle, AnAirWallStopsTheHeroAndShowsWhere) {
  // The trigger covers z from 5 to 7 and the solid box only 5.5 to 6.5, so the hero enters the
  // trigger before the wall stops him at 5.
  const GameObject& wall = Volume(
      6, R"({"type": "RPG.AirWall", "TriggerEffect": "Spark"}, {"type": "Engine.BoxCollider", "size": [2, 2, 1]})",
      R"({"name": "Spark"})");
  const Engine::Transform& spark = *wall.GetTransform().Find("Spark");
  // The wall is stretched by 4 along x, and the effect is shrunk by that factor on all three axes.
  EXPECT_EQ(spark.LocalScale(), Vector3::One() / 4);
  EXPECT_FALSE(spark.GetGameObject().ActiveSelf());

  Hold({0, 1}, 2);
  EXPECT_TRUE(Near(hero.Position(), {0, 0, 5}, 0.05f));
  EXPECT_TRUE(spark.GetGameObject().ActiveSelf());
  EXPECT_TRUE(Near(spark.Position(), {0, 1, 6}, 0.15f));
  Hold({0, -1}, 1);
  EXPECT_FALSE(spark.GetGameObject().ActiveSelf());
}

TEST_F(Battle, APlatformCarriesABodyThatHadNoParent) {
  // The scene's root is the hero's parent until now; without one, only the platform can carry him.
  hero.SetParent(nullptr);
  LogCapture log;
  // The volume appears around the hero, who stands at z = 2, so he enters it without walking. The
  // path "." names the volume itself as what carries him.
  Engine::Transform& platform = Volume(2, R"({"type": "RPG.MoveCheckpoint", "trans": "."})").GetTransform();
  platform.SetName("Raft");
  Step(3);
  EXPECT_TRUE(log.Has("OnTriggerEnter  && Raft "));
  // The hero's own controls are idle, so he can reach x = 1 only by moving along with the
  // platform.
  platform.Translate({1, 0, 0});
  Step(3);
  EXPECT_TRUE(Near(hero.Position(), {1, 0, 2}, 0.05f));
}

TEST_F(Battle, ACutsceneStandsInForTheActorAndEndsEvenThoughItsVolumeIsOff) {
  const auto point = Volume(2, R"({"type": "RPG.TimelineCheckpoint", "timeLineDruation": 1, "taskDesc": "Board"})")
                         .GetComponent<RPG::TimelineCheckpoint>();
  const auto cutscene = GameObject::Create();
  cutscene->SetActive(false);
  point->timeLineTrans = cutscene->GetTransform();
  point->text = Make<Engine::Text>();
  // Some other object is the actor at first, so the hero standing in the volume must start
  // nothing.
  point->actor = point->nextPoint = GameObject::Create()->GetTransform();
  point->nextPoint->SetPosition({30, 0, 30});
  Step(3);
  EXPECT_TRUE(!cutscene->ActiveSelf() && point->text->text.empty()) << "the hero is not its actor";

  // Switching the volume off and on makes the hero enter it anew, now as the actor.
  point->GetGameObject().SetActive(false);
  Step(3);
  point->actor = hero;
  point->train = Make<Animator>();
  point->GetGameObject().SetActive(true);
  Step(3);
  EXPECT_TRUE(cutscene->ActiveSelf() && !animator.GetGameObject().ActiveSelf() && !point->GetGameObject().ActiveSelf());
  EXPECT_TRUE(point->text->text == "Board" && point->train->speed == 0.2f);
  // The volume has switched itself off, yet its cutscene of 1 s must still end, so the wait may
  // not depend on that object being active. Afterwards the hero is back in view and stands at
  // nextPoint.
  StepSeconds(1.1);
  EXPECT_TRUE(!cutscene->ActiveSelf() && animator.GetGameObject().ActiveSelf());
  EXPECT_TRUE(Near(hero.Position(), {30, 0, 30}, 0.05f));
}

TEST(UnitInspector, ReportsAttributesByNameAsNumbers) {
  // The first change is reported before a callback is set and must pass without an error. Every
  // value arrives as a float: 70 as 70.0, true as 1.0, and frozen, which was never set, as -1.0.
  // The buff list is the engine's own and counts from 0, unlike a Lua table.
  RunLua(R"(
    local unit = Host.Engine.GameObject("unit"):AddComponent(typeof(Host.DebugUnitAttrInspector))
    unit:OnShieldChange()
    local heard = {}
    unit:SetAttributeChangeCallBack(function(name, value) heard[#heard + 1] = name .. "=" .. value end)
    unit.hpCur, unit.speed, unit.dizzy = 70, 1.5, true
    unit:OnCurHPChange() unit:OnSpeedChange() unit:OnDizzyChange() unit:OnFrozenChange()
    assert(table.concat(heard, " ") == "hpCur=70.0 speed=1.5 dizzy=1.0 frozen=-1.0")
    local buff = Host.DebugUnitAttrInspector.BuffInfo()
    buff.buffId = "haste"
    unit.buffList:Add(buff)
    assert(unit.buffList[0].buffId == "haste" and unit.mGameObejct.name == "unit"))");
}

}  // namespace
}  // namespace CityLife
