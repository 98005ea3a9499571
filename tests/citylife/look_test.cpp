// Colour grading and height fog, as the sample's close-up shader shows them.
#include "citylife/look/rpg_map_setting.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "support/picture.h"

namespace CityLife {
namespace {

using namespace Testing;

// Renders a red quad of 64 by 64 pixels with the close-up shader and reads single pixels of the
// frame to see what an RPGMapSetting does to it. The tests change the setting, from C++ or through
// Lua, draw again and compare. Each ends by destroying the setting, after which the quad must be
// plain red again.
class CloseUpLook : public testing::Test {
 protected:
  void SetUp() override {
    OpenWindow();
    MakePixelCamera();
    Engine::RenderSettings::ambientLight = kWhite;
    m_sample.Load<Engine::Shader>("Assets/Rendering/closeup.shader");
    MakeQuad({0, 0, 64, 64}, 0, MakeMaterial(kRed, "Sample/CloseUp"));
    m_setting = Make<RPGMapSetting>("Look");
  }

  Engine::FolderStore m_sample{SourceFolder() + "/sample/content"};
  Engine::Ref<RPGMapSetting> m_setting;
};

TEST_F(CloseUpLook, TheColourMatrixGradesTheSceneUntilItsOwnerEnds) {
  EXPECT_TRUE(Shows(DrawFrame(), 32, 32, kRed));
  m_setting->h = 1;
  EXPECT_TRUE(Shows(DrawFrame(), 32, 32, {0, 0.6f, 0.6f}));
  m_setting->h = 0.5f;
  EXPECT_TRUE(Shows(DrawFrame(), 32, 32, {0.467f, 0, 1}));
  // Equal channels mean that no colour is left, whatever hue was set above.
  RunLua("Host.Engine.GameObject.Find('Look'):GetComponent(typeof(Host.RPGMapSetting)):ChangeHSV(0, -1, 1)");
  EXPECT_TRUE(Shows(DrawFrame(), 32, 32, {0.6f, 0.6f, 0.6f}));
  DestroyImmediate(m_setting);
  EXPECT_TRUE(Shows(DrawFrame(), 32, 32, kRed));
}

TEST_F(CloseUpLook, FogLiesLowAndTakesItsColoursCrossed) {
  m_setting->FogNearColor = kGreen;
  m_setting->FogHeightParams = {0, 0, 10, 50};
  EXPECT_TRUE(Shows(DrawFrame(), 32, 32, kRed));
  // What is set before OpenFog reaches neither the picture nor the shader's globals.
  EXPECT_FALSE(Engine::Shader::Globals().Find("_FogFarColor"));

  m_setting->OpenFog(true);
  EXPECT_TRUE(Shows(DrawFrame(), 32, 32, kGreen));
  m_setting->FogNearColor = m_setting->FogFarColor = kBlue;
  m_setting->FogHeightParams = {16, 0, 48, 400};
  const Engine::Bitmap picture = DrawFrame();
  EXPECT_TRUE(Shows(picture, 32, 8, {0.55f, 0, 0.45f}));
  EXPECT_TRUE(Shows(picture, 32, 56, {0.93f, 0, 0.07f}));

  DestroyImmediate(m_setting);
  EXPECT_TRUE(Shows(DrawFrame(), 32, 8, kRed));
}

}  // namespace
}  // namespace CityLife
