// The effect toolkit, and the small components of sprites and particles.
#include <gmock/gmock.h>

#include "engine/animation/playable_director.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "presentation/ambient/flip_book.h"
#include "presentation/sprites/mask_sprite_old.h"
#include "presentation/toolkit/lua_helper.h"
#include "support/content_support.h"
#include "support/game_support.h"
#include "support/test_support.h"

namespace Presentation {
namespace {

using testing::ElementsAre;
using namespace Testing;

// Fixture that gives its tests two objects in a Lua state, effect at the origin and target ten
// units along x, so a flight's expected place can be read from its arguments.
class Toolkit : public testing::Test {
 protected:
  // These names are Lua globals on purpose: a local would be gone when its RunLua chunk ends,
  // while the tests go on using them in later chunks. Near accepts a distance below 0.01, and Load
  // uses select(2, ...) to skip the first result of LoadGameObject and take the handle.
  void SetUp() override {
    RunLua(R"(
      E, Helper = Host.Engine, Host.LuaHelper
      effect, target = E.GameObject("effect"), E.GameObject("target")
      target.transform.position = {10, 0, 0}
      function Near(a, b) return E.Vector3.Distance(a, b) < 0.01 end
      function Load(path) return select(2, Host.Tolvane.AssetsUtil.LoadGameObject(1, path)):GetGameObject() end)");
  }
};

TEST(ToolkitPaths, ArcAboveTheStraightLine) {
  EXPECT_TRUE(Near(LuaHelper::Parabola({0, 1, 0}, {4, 1, 0}, 2, 0.5f), {2, 3, 0}));
  // Past the end only the straight part is clamped. At 1.5 x stays at 4, but the arc goes on below
  // the line: 4 * 2 * 1.5 * (1 - 1.5) = -6, and 1 - 6 = -5. The Bezier curve two lines down stays
  // on its end point instead.
  EXPECT_TRUE(Near(LuaHelper::Parabola({0, 1, 0}, {4, 1, 0}, 2, 1.5f), {4, -5, 0}));
  EXPECT_TRUE(Near(LuaHelper::Bezier({0, 1, 0}, {4, 5, 0}, 2, 0.5f), {2, 3, 0}));
  EXPECT_TRUE(Near(LuaHelper::Bezier({0, 1, 0}, {4, 5, 0}, 2, 1.5f), {4, 5, 0}));
}

TEST_F(Toolkit, FlightsEndAtTheirAim) {
  // Each pair holds a helper call and the place where it must end. The number after the target
  // lifts the aim for the liner and ping-pong flights, but for the parabola it only shapes the
  // arc, so that one lands at height 0. The first tween ends at 8 and not 7 because its callback
  // moves the finished object one further.
  const std::pair<const char*, const char*> flights[] = {
      {"SetBallisticEffectTarget(effect, target)", "{10, 1, 0}"},
      {"SetEffectLinerToTarget(effect, target, 2, 0.2, false)", "{10, 2, 0}"},
      {"SetEffectPingpongToTarget(effect, target, 3, 0.2)", "{10, 3, 0}"},
      {"SetEffectParabolaToTarget(effect, target, 4, 0.2, false)", "{10, 0, 0}"},
      {"SetEffectBezierToPostion(effect, {1, 2, 3}, 4, 0.2)", "{1, 2, 3}"},
      {"TweenObjFromTo(effect, {9, 9, 9}, {7, 0, 0}, 0.2, function(done) done.transform:Translate({1, 0, 0}, 0) end)",
       "{8, 0, 0}"},
      {"TweenObjFromTo(effect.transform, {9, 9, 9}, {6, 0, 0}, 0.2)", "{6, 0, 0}"},
  };
  for (const auto& [flight, aim] : flights) {
    // Going back to the origin first keeps the end of one flight from passing as the result of the
    // next. The half second that follows leaves room beyond the 0.2 seconds of the timed flights.
    RunLua(fmt::format("Helper.SetPositionXYZ(effect, 0, 0, 0); Helper.{}", flight));
    StepSeconds(0.5);
    RunLua(fmt::format("assert(Near(effect.transform.position, {}), '{}')", aim, flight));
  }
}

// The last argument picks the clock. With timeScale at 0 the flight given true covers half its
// one-second way, from 0 to 5, while the one given false does not move.
TEST_F(Toolkit, AFlightKeepsItsClockAndEndsWithItsEffect) {
  RunLua(R"(E.Time.timeScale = 0
            Helper.SetEffectLinerToTarget(effect, target, 0, 1, true)
            Helper.SetEffectParabolaToTarget(target, effect, 1, 1, false))");
  StepSeconds(0.5);
  // Target flies in one flight and is the aim of the other, so destroying it here takes away both
  // roles while they are under way.
  RunLua(R"(assert(Near(effect.transform.position, {5, 0, 0}) and Near(target.transform.position, {10, 0, 0}))
            E.Time.timeScale = 1
            E.Object.Destroy(target))");
  StepSeconds(1);
  // A destroyed object and a plain string both read as position 0 instead of raising an error.
  RunLua("assert(Helper.GetPositionXYZ(target) == 0 and Helper.GetPositionXYZ('nothing') == 0)");
  RunLua("Helper.DisableObjctPoolAutoDespawn(E.Mesh())");
}

TEST_F(Toolkit, ChangesWholeTrees) {
  UseSampleContent();
  // SetGoLayers passes over the inactive child and SetLayerRecursively reaches it. After the mesh
  // exchange the twin's bones must lie under the twin itself, since bones left in the knight's
  // tree would make it follow the wrong skeleton. Skin, knight and twin are globals because the
  // next chunk needs them.
  RunLua(R"(
    local hidden = E.GameObject("hidden", effect.transform)
    hidden:SetActive(false)
    Helper.SetGoLayers(effect, 3)
    assert(effect.layer == 3 and hidden.layer == 0)
    Helper.SetLayerRecursively(effect, 4)
    assert(hidden.layer == 4)

    function Skin(model) return model:GetComponentInChildren(typeof(E.SkinnedMeshRenderer)) end
    knight, twin = Load("knight.prefab"), Load("knight.prefab")
    Skin(twin).sharedMesh = E.Mesh()
    local mesh = Skin(knight).sharedMesh
    Helper.ExchangeModelMesh(knight, Skin(knight), twin, Skin(twin))
    assert(Skin(twin).sharedMesh == mesh and Skin(twin).bones[1]:IsChildOf(twin.transform))
    Helper.FindChild(twin.transform, "Hips").name = "Pelvis")");
  // The rename above leaves the twin with a bone name that the knight lacks. The exchange must
  // then report that bone once and leave the knight's mesh as it was.
  const LogCapture log;
  RunLua(R"(local mesh = Skin(knight).sharedMesh
            Helper.ExchangeModelMesh(knight, Skin(knight), twin, Skin(twin))
            assert(Skin(knight).sharedMesh == mesh))");
  EXPECT_THAT(log.Errors(), ElementsAre("ExchangeModelMesh fail because bone not exist, name: Pelvis"));
}

TEST_F(Toolkit, ReachesCameras) {
  // The tag matters because WorldToViewPoint is given no camera. The camera looks along positive
  // z, so depth 5 is in view and -5 is behind it. The lower left viewport corner comes back as (0,
  // stage height) because stage coordinates grow downwards. SetFreeLookTarget must raise an error
  // for an object that carries just a VirtualCamera.
  RunLua(R"(
    effect.tag = "MainCamera"
    local camera, rig = effect:AddComponent(typeof(E.Camera)), target:AddComponent(typeof(E.VirtualCamera))
    assert(Helper.Is3DPointInsideCameraView(camera, {0, 0, 5}) and not Helper.Is3DPointInsideCameraView(camera, {0, 0, -5}))
    local corner = Helper.WorldToViewPoint(camera:ViewportToWorldPoint({0, 0, 5}))
    assert(E.Vector2.Distance(corner, {0, E.Toolkit.Stage.root.height}) < 0.01)
    Helper.SetCameraParam(target.transform, 20, 1)
    assert(rig.lens.fieldOfView == 20 and not pcall(Helper.SetFreeLookTarget, target.transform)))");
}

TEST_F(Toolkit, ChangesOnlyTheActiveRenderersOwnMaterials) {
  UseSampleContent();
  // Both parts start on one shared material. The active part gets a copy that holds the values of
  // both helper calls, so the second call must keep what the first wrote. The inactive part stays
  // on the shared material, which must not change, or other users of it would change too.
  RunLua(R"(
    local _, item = Host.Tolvane.AssetsUtil.LoadResourceItem(1, "Assets/Arts/Gorge/figure.mat", typeof(E.Material))
    local shared, parts = item:GetMaterial(), {}
    for i = 1, 2 do
      parts[i] = E.GameObject("part", effect.transform):AddComponent(typeof(E.MeshRenderer))
      parts[i].sharedMaterial = shared
    end
    parts[2].gameObject:SetActive(false)
    Helper.SetLightMaterial(effect, false, 1, 0, 0, 1, 7, 9)
    Helper.SetCharacterEnableKeyword(effect, "FROZEN")
    local own = parts[1].sharedMaterial
    assert(own:GetFloat("_Rim2Power") == 0 and own:GetFloat("_RimWidth") == 9 and own:IsKeywordEnabled("FROZEN"))
    assert(parts[2].sharedMaterial == shared and shared:GetFloat("_RimWidth") ~= 9))");
}

TEST_F(Toolkit, RebindsATimelineAndHearsItStop) {
  const auto director = Spawn(R"({"type": "Template", "children": [{"name": "Gate"}], "components": [
    {"type": "PlayableDirector", "playableAsset": {"tracks": [
      {"type": "ControlTrack", "name": "at_Gate", "clips": [["", 0, 1]]},
      {"type": "ControlTrack", "name": "Gate"}, {"type": "ControlTrack", "name": "Hero"}]}}]})")
                            ->GetComponent<Engine::PlayableDirector>();
  // The table binds tracks by their names, and the key Nobody, which matches no track, is ignored.
  // The transform version takes tracks that begin with the prefix and looks up the rest of the
  // name, so at_Gate finds the child Gate. Count has to be the same function value in both rounds,
  // or the second round could not remove it; one stop is heard out of two.
  RunLua(R"(
    local show, stops = E.GameObject.Find("Gate").transform.parent.gameObject, 0
    local director = show:GetComponent(typeof(E.PlayableDirector))
    Helper.TimelineDynamicBind(director, {Hero = effect, Nobody = target})
    Helper.TimelineDynamicBindTransform(director, show.transform, "at_")
    local function Count() stops = stops + 1 end
    for _, listen in ipairs({true, false}) do
      Helper.ListenTimelineStopped(show, Count, listen)
      director:Play(); director:Stop()
    end
    assert(stops == 1))");
  EXPECT_EQ(director->GetBinding("Hero")->Name(), "effect");
  EXPECT_EQ(director->GetBinding("at_Gate")->Name(), "Gate");
  EXPECT_NE(director->GetBinding("Gate"), director->GetBinding("at_Gate"));
}

TEST(ToolkitLog, TakesAnyValueAtItsLevel) {
  StartGame();
  const LogCapture log;
  Game().DoString(R"(
    local Log = Host.LuaHelper.LogForLua
    Log(-1, "told"); Log(3, nil); Log(4, 12); Log(5, Host.Engine.Vector2(1, 2)))");
  // The entries are indexed below, so a wrong count has to end the test here.
  ASSERT_EQ(log.entries.size(), 4);
  EXPECT_EQ(log.entries[1].type, Engine::LogType::Warning);
  EXPECT_THAT(log.Errors(), ElementsAre("12", "(1.00, 2.00)"));
}

TEST(FlipBook, CyclesPausesAndStops) {
  const auto object = Spawn(R"({"type": "Template", "components": [{"type": "SpriteRenderer"},
    {"type": "TextureSheetAnimationSimple", "m_isNeat": true, "m_update_rate": 0.1}]})");
  const auto book = object->GetComponent<FlipBook>();
  // A reference to the renderer's field, so each later comparison reads the sprite shown at that
  // moment.
  const auto& shown = object->GetComponent<Engine::SpriteRenderer>()->sprite;
  {
    // Two frames with an empty sprite list give one error, not one for each frame.
    const LogCapture log;
    Step(2);
    EXPECT_EQ(log.Errors().size(), 1) << "it has no sprites yet, and goes on";
  }
  for (int i = 0; i < 3; ++i) book->m_cur_sprite.push_back(std::make_shared<Engine::Sprite>());
  // At 0.1 seconds for each sprite, 0.2 seconds lead from sprite 0 to sprite 2. Disabling the book
  // freezes it there, and once enabled it wraps past the end through 0 to 1. Stop shows sprite 0
  // and keeps it.
  StepSeconds(0.2);
  EXPECT_EQ(shown, book->m_cur_sprite[2]);
  book->SetEnabled(false);
  StepSeconds(0.1);
  EXPECT_EQ(shown, book->m_cur_sprite[2]);
  book->SetEnabled(true);
  StepSeconds(0.15);
  EXPECT_EQ(shown, book->m_cur_sprite[1]);
  book->Stop();
  StepSeconds(0.1);
  EXPECT_EQ(shown, book->m_cur_sprite[0]);
}

TEST(EffectComponents, FitTheScreenAndScroll) {
  Engine::Screen::SetSize(800, 600);
  const auto object = Spawn(R"({"type": "Template",
    "components": [{"type": "EffectAdapter"}, {"type": "MeshRenderer"}, {"type": "Client.UVAnimation"}],
    "children": [{"name": "sparks", "active": false, "scale": [2, 2, 2], "components": [{"type": "ParticleSystem"}]}]})");
  StepSeconds(1);
  // The scale of 2 shrinks by 0.75 to 1.5, although the child is inactive.
  EXPECT_NEAR(object->GetTransform().GetChild(0).LocalScale().x, 1.5f, 0.01f);
  const auto material = object->GetComponent<Engine::Renderer>()->SharedMaterial();
  EXPECT_TRUE(Near(material->GetTextureOffset("_MainTex"), {0, 0.5f}));
  EXPECT_TRUE(Near(material->GetTextureScale("_MainTex"), {1.0f / 24, 1}));
}

TEST(EffectComponents, RestartATrailOfParticlesWhereItReappears) {
  // With playOnAwake off, emission can only come from the component beside the system. Particles
  // emitted in the frame of the reappearance are dropped, yet the system goes on emitting.
  const auto object = Spawn(R"({"type": "Template",
    "components": [{"type": "ParticleSystem", "playOnAwake": false}, {"type": "TrailsClear"}]})");
  const auto system = object->GetComponent<Engine::ParticleSystem>();
  Step();
  object->SetActive(false);
  object->SetActive(true);
  system->Emit(50);
  Step();
  EXPECT_EQ(system->ParticleCount(), 0);
  EXPECT_TRUE(system->IsEmitting());
}

TEST(MaskSpriteOld, SharesOneMaterialForEachMask) {
  std::vector<Engine::Ref<Engine::SpriteRenderer>> renderers;
  // The two round textures are separate objects with equal names, so the shared material shows
  // that masks are matched by name and not by texture object.
  for (const char* name : {"round", "round", "square"}) {
    const auto texture = std::make_shared<Engine::Texture2D>();
    texture->SetName(name);
    renderers.push_back(Make<Engine::SpriteRenderer>());
    renderers.back()->GetGameObject().AddComponent<MaskSpriteOld>()->m_mask_sprite =
        Engine::Sprite::Create(texture, {0, 0, 1, 1});
  }
  Step();
  EXPECT_EQ(renderers[0]->SharedMaterial(), renderers[1]->SharedMaterial());
  EXPECT_EQ(renderers[2]->SharedMaterial()->GetTexture("_Mask")->Name(), "square");
}

TEST(SpriteUI, OrdersAndMasksItsTree) {
  Spawn(R"({"type": "Template", "components": [{"type": "SpriteUI"}], "children": [
    {"name": "sprite", "components": [{"type": "SpriteRenderer"}],
     "children": [{"name": "roof", "components": [{"type": "SpriteRenderer"}]}]}]})");
  // Roof ends at 12, two above the base order of 10. The calls depend on a child named sprite:
  // once it is renamed, SetOrderLayer and SetScale raise an error.
  RunLua(R"(
    local E = Host.Engine
    local roof = E.GameObject.Find("roof").transform
    local ui = roof.root:GetComponent(typeof(Host.SpriteUI))
    ui:SetOrderLayer(10); ui:SetLayer("UI"); ui:SetMaterialsNormal(true, 2)
    local renderer = roof:GetComponent(typeof(E.SpriteRenderer))
    assert(renderer.sortingOrder == 12 and roof.gameObject.layer == 5 and renderer.maskInteraction == 2)
    roof.parent.name = "other"
    assert(not pcall(ui.SetOrderLayer, ui, 1) and not pcall(ui.SetScale, ui, 2)))");
}

}  // namespace
}  // namespace Presentation
