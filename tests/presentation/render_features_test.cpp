// Pipeline modes, render features and the components that feed shaders, judged with the sample's own shaders.
#include "engine/application/application.h"
#include "engine/application/preferences.h"
#include "engine/assets/template.h"
#include "engine/base/files.h"
#include "engine/physics/collider.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "framework/events/event_center.h"
#include "presentation/benchmark/benchmark_runner.h"
#include "presentation/features/battle_render_features.h"
#include "presentation/quality/quality_setting.h"
#include "presentation/shading/character_light.h"
#include "presentation/shading/modify_shadow_strength.h"
#include "presentation/shading/shader_feeds.h"
#include "support/picture.h"

namespace Presentation {
namespace {

using namespace Engine;
using namespace Testing;
using Client::BenchmarkRunner;
using Zubo::EventSystem::EventCenter;
using enum QualitySettingingEnum;

constexpr Rect kAll{0, 0, 64, 64};

// Throws when no quality data is registered or an asset is empty, and returns false when the mode
// could not be applied.
bool Switch(QualitySettingingEnum mode) { return QualitySettingControl::Instance()->SetRenderQuality(mode); }

class RenderFeatures : public testing::Test {
 protected:
  Ref<QualitySettingData> SpawnQuality() {
    return Instantiate(m_sample.Load<Template>("Assets/Rendering/Quality.prefab")->Root())
        ->GetComponent<QualitySettingData>();
  }

  /// A perspective camera that shows the plane z = 0 as the pixel camera does.
  Ref<Camera> OpenIn(QualitySettingingEnum mode) {
    // The order matters: a switch without quality data throws, so the data is spawned first, and
    // the sample shaders are loaded before a test makes materials that name them. As tan of half
    // the angle is 0.32, a half height of 32 units fills the view from 100 units away.
    OpenWindow();
    SpawnQuality();
    m_sample.Load<Asset>("Assets/Rendering/shaders.asset");
    Switch(mode);
    const auto camera = MakePixelCamera();
    camera->orthographic = false;
    camera->fieldOfView = 2 * std::atan(0.32f) * Mathf::kRad2Deg;
    return camera;
  }

  FolderStore m_sample{SourceFolder() + "/sample/content"};
};

TEST_F(RenderFeatures, AModeSwitchesThePipelineUntilTheDataIsDisabled) {
  EXPECT_EQ(ErrorOf([] { Switch(RPG3D_High); }), "InValidQualitySwitch Type noContainsQualityType From RPG3D_High");
  EXPECT_NE(LuaError("Host.QualitySettingControl.Instance:SetShadowsMaxDistance(1)"), "");

  // This first set of data is the one that counts. The second one below is turned down with a log
  // entry instead of an exception, and the capture is scoped to that spawn alone.
  const auto data = SpawnQuality();
  {
    const LogCapture log;
    SpawnQuality();
    EXPECT_TRUE(log.Has("InValidQualitySwitch Type repeatAddQualityType From Map2D_High"));
  }
  RunLua(R"(assert(Host.QualitySettingControl.Instance:SetRenderQuality(Host.QualitySettingingEnum.uiShowHero))
            Host.QualitySettingControl.Instance:SetShadowsMaxDistance(0))");
  // The Lua call changes the shadow distance on the asset in use, so it can be read back from the
  // data's own field.
  EXPECT_EQ(Graphics::Pipeline(), data->m_UIShowHero);
  EXPECT_EQ(data->m_UIShowHero->shadowDistance, 0);

  // Enabling the data again does not bring switching back: the call returns false and the pipeline
  // remains the one chosen last.
  data->SetEnabled(false);
  data->SetEnabled(true);
  EXPECT_FALSE(Switch(Map2D_High));
  EXPECT_EQ(Graphics::Pipeline(), data->m_UIShowHero);
}

// The asset for uiShowHero is left out. Switching to RPG3D_High fails although its own asset
// exists, and the error names the empty mode, not the one asked for.
TEST_F(RenderFeatures, OneEmptyAssetFailsEveryMode) {
  Spawn(R"({"type": "Template", "components": [{"type": "QualitySettingData",
      "m_2DHight": {"type": "PipelineAsset"}, "m_3DHight": {"type": "PipelineAsset"}}]})");
  EXPECT_EQ(ErrorOf([] { Switch(RPG3D_High); }), "InValidQualitySwitch Type nullContainsQulaityType From uiShowHero");
  EXPECT_EQ(ErrorOf([] { Zubo_QaulitySetting::QualitySettingModel::Instance()->InitConfigurationAdd(uiShowHero, {}); }),
            "InValidQualitySwitch Type repeatAddQualityAtEmpty From uiShowHero");
}

// The second value of the buffer data is the index of a rendering layer, and it wraps at 32. Index
// 33 therefore means bit 1, which is set in 0b011 but not in 0b101, so the blue quad is
// highlighted and the black one is not. Index 2 means bit 2 and picks the black quad for the
// silhouette.
TEST_F(RenderFeatures, ABufferPassRedrawsOneRenderingLayerUntilItsOwnIdEndsIt) {
  const auto camera = OpenIn(Map2D_High);
  MakeQuad({0, 0, 32, 64}, 0, MakeMaterial(kBlue))->renderingLayerMask = 0b011;
  MakeQuad({32, 0, 32, 64}, 0, MakeMaterial(kBlack))->renderingLayerMask = 0b101;
  MakeQuad({40, 0, 24, 32}, -20, MakeMaterial(kRed));
  // The number after the event name is the id that a later disable has to repeat. Disabling 8 on
  // the buffer feature leaves its pass 7 running, and it does not touch the silhouette either,
  // which belongs to another feature.
  RunLua(R"(
    Events, Data = Host.Zubo.EventSystem.EventCenter, Host.Zubo_Render.RenderBufferData
    Events.TriggerEvent("BufferRenderFeature.ReceiveRenderBuffer", 6, Data(0, 2, "Engine/Unlit", 0))
    Events.TriggerEvent("BufferRenderFeature.ReceiveRenderBuffer", 7, Data(0, 33, "Sample/Highlight", 0))
    Events.TriggerEvent("OC_Trans_RenderFeature.ReceiveRenderBuffer", 8, Data(0, 2, "Sample/Silhouette", 0))
    Events.TriggerEvent("BufferRenderFeature.DisableRenderBuffer", 8))");
  Bitmap picture = DrawFrame();
  EXPECT_TRUE(Shows(picture, 16, 32, {0.27f, 0.2f, 1}, 0.08f));
  EXPECT_TRUE(Shows(picture, 48, 48, kBlack));
  EXPECT_TRUE(Shows(picture, 56, 16, {0.61f, 0.48f, 0.6f})) << "the silhouette shows through the red wall";

  // With an overlay camera on the stack the highlight is left out and the plain blue shows. The
  // stack is cleared again so that the next picture depends only on the events that follow.
  const auto overlay = Instantiate(camera->GetGameObject())->GetComponent<Camera>();
  overlay->renderType = CameraRenderType::Overlay;
  camera->cameraStack = {overlay};
  EXPECT_TRUE(Shows(DrawFrame(), 16, 32, kBlue));
  camera->cameraStack.clear();

  // Now the matching id ends the highlight, and the silhouette goes by switching its feature off.
  // A pass can also be built directly: once disabled it gives up its data, so reading Key raises
  // an error, and a shader name that cannot be found makes the constructor fail.
  RunLua(R"(
    Events.TriggerEvent("BufferRenderFeature.DisableRenderBuffer", 7)
    Host.Engine.Graphics.pipeline:GetFeature(typeof(Host.Zubo_Render.OC_Trans_RenderFeature)).enabled = false
    local pass = Host.Zubo_Render.BufferRenderPass(3, Data(12, 1, "Engine/Unlit", 0))
    assert(pass.Key == 12 and pass.EvenID == 3)
    pass:Disable_RenderBufferPass()
    assert(not pass.IsActive and not pcall(function() return pass.Key end))
    assert(not pcall(Host.Zubo_Render.BufferRenderPass, 3, Data(12, 1, "No/Such", 0))))");
  picture = DrawFrame();
  EXPECT_TRUE(Shows(picture, 16, 32, kBlue));
  EXPECT_TRUE(Shows(picture, 56, 16, kRed));
}

TEST_F(RenderFeatures, AnUltimateAbilityVeilsAllButItsLayers) {
  OpenIn(RPG3D_High);
  // The white quad stays on its default layer and gets veiled. Both small quads are on layer 1 and
  // keep their colours; one of them is transparent because such materials are drawn apart from
  // opaque ones.
  MakeQuad(kAll, 1, MakeMaterial(kWhite));
  MakeQuad({0, 0, 16, 16}, 0, MakeMaterial(kRed))->GetGameObject().SetLayer(1);
  MakeQuad({16, 0, 16, 16}, 0, MakeMaterial(kGreen, BuiltinShaders::kTransparent))->GetGameObject().SetLayer(1);

  EventCenter::TriggerEvent("UltimateAbilityRenderFeature.Enable");
  const Bitmap picture = DrawFrame();
  EXPECT_TRUE(Shows(picture, 8, 8, kRed));
  EXPECT_TRUE(Shows(picture, 24, 8, kGreen));
  EXPECT_TRUE(Shows(picture, 48, 48, {0.29f, 0.265f, 0.36f}));
  // Two frames of warming up let buffers reach their size before allocations are counted. After
  // that the effect may not allocate in any frame.
  Step(2);
  EXPECT_EQ(AllocationsIn([] { Step(3); }), 0);
  EventCenter::TriggerEvent("UltimateAbilityRenderFeature.Disable");
  EXPECT_TRUE(Shows(DrawFrame(), 48, 48, kWhite));
}

TEST_F(RenderFeatures, ABattleTurnsPostProcessingOffAndItsEndTurnsItOn) {
  const auto camera = OpenIn(RPG3D_High);
  camera->backgroundColor = kWhite;
  // The background is white, so a corner pixel with red below 200 can only come from darkening at
  // the edge.
  const auto has_vignette = [] { return DrawFrame().Get(0, 0).r < 200; };
  EXPECT_FALSE(has_vignette());
  camera->renderPostProcessing = true;
  EXPECT_TRUE(has_vignette());
  RunLua(R"(battle = Host.Engine.Graphics.pipeline:GetFeature(typeof(Host.Zubo_Render.RPGBaseRenderFeature))
            battle:EnterRPGBattle(0))");
  EXPECT_FALSE(has_vignette());
  // Turning the flag off by hand during the battle shows that leaving it switches post-processing
  // on, and does not bring back an earlier value.
  camera->renderPostProcessing = false;
  RunLua("battle:ExitRPGBattle(0)");
  EXPECT_TRUE(has_vignette());
}

TEST_F(RenderFeatures, AProjectorPaintsTheSurfacesInsideACubeOfItsWidth) {
  OpenIn(Map2D_High);
  MakeQuad(kAll, 0, MakeMaterial(kBlue));
  MakeQuad({32, 32, 32, 32}, -12, MakeMaterial(kGreen));
  const auto box = CreatePrimitive(PrimitiveType::Cube);
  box->GetTransform().SetPosition({32, 32, 0});
  box->GetTransform().SetLocalScale({40, 40, 40});
  box->GetComponent<MeshRenderer>()->SetSharedMaterial(MakeMaterial(kRed, "Sample/Projector"));
  // Only the x size counts: 0.5 * 40 = 20, a cube from 22 to 42 on both screen axes and from -10
  // to 10 in depth. The pixel at 24 is inside and 20 is outside. The green quad at depth -12 lies
  // in front of the cube and stays green. Were the y size of 0.1 used, the cube would be 4 high
  // and miss (24, 24).
  box->AddComponent<BoxCollider>()->size = {0.5f, 0.1f, 9};
  box->AddComponent<CustomProjector>();
  const Bitmap picture = DrawFrame();
  EXPECT_TRUE(Shows(picture, 24, 24, kRed));
  EXPECT_TRUE(Shows(picture, 20, 24, kBlue));
  EXPECT_TRUE(Shows(picture, 36, 36, kGreen));
}

TEST_F(RenderFeatures, ACharacterGetsItsOwnLightAndShadow) {
  OpenIn(RPG3D_High);
  RenderSettings::ambientLight = kBlack;
  // All three quads start with this one material. The last is not a child of the hero and must
  // stay black, so the light's values may not be written into the shared material.
  const auto shared = m_sample.Load<Material>("Assets/Rendering/closeup.mat");
  const auto hero = GameObject::Create();
  const auto body = MakeQuad({0, 0, 48, 64}, 0, shared);
  body->GetTransform().SetParent(hero->GetTransform());
  MakeQuad({4, 24, 8, 16}, -10, shared)->GetTransform().SetParent(hero->GetTransform());
  MakeQuad({48, 0, 16, 64}, 0, shared);
  const auto light = Spawn(R"({"type": "Template", "position": [-55, 32, -50], "rotation": [0, 60, 0], "components": [
      {"type": "Camera", "orthographic": true, "orthographicSize": 40, "farClipPlane": 200,
       "targetTexture": {"type": "RenderTexture", "width": 512, "height": 256, "format": "Depth"}},
      {"type": "QuilEngine.CharacterLight", "DepthBias": 30}]})")
                         ->GetComponent<QuilEngine::CharacterLight>();
  const auto gone = GameObject::Create();
  // A receiver that has been destroyed since must not disturb the ones added after it.
  light->AddToShadowRecievers(gone);
  DestroyImmediate(gone);
  light->AddToShadowRecievers(hero);

  // Fetched after the hero was added, because that is what gives the body a material of its own.
  const Material& own = *body->SharedMaterial();
  EXPECT_EQ(own.GetVector("_CharacterLightColor"), (Vector4{3, 3, 3, 1}));
  EXPECT_EQ(own.GetVector("_CharacterShadowMapSize"), (Vector4{512, 256, 1.0f / 512, 1.0f / 256}));
  constexpr Color kLit{0.477f, 0.477f, 0.477f};
  const Bitmap picture = DrawFrame();
  EXPECT_TRUE(Shows(picture, 40, 32, kLit));
  // The light is turned 60 degrees about y, so over the 10 units between the small quad and the
  // body its shadow moves by 10 * tan 60 = 17.3. The quad spans 4 to 12, its shadow about 21 to
  // 29, and 25 falls inside.
  EXPECT_TRUE(Shows(picture, 25, 32, kBlack));
  EXPECT_TRUE(Shows(picture, 56, 32, kBlack)) << "what is no receiver has no light";

  light->SetEnabled(false);
  EXPECT_TRUE(Shows(DrawFrame(), 40, 32, kBlack));
  // The hero is still on the list after the light was off, so it needs no second adding.
  light->SetEnabled(true);
  EXPECT_TRUE(Shows(DrawFrame(), 40, 32, kLit));

  const auto rig = light->GetGameObject().AddComponent<VirtualCamera>();
  rig->follow = hero->GetTransform();
  Step();
  // A view matrix takes the position of its own camera to the origin. If the matrix dated from
  // before the rig moved the camera, a remainder would be left.
  EXPECT_TRUE(Near(own.GetMatrix("_ShadowView").MultiplyPoint(rig->GetTransform().Position()), Vector3{}))
      << "the values are those of this frame, though a rig has moved the camera late in it";

  // Without a target texture there is no shadow map to describe, so adding a receiver throws.
  light->GetComponent<Camera>()->targetTexture = nullptr;
  EXPECT_THROW(light->AddToShadowRecievers(hero), Error);
}

TEST_F(RenderFeatures, TheRimLightBrightensOnlyEdges) {
  OpenIn(RPG3D_High);
  const auto ball = CreatePrimitive(PrimitiveType::Sphere)->GetComponent<MeshRenderer>();
  ball->GetTransform().SetPosition({32, 32, 0});
  ball->GetTransform().SetLocalScale({50, 50, 50});
  ball->SetSharedMaterial(MakeMaterial(kBlack, "Sample/CloseUp"));
  ball->SharedMaterial()->SetFloat("_Rim2Power", 1);
  const Bitmap picture = DrawFrame();
  EXPECT_TRUE(Shows(picture, 32, 32, kBlack));
  // The ball has a radius of 25 around 32, so 56 is one unit from its rim, where the surface turns
  // away from the camera. The centre faces the camera and stays black.
  EXPECT_GT(picture.Get(56, 32).r, 64);
}

TEST(ShaderFeeds, TimeAndLightBecomeGlobals) {
  Make<ShaderUseZuboTime>();
  const auto feed = Make<outputForward>();
  feed->GetGameObject().AddComponent<Light>()->intensity = 2;
  feed->GetTransform().SetEulerAngles({90, 0, 0});
  Step(3);
  EXPECT_NEAR(Shader::Globals().GetVector("_ZuboTime").w, 4 * kFrame, 1e-5);
  // The light's intensity is 2 already, but it is published only once setCustomLight is on.
  EXPECT_EQ(Shader::Globals().GetFloat("_CustomLightIntensity"), 0);
  feed->setCustomLight = true;
  Step();
  EXPECT_EQ(Shader::Globals().GetFloat("_CustomLightIntensity"), 2);
  // Turned 90 degrees about x the light shines straight down. The global holds the opposite, the
  // direction towards the light.
  EXPECT_TRUE(Near(Shader::Globals().GetVector("_CustomLightDir").XYZ(), Vector3::Up()));
}

TEST(ShadowZones, AFadeAlwaysStartsFromItsOwnEnd) {
  const Vector2 square[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // A point on the left edge counts as inside and one on the right edge as outside, so zones that
  // share such an edge do not both claim it.
  EXPECT_TRUE(Zubo_Render::ModifyShadowStrength::IsPointInPolygon({0, 0.5f}, square));
  EXPECT_FALSE(Zubo_Render::ModifyShadowStrength::IsPointInPolygon({1, 0.5f}, square));

  // The zone stands at x = 100 while its outline is given around zero, so the points are relative
  // to the zone. The empty list ahead of the real one must be passed over. The second coordinate
  // of a point is z, which is why moving the hero to z = 5 takes it out.
  const auto zone = Spawn(R"({"type": "Template", "position": [100, 0, 0], "children": [{"name": "Hero"}],
      "components": [{"type": "Light", "shadowStrength": 0.9},
        {"type": "Zubo_Render.ModifyShadowStrength", "light": ".", "target": "Hero", "ShadowStrength": 0.1,
         "Durtion": 0, "lineList": [{"posList": []}, {"posList": [[-1, -1], [1, -1], [0, 1]]}]}]})");
  const float& strength = zone->GetComponent<Light>()->shadowStrength;
  Step(30);
  // Halfway from 0.9 to 0.1 after 30 frames, although the duration is 0: a fade then falls back to
  // 60 frames.
  EXPECT_NEAR(strength, 0.5f, 0.02f);
  zone->GetTransform().GetChild(0).SetLocalPosition({0, 0, 5});
  Step();
  // The hero leaves in the middle of the fade, at 0.5. The way back still begins at 0.1, and its
  // first frame adds 0.8 / 60, giving about 0.113.
  EXPECT_NEAR(strength, 0.11f, 0.01f);
  Step(60);
  EXPECT_EQ(strength, 0.9f);
}

TEST_F(RenderFeatures, TheDeviceIsMeasuredOnceAndItsMeshLeftWhole) {
  OpenWindow();
  const GameObject& runner = m_sample.Load<Template>("Assets/Rendering/Benchmark.prefab")->Root();
  int completed = 0;
  BenchmarkRunner::onBenchmarksCompleted = [&] { ++completed; };
  Instantiate(runner);
  // The measurement is spread over frames. These two steps pin its end between the 18th and the
  // 20th frame, and the counter would reveal a second completion.
  Step(17);
  EXPECT_EQ(completed, 0);
  Step(3);
  EXPECT_EQ(completed, 1);
  const float score = Preferences::GetFloat("PlatfommScore", -1);
  EXPECT_TRUE(score > 0 && std::isfinite(score));
  EXPECT_GT(Graphics::DrawCalls(), 0);
  // The mesh is read from the template and not from the instance, because both share it: clearing
  // it after the run would spoil the template too.
  EXPECT_GT(runner.GetComponent<BenchmarkRunner>()->mesh->VertexCount(), 0);
  for (const auto& [kind, text] :
       {std::pair{"CPU", "    性能测试总时间："}, {"GPU", "毫秒内绘制的球体个数："}, {"Score", "   score:"}}) {
    const auto log = Files::Read(fmt::format("{}/Benchmark/{}Benchmark.txt", Application::PersistentDataPath(), kind));
    EXPECT_NE(log.value_or("").find(text), std::string::npos) << kind;
  }

  // A stored score of 0 still counts as measured. It is the presence of the entry that decides, so
  // the new runner removes itself within one step.
  Preferences::SetFloat("PlatfommScore", 0);
  const auto again = Instantiate(runner);
  Step();
  EXPECT_FALSE(again->GetComponent<BenchmarkRunner>());
}

TEST(DeviceScore, WeighsWholeCpuPointsAndNeverDividesByZero) {
  struct Case {
    int cpu_time;
    float gpu_time;
    float score;
  };
  const auto runner = Make<BenchmarkRunner>();
  runner->GPUaverageCount = 200;
  // The scores fit a whole quotient of 60 over the CPU time, at 50 points each: 45 gives 1, 61
  // gives 0 and 20 gives 3. The GPU part is 200 / 50 = 4, worth 20 points. So the first case is 50
  // + 20 = 70. A time of zero adds nothing on either side.
  for (const Case& c : {Case{45, 50, 70}, Case{61, 50, 20}, Case{0, 50, 20}, Case{20, 0, 150}}) {
    runner->CPUTotalTime = c.cpu_time;
    runner->GPUaverageTime = c.gpu_time;
    runner->CaculateScore();
    EXPECT_FLOAT_EQ(Preferences::GetFloat("PlatfommScore"), c.score) << c.cpu_time;
  }

  // This runner was made without a mesh. The GPU part has to report that and carry on, with two
  // messages over these calls.
  const LogCapture log;
  runner->InitGPUBenchmark();
  runner->GPUBenchmark();
  runner->GPUBenchmark();
  EXPECT_EQ(log.Count("mesh is null"), 2);
}

}  // namespace
}  // namespace Presentation
