/*
 * Opens model views from Lua and checks what they take over from the map: the main camera, its
 * camera stack, the sun, the ambient light and the render pipeline. The fixture fills a content
 * store, sets up such a map and leaves the Lua globals views and Open, which the tests use to put
 * views on a stack. Tests run a chunk of script, step frames so that loads can finish, and then
 * look at the same views through RenderImageMgr. Globals set in one chunk are read again by later
 * ones. The handle count of AssetsUtil shows whether closing a view gave its assets back. The last
 * test needs no view and checks the texture arithmetic of the background by itself.
 */
#include "content/resources/assets_util.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pipeline.h"
#include "engine/toolkit/pictures.h"
#include "presentation/interface_support.h"
#include "presentation/model_view/background_quad.h"
#include "presentation/model_view/render_image_mgr.h"

namespace Presentation {
namespace {

using Engine::RenderSettings;
using Testing::RunLua;
using Testing::Step;
using Tolvane::AssetsUtil;

class ModelViews : public testing::Test {
 protected:
  static constexpr Engine::Color kMapAmbient{0.1f, 0.2f, 0.3f, 1};

  void SetUp() override {
    // The material is stored apart from the rest so that a derived fixture can leave it out. The
    // flag is read here, so it has to be settled before SetUp runs.
    if (m_backgroundMaterial) {
      Testing::UseContent(
          {{"Assets/GameRes/RenderTexture/FullScreen.mat", R"({"type": "Material", "shader": "Engine/Unlit"})"}});
    }
    // Hero has an inactive child, a pool component and a collider, each needed by some test. Rogue
    // has none of these, and as it lacks a camera it also serves as a scene that cannot be opened.
    Testing::UseContent({
        {"Assets/GameRes/Audio/sound/SFX_UI_Click.wav", Testing::SilentWav()},
        {"Assets/GameRes/UI/Shop.bytes",
         R"({"type": "UIPackage", "images": {"frame": {"atlas": "a", "rect": [0, 0, 8, 8]}}})"},
        {"Assets/GameRes/UI/Shop_a.png", Testing::WhitePng(16)},
        {"Assets/Stage.prefab", R"({"type": "Template", "children": [
            {"name": "Eye", "position": [0, 0, -5], "components": [{"type": "Camera"}]}]})"},
        {"Assets/Hero.prefab", R"({"type": "Template", "name": "Hero", "children": [{"name": "Hat", "active": false}],
            "components": [{"type": "ObjectPoolItem"}, {"type": "BoxCollider", "size": [100, 100, 1]}]})"},
        {"Assets/Rogue.prefab", R"({"type": "Template", "name": "Rogue"})"},
    });
    camera = Testing::MakeMainCamera();
    camera->cameraStack.push_back(Engine::Toolkit::Stage::GetCamera());
    sun = Testing::Make<Engine::Light>();
    sun->GetGameObject().SetTag("MainDirectLight");
    Engine::GameObject::Create()->SetTag("RenderTag");
    // The shadow distances 1 and 2 act as marks: reading the distance of the current pipeline
    // tells whether the map's or the view's asset is in use.
    Testing::Spawn(R"({"type": "Template", "components": [{"type": "QualitySettingData",
      "m_2DHight": {"type": "PipelineAsset", "shadowDistance": 1}, "m_3DHight": {"type": "PipelineAsset"},
      "m_UIShowHero": {"type": "PipelineAsset", "shadowDistance": 2}}]})");
    RenderSettings::ambientLight = kMapAmbient;
    // The red part of the ambient colour identifies a view in the same way, so each test opens its
    // views with different values.
    RunLua(R"(
      Engine, views = Host.Engine, Host.RenderImageMgr.Instance
      function Open(red, scene)
        local holder = Engine.Toolkit.Graph()
        holder.size = Engine.Vector2(100, 100)
        return views:CreateRenderImage({ holder = holder }, { scene = scene or "Assets/Stage.prefab", QualitySetting = 1,
          ambientMode = Engine.AmbientMode.Flat, ambientSkyColor = Engine.Color(red, 0, 0, 1), isUseBackground = true })
      end)");
  }

  // Index 0 is the view opened first. An index beyond the open views throws, because at() checks
  // it.
  static RenderImage& View(size_t index) { return *RenderImageMgr::Instance().renderImages.at(index).renderImage; }

  Engine::Ref<Engine::Camera> camera;
  Engine::Ref<Engine::Light> sun;
  bool m_backgroundMaterial = true;
};

class ModelViewsWithoutBackgroundMaterial : public ModelViews {
 protected:
  // GoogleTest calls SetUp after construction, so the constructor body is the place to change the
  // flag after its initializer and before it is read.
  ModelViewsWithoutBackgroundMaterial() { m_backgroundMaterial = false; }
};

TEST_F(ModelViews, StackAndGiveTheMapBack) {
  RunLua(R"(
    Host.UIPackageManager.Instance:AddPackage("Shop")
    local picture = Engine.Toolkit.Loader()
    picture.url, picture.autoSize = "ui://Shop/frame", true
    Open(0.5):SetBackground(picture, nil)
    Open(0.9):SetBackground(picture, picture, nil))");
  // The upper view's camera is now the main one and has taken the stage camera onto its stack, so
  // the interface is still drawn. The lower view is only hidden.
  const auto eye = Engine::Camera::Main();
  EXPECT_EQ(eye->Name(), "Eye");
  EXPECT_EQ(eye->cameraStack.size(), 1u);
  EXPECT_TRUE(camera->cameraStack.empty() && !sun->Enabled());
  EXPECT_FALSE(View(0).parentRoot()->GetGameObject().ActiveSelf());
  EXPECT_EQ(Engine::Graphics::Pipeline()->shadowDistance, 2);

  // Disposes the upper view alone. The red value of 0.5 shows that the first view's settings
  // return, and its background must have kept its texture while hidden.
  RunLua("views:Dispose()");
  const auto background = View(0).parentRoot()->Find("background")->GetComponent<Engine::MeshRenderer>();
  EXPECT_TRUE(background->IsActiveAndEnabled() && background->SharedMaterial()->MainTexture());
  EXPECT_EQ(RenderSettings::ambientLight.r, 0.5f);

  // The second call closes the last view and hands the map its state back. A further call has
  // nothing to close and raises an error.
  RunLua("views:Dispose(); assert(not pcall(views.Dispose, views))");
  EXPECT_EQ(Engine::Camera::Main(), camera);
  EXPECT_TRUE(camera->cameraStack.size() == 1 && sun->Enabled());
  EXPECT_EQ(RenderSettings::ambientLight, kMapAmbient);
  EXPECT_EQ(Engine::Graphics::Pipeline()->shadowDistance, 1);
  EXPECT_EQ(AssetsUtil::LiveHandleCount(), 2u);  // The atlas and the click sound.
}

TEST_F(ModelViews, ShowOnlyTheModelLastAskedFor) {
  // The three loads are started without a frame between them, so they compete. Whatever order they
  // finish in, one model may hang under the root.
  RunLua(R"(
    view, shown = Open(1), ""
    function Load(name) view:LoadModel("Assets/" .. name .. ".prefab", nil, function() shown = shown .. name end) end
    Load("Rogue") Load("Hero") Load("Hero"))");
  Step(Testing::kLoadFrames);
  ASSERT_EQ(View(0).modelRoot->ChildCount(), 1);
  // Hat is inactive, so this fails if the layer is given only to active children.
  EXPECT_EQ(View(0).modelRoot->GetChild(0).Find("Hat")->GetGameObject().Layer(), RenderImage::MODEL_SHOW);
  // Rogue is overtaken by the Hero asked for right after it, and its callback must not run. The
  // assert comes before any frame has passed, and the same text is expected again at the end.
  RunLua(R"(
    assert(view:EmitRay(function(hit) picked = hit.collider.name end) and picked:find("Hero"))
    Load("Rogue") Load("Hero")
    assert(shown == "HeroHero")
    view:StartRotate(2))");
  // Five frames at 2 degrees each make 10.
  Step(5);
  EXPECT_NEAR(View(0).modelRoot->LocalEulerAngles().y, 10, 0.01f);

  // The view is closed with a load still pending. Its callback must stay silent and its handle
  // must be returned.
  RunLua("Load('Rogue') views:Dispose()");
  Step(Testing::kLoadFrames);
  RunLua("assert(shown == 'HeroHero')");
  EXPECT_EQ(AssetsUtil::LiveHandleCount(), 0u);
}

// The first Dispose gives the hero back to the pool, from where the next load may hand it to a new
// owner. The manager then disposes the same view again, and this must not hide or destroy an
// object that now belongs to somebody else.
TEST_F(ModelViews, ASecondDisposeLeavesPooledModelsAlone) {
  RunLua("view = Open(1) view:LoadModel('Assets/Hero.prefab', '', nil)");
  Step(Testing::kLoadFrames);
  RunLua("view:Dispose(true)");
  AssetsUtil::Handle item;
  AssetsUtil::LoadGameObject(0, "Assets/Hero.prefab", &item);
  const auto reused = item->GetGameObject();
  RunLua("views:Dispose()");
  Step();
  EXPECT_TRUE(reused && reused->ActiveInHierarchy());
}

TEST_F(ModelViews, ASceneWithoutACameraChangesNothing) {
  // Opening fails after the scene was requested, so the checks below make sure that its handle is
  // returned, no view is registered and the map camera stays on.
  EXPECT_NE(Testing::LuaError("Open(1, 'Assets/Rogue.prefab')").find("has no camera"), std::string::npos);
  EXPECT_EQ(AssetsUtil::LiveHandleCount(), 0u);
  EXPECT_TRUE(camera->Enabled() && RenderImageMgr::Instance().renderImages.empty());
}

TEST_F(ModelViews, TheStandaloneFormOwnsItsSceneAndHasNoCamera) {
  const Testing::LogCapture log;
  // Hero has no camera, so setting the field of view must be harmless, while EmitRay and
  // SetBackground raise errors. It does carry a pool component, which makes it a fitting scene to
  // show that disposal destroys rather than pools.
  RunLua(R"(
    local view = Host.RenderImage({ holder = Engine.Toolkit.Graph() }, { scene = "Assets/Hero.prefab", isUseBackground = true })
    scene = view.parentRoot.parent.gameObject
    view:SetVisible(false)
    view:SetCameraFieldOfView(20)
    assert(not scene.activeSelf and not view:IsPlayAnim("idle", 0))
    assert(not pcall(view.EmitRay, view, print) and not pcall(view.SetBackground, view, Engine.Toolkit.Loader(), nil))
    view:Dispose(true))");
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"-------IsPlayAnim--------->>>>>>animationName:idle"});
  // The destruction may wait for the end of the frame, so it is checked after a step.
  Step();
  RunLua("assert(not pcall(function() return scene.activeSelf end), 'the scene was pooled, not destroyed')");
}

TEST_F(ModelViews, AScriptMayPutOneTogetherItself) {
  RunLua(R"(
    local view, parent = Host.RenderImage(), Engine.GameObject("home").transform
    view:InitRenderImage(Engine.Toolkit.Graph(), nil, parent, false)
    assert(view.parentRoot.parent == parent and view.modelRoot.gameObject.layer == Host.RenderImage.MODEL_SHOW))");
}

TEST_F(ModelViewsWithoutBackgroundMaterial, WarnOnceThatItIsMissingAndShowNoBackground) {
  const Testing::LogCapture log;
  RunLua(R"(
    Host.UIPackageManager.Instance:AddPackage("Shop")
    local picture = Engine.Toolkit.Loader()
    picture.url = "ui://Shop/frame"
    local view, called = Open(0.5), 0
    for _ = 1, 3 do view:SetBackground(picture, function() called = called + 1 end) end
    Open(0.9):SetBackground(picture, picture, nil)
    assert(called == 3))");
  EXPECT_EQ(log.Count("FileNotFoundException Assets/GameRes/RenderTexture/FullScreen.mat: add this material"), 1);
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
  for (const size_t index : {0, 1}) {
    const auto background = View(index).parentRoot()->Find("background")->GetComponent<Engine::MeshRenderer>();
    EXPECT_FALSE(background->SharedMaterial());
  }
}

TEST(BackgroundQuad, TakesTheTextureUnderTheView) {
  using Engine::Rect;
  // The picture is the lower right quarter of its texture, 40 by 40 pixels, stretched to 120 by
  // 120.
  const auto under = [](Engine::TextureRegion picture, Rect area) {
    picture.uv = {0.5f, 0, 0.5f, 0.5f};
    picture.size = {40, 40};
    const auto image = std::make_shared<Engine::Toolkit::Image>(std::make_shared<Engine::TextureRegion>(picture));
    image->SetSize({120, 120});
    std::array<Engine::Vector2, 4> uv;
    return std::pair(GetImageUVRect(*image, area, uv), uv);
  };
  // The area counts from the top left but uv from the bottom. Half the width gives 0.25 and a
  // quarter of the height 0.125, so the lower edge is at 0.5 - 0.125 = 0.375.
  EXPECT_EQ(under({}, {0, 0, 60, 30}).first, (Rect{0.5f, 0.375f, 0.25f, 0.125f}));
  EXPECT_EQ(under({}, {0, 0, 999, 999}).first, (Rect{0.5f, 0, 0.5f, 0.5f}));
  // With a grid, only the stretched centre counts. It starts 10 pixels in and spreads 20 pixels
  // over 100, so the area up to 60 takes half of it, 10 source pixels. Those begin at 0.5 + 10 /
  // 40 * 0.5 = 0.625 and are 0.125 wide.
  EXPECT_EQ(under({.grid = Rect{10, 10, 20, 20}}, {0, 0, 60, 60}).first, (Rect{0.625f, 0.25f, 0.125f, 0.125f}));
  EXPECT_EQ(under({.rotated = true}, {0, 0, 120, 120}).second[0], (Engine::Vector2{0.5f, 0.5f}));
}

}  // namespace
}  // namespace Presentation
