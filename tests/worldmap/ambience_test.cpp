// Weather, and day and night.
#include <algorithm>

#include "camera_support.h"
#include "content/resources/assets_util.h"
#include "engine/particles/particle_system.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/frame.h"
#include "framework/utils/core_utils.h"
#include "support/content_support.h"
#include "worldmap/night/light_manager.h"
#include "worldmap/night/nighting_mask.h"
#include "worldmap/night/nighting_particle.h"
#include "worldmap/weather/weather_manager.h"

namespace Client {
namespace {

using namespace Testing;
using Engine::Color;
using Engine::ParticleSystem;
using Engine::Ref;
using Tolvane::AssetsUtil;
using Tolvane::CoreUtils;

// The system must not play on its own: Emitting could not otherwise tell an effect that was
// started from one that was merely loaded.
constexpr const char* kEffect =
    R"({"type": "Template", "components": [{"type": "Engine.ParticleSystem", "playOnAwake": false}]})";
// Both materials share this text. Tests tell them apart by name, which comes from the file they
// are stored under.
constexpr const char* kMaterial = R"({"type": "Material", "shader": "Engine/Sprite"})";

/// The names of the systems that emit.
std::string Emitting() {
  // Names are joined without a separator, so comparing with one name also proves that nothing else
  // emits: two torches would read "torchtorch".
  std::string names;
  for (const auto& system : Engine::FindObjectsOfType(Engine::TypeOf<ParticleSystem>())) {
    if (system.As<ParticleSystem>()->IsEmitting()) names += Engine::ReplaceAll(system->Name(), "(Clone)", "");
  }
  return names;
}

// Holds a camera, a sun and the two managers for weather and light, with small effects and
// materials as content. Loads take several frames, so tests can change their mind in the middle of
// one and then count the handles still held.
class Ambience : public testing::Test {
 protected:
  Ambience() {
    // The members below are initialized before this body runs, so making the camera and the
    // managers must not depend on this content.
    UseContent({{"Assets/GameRes/Weather/Rain_01.prefab", kEffect},
                {"Assets/GameRes/Weather/snow_01.prefab", kEffect},
                {"Assets/GameRes/Weather/thunderstorm_01.prefab", kEffect},
                {"Assets/torch.prefab", kEffect},
                {"Assets/ByName/city_building_night.mat", kMaterial},
                {"Assets/ByName/map_building.mat", kMaterial}});
  }

  // The position is away from the origin so that an effect placed at its owner can be told from
  // one left at zero.
  static Ref<Engine::GameObject> With(const std::string& components) {
    return Spawn(R"({"type": "Template", "position": [5, 0, 7], "components": [)" + components + "]}");
  }
  static Ref<Engine::MeshRenderer> MakeGlow() {
    return With(R"({"type": "Engine.MeshRenderer"}, {"type": "NightingGlowPlane"})")
        ->GetComponent<Engine::MeshRenderer>();
  }
  // Steps a frame after moving the camera, so that whatever follows it has seen the new view.
  void LookAt(float z) const {
    camera.ViewTerrainPos(3600, 0, z, 0, nullptr);
    Step();
  }
  /// Long enough for every night object's delay and load.
  static void Settle() { StepSeconds(1.2); }

  // Members are made in the order of declaration: the camera and the sun exist before the managers
  // are first asked for.
  WorldCamera& camera = MakeWorldCamera();
  Ref<Engine::Light> sun = Make<Engine::Light>();
  LightManager& light = *LightManager::Instance();
  WeatherManager& weather = *WeatherManager::Instance();
};

TEST_F(Ambience, TheTimerDrawsAfterTenSecondsAndThenEveryThirty) {
  Engine::Time::UseFixedStep(0.25);
  const auto watch = [&](int draws) {
    std::array<int, 2> seen{};
    for (int draw = 0; draw < draws; ++draw) {
      const bool rained = weather.IsRaining();
      // 38 steps of 0.25 are 9.5 seconds, just short of the draw at 10. The other 82 complete the
      // 30 seconds, so every round checks half a second before a draw and reads the result 20
      // seconds after it.
      Step(38);
      EXPECT_EQ(weather.IsRaining(), rained) << "between draws";
      Step(82);
      seen[0] += weather.IsRaining();
      seen[1] += weather.IsThunderstorm();
    }
    return seen;
  };
  weather.StartUpdateRain(false);
  const auto [rains, storms] = watch(100);
  // About one draw in five should bring rain. For 100 such draws the standard deviation is 4, so a
  // margin of 12 seldom fails by chance.
  EXPECT_NEAR(rains, 20, 12);
  EXPECT_EQ(storms, 0);
  weather.StartUpdateRain(true);
  EXPECT_GT(watch(150)[1], 0);

  // On low graphics the timer must not start any weather. Rain and storm are stopped by hand
  // first, as the draws before may have left one running.
  CoreUtils::SetGraphicLevel(CoreUtils::GraphicLevel::LOW);
  weather.StartUpdateRain(true);
  weather.StopRain();
  weather.StopThunderstorm();
  EXPECT_EQ(watch(40), (std::array{0, 0}));
}

TEST_F(Ambience, RainFollowsTheCameraAndOneStoppedWhileLoadingNeverShows) {
  // The rain is stopped before its load can finish. The load still completes, and what it brings
  // has to be released, not shown.
  weather.StartRain();
  weather.StopRain();
  Step(kLoadFrames);
  EXPECT_EQ(Emitting(), "");
  EXPECT_EQ(AssetsUtil::LiveHandleCount(), 0);

  weather.StartRain();
  weather.StartThunderstorm();
  Step(kLoadFrames);
  // Moving the camera after the load shows that the effect follows it: it is expected 2 further
  // along z than the camera's new position.
  LookAt(500);
  EXPECT_EQ(Emitting(), "Rain_01");
  EXPECT_TRUE(
      Near(weather.GetTransform().GetChild(0).Position(), camera.GetTransform().Position() + Engine::Vector3{0, 0, 2}));
  DestroyImmediate(weather.GetGameObject());
  EXPECT_EQ(AssetsUtil::LiveHandleCount(), 0);
}

TEST_F(Ambience, SnowInTheNorthEndsTheRainAndLoadsOnlyOnce) {
  weather.StartRain();
  Step(kLoadFrames);
  // The camera crosses the snow line four times. Update is called directly, without a frame in
  // between, so the first snow load is still under way at the second crossing.
  for (const float z : {7100.0f, 7000.0f, 7100.0f, 7000.0f}) {
    camera.ViewTerrainPos(3600, 0, z, 0, nullptr);
    weather.Update();
  }
  Step(kLoadFrames);
  EXPECT_EQ(Emitting(), "");
  // Snow begins somewhere between z 7000 and 7060. A single live handle means that the snow was
  // loaded once and the rain's handle was given back.
  LookAt(7060);
  EXPECT_EQ(Emitting(), "snow_01");
  EXPECT_EQ(AssetsUtil::LiveHandleCount(), 1);
}

TEST_F(Ambience, LightningBrightensOnlyThePictureAndLeavesNothingBehind) {
  const Color ambient = Engine::RenderSettings::ambientLight;
  int litFrames = 0;
  // Samples the light in the draw phase, the one moment when a flash may show. Between frames the
  // test reads the settings again and expects them unchanged.
  Engine::Frame::On(Engine::Frame::Phase::Draw).Add([&] {
    litFrames += Engine::RenderSettings::ambientLight.r > ambient.r;
  });
  weather.StartThunderstorm();
  StepSeconds(5);
  EXPECT_EQ(litFrames, 0);
  ASSERT_TRUE(StepUntil([&] { return litFrames > 5; }));
  EXPECT_EQ(Engine::RenderSettings::ambientLight, ambient);
  EXPECT_EQ(sun->color, Color::White());

  // A flash that has begun may run on after the storm is stopped, so there is time for the last
  // one to end.
  weather.StopThunderstorm();
  StepSeconds(2.5);
  EXPECT_EQ(light.FlashCount(), 0);
  EXPECT_GT(litFrames, 20);
}

TEST_F(Ambience, AFlashDoesNotUndoWhatATweenDoesToTheLights) {
  light.AddThunder(1, 1, 1);
  Step();
  // The tween writes the sun's color while a flash is running. The flash must not put back the
  // white it found earlier, or the tween's black would be lost.
  Engine::Frame::On(Engine::Frame::Phase::Tweens).Add([this] { sun->color = Color::Black(); });
  Step();
  EXPECT_EQ(sun->color, Color::Black());
}

TEST_F(Ambience, TheTintIsWorkedOutFromTheLightsAndPublishedWithTheAlpha) {
  Engine::RenderSettings::ambientLight = {0.25f, 0.25f, 0.5f, 1};
  sun->intensity = 0.5f;
  light.SetCameraFillBaseColor({0, 0, 1, 1});
  EXPECT_EQ(camera.m_Camera->backgroundColor, (Color{0, 0, 1, 1}));
  EXPECT_FALSE(Engine::Shader::Globals().Find("_SpriteColor"));
  // The tint is published here and not before. Every channel is the ambient light plus 0.375, so
  // 0.25 becomes 0.625 and 0.5 becomes 0.875; the fade alpha of 0.5 goes into the fourth.
  light.SetfadeAlpha(0.5f);
  EXPECT_EQ(Engine::Shader::Globals().GetColor("_SpriteColor"), (Color{0.625f, 0.625f, 0.875f, 0.5f}));

  // Without a sun there is nothing to work the tint out from, and the call has to report an error.
  DestroyImmediate(sun);
  EXPECT_NE(ErrorOf([&] { light.SetCameraFillBaseColor({}); }), "");
}

TEST_F(Ambience, LightsComeOnOneByOneAndTheLastSwitchWins) {
  std::vector<Ref<Engine::MeshRenderer>> glows(40);
  std::ranges::generate(glows, MakeGlow);
  // A destroyed glow stays in the list as an empty reference, so it is tested before it is asked
  // whether it is lit.
  const auto lit = [&] {
    return std::ranges::count_if(glows, [](const auto& glow) { return glow && glow->Enabled(); });
  };
  DestroyImmediate(glows[0]->GetGameObject());
  glows[1]->GetGameObject().SetActive(false);

  light.SetIsNight(true);
  EXPECT_EQ(lit(), 1) << "an inactive one switches at once";
  // The delays are spread over about a second, so half of the glows are lit by now. The switch
  // back to day meets others still waiting to come on, and these must stay dark.
  StepSeconds(0.5);
  EXPECT_NEAR(lit(), 20, 10);
  light.SetIsNight(false);
  Settle();
  EXPECT_EQ(lit(), 0);
}

TEST_F(Ambience, AGlowGoesOutByDayWhateverHappenedMeanwhile) {
  // Night falls before the glows are made, so they have to find out by themselves that they should
  // be lit.
  light.SetIsNight(true);
  const auto lowered = MakeGlow();
  const auto hidden = MakeGlow();
  Settle();
  ASSERT_TRUE(lowered->Enabled() && hidden->Enabled());

  // Low graphics are set while the glows burn: one must still go out by day, though it will not
  // come on again at night.
  CoreUtils::SetGraphicLevel(CoreUtils::GraphicLevel::LOW);
  light.SetIsNight(false);
  // Deactivating the object interrupts a switch that is still waiting, so the glow has to catch up
  // when it becomes active again.
  hidden->GetGameObject().SetActive(false);
  Step();
  hidden->GetGameObject().SetActive(true);
  Settle();
  EXPECT_FALSE(lowered->Enabled() || hidden->Enabled());
  light.SetIsNight(true);
  Settle();
  EXPECT_FALSE(lowered->Enabled());
}

TEST_F(Ambience, ATorchLoadsOnceAndNeverBurnsByDayOrWithoutItsOwner) {
  const auto torch = With(R"({"type": "NightingParticle", "m_particle_path": "Assets/torch.prefab"})")
                         ->GetComponent<WorldMap::NightingParticle>();
  // On and off follow each other before the delay is over, and the last call decides.
  torch->DoSetLightOnNow(true);
  torch->DoSetLightOnNow(false);
  Settle();
  EXPECT_EQ(Emitting(), "");

  torch->DoSetLightOnNow(true);
  torch->DoSetLightOnNow(true);
  Settle();
  EXPECT_EQ(Emitting(), "torch");
  EXPECT_EQ(torch->GetTransform().GetChild(0).Position(), (Engine::Vector3{5, 0, 7}));

  // The torch is asked for again and its owner destroyed before the load ends; the handle must be
  // released all the same.
  torch->DestroyParticle();
  torch->DoSetLightOnNow(true);
  DestroyImmediate(torch->GetGameObject());
  Settle();
  EXPECT_EQ(AssetsUtil::LiveHandleCount(), 0);
}

TEST_F(Ambience, AMaskedSpriteSwapsItsMaterialKeepsItsMaskAndHoldsOneHandle) {
  const auto house = With(R"({"type": "Engine.SpriteRenderer"}, {"type": "MaskSprite"}, {"type": "NightingMask"})");
  const auto renderer = house->GetComponent<Engine::SpriteRenderer>();
  const auto mask = house->GetComponent<Presentation::MaskSprite>();
  Step();
  const auto texture = std::make_shared<Engine::Texture2D>(4, 4);
  mask->m_mask_sprite = Engine::Sprite::Create(texture, {0, 0, 4, 4});

  for (const auto& [night, material] : {std::pair(true, "city_building_night"), {false, "map_building"}}) {
    light.SetIsNight(night);
    Settle();
    EXPECT_EQ(renderer->SharedMaterial()->Name(), material);
  }
  // The mask lives in the renderer's property block, so changing the shared material must not lose
  // it. The day material replaced the night one, and its handle is the one still held.
  EXPECT_EQ(renderer->PropertyBlock().GetTexture("_Mask"), texture);
  EXPECT_EQ(AssetsUtil::LiveHandleCount(), 1);

  mask->SetCanChangeLight(false);
  light.SetIsNight(true);
  Settle();
  EXPECT_EQ(renderer->SharedMaterial()->Name(), "map_building");

  // The sprite is destroyed while the material loads, so the callback must not run.
  mask->UpdatedMaterial("city_building_night", [] { ADD_FAILURE() << "its sprite is gone"; });
  DestroyImmediate(house);
  Settle();
  EXPECT_EQ(AssetsUtil::LiveHandleCount(), 0);
}

TEST_F(Ambience, AMaskedSpriteShowsTheLatestMaskAndMaterial) {
  const auto house = With(R"({"type": "Engine.SpriteRenderer"}, {"type": "MaskSprite"})");
  const auto renderer = house->GetComponent<Engine::SpriteRenderer>();
  const auto mask = house->GetComponent<Presentation::MaskSprite>();
  Step();
  const auto texture = std::make_shared<Engine::Texture2D>(4, 4);
  mask->SetMask(Engine::Sprite::Create(texture, {0, 0, 4, 4}));
  EXPECT_EQ(renderer->PropertyBlock().GetTexture("_Mask"), texture);

  // Two loads are under way at once. The later request wins whatever order they finish in, and the
  // callback of the earlier one is dropped.
  mask->UpdatedMaterial("city_building_night", [] { ADD_FAILURE() << "a later load has replaced it"; });
  mask->UpdatedMaterial("map_building", nullptr);
  Settle();
  EXPECT_EQ(renderer->SharedMaterial()->Name(), "map_building");
}

TEST_F(Ambience, AMaskedSpriteFadesWithItsCanvasGroupFromItsFirstFrameOn) {
  const auto house = With(R"({"type": "Engine.SpriteRenderer", "color": [1, 1, 1, 0.8]}, {"type": "MaskSprite"})");
  const auto group = Make<Engine::CanvasGroup>();
  house->GetTransform().SetParent(group->GetTransform());
  // At 0.25 the sprite shows 0.8 * 0.25 = 0.2. At 0.5 it must show 0.8 * 0.5 = 0.4, which needs
  // the authored alpha and not the 0.2 already written. The second change takes effect without a
  // frame.
  group->SetAlpha(0.25f);
  Step();
  group->SetAlpha(0.5f);
  EXPECT_EQ(house->GetComponent<Engine::SpriteRenderer>()->color.a, 0.4f);
}

}  // namespace
}  // namespace Client
