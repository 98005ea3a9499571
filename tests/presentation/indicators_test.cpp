// Skill areas, sprite digits and the painted mask, on the sample's templates.
#include <gmock/gmock.h>

#include <functional>

#include "content/resources/assets_util.h"
#include "engine/lua/lua_env.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "presentation/digits/sprite_number.h"
#include "presentation/indicators/draw_tool.h"
#include "presentation/indicators/skill_area_tool.h"
#include "presentation/mask/draw_mask.h"
#include "support/content_support.h"
#include "support/input_support.h"
#include "support/picture.h"
#include "support/test_support.h"

namespace Presentation {
namespace {

using Engine::Color;
using Engine::Transform;
using Engine::Vector3;
using Tolvane::AssetsUtil;
using namespace Testing;

// Both requests are made before a frame has passed, so two loads of the same shape overlap.
// Exactly one child may remain under the parent, and it must carry the values of the later call:
// radius 5 and angle 60, not 1 and 10. The count is an ASSERT because everything after it works on
// child 0.
TEST(SkillAreaTool, LoadsEachShapeOnceAndSizesIt) {
  UseSampleContent();
  const auto tool = Make<SkillAreaTool>();
  Transform& parent = tool->GetTransform();
  tool->LuaCallStartDraw(1, 10, 1, 0, 0, parent, 1);
  tool->LuaCallStartDraw(1, 60, 5, 0, 0, parent, 2);
  Step(kLoadFrames + 1);
  ASSERT_EQ(parent.ChildCount(), 1) << "the first load was given back";

  const Transform& sector = parent.GetChild(0);
  const auto fill = sector.Find("Fill")->GetComponent<Engine::Renderer>()->SharedMaterial();
  EXPECT_TRUE(Near(sector.LocalScale(), {5, 1, 5}));
  // The fill covers one degree less than the 60 asked for, hence 59 / 360.
  EXPECT_FLOAT_EQ(fill->GetFloat("_Sector_Expand"), 59.0f / 360);
  EXPECT_EQ(fill->GetColor("_FillColor"), (Color{0, 255, 248, 1}));
  // The left edge stands half the angle plus one degree from straight ahead: 60 / 2 + 1 = 31,
  // negative because it lies to the left.
  EXPECT_TRUE(Near(sector.Find("Left")->Up(), Engine::Quaternion::Euler(0, -31, 0) * Vector3::Forward()));

  // The shape is already loaded, so a single step is enough here. The null parent leaves the
  // sector where it hangs, and 400 degrees is held to a full circle: the expand value is 1 and not
  // 399 / 360.
  tool->LuaCallStartDraw(1, 400, 5, 0, 0, nullptr, 1);
  Step();
  EXPECT_EQ(sector.Parent().Get(), &parent);
  EXPECT_EQ(fill->GetFloat("_Sector_Expand"), 1);
  EXPECT_EQ(fill->GetColor("_FillColor"), kRed);
}

TEST(SkillAreaTool, AShapeStillLoadingObeysStopAndDestroy) {
  UseSampleContent();
  const auto tool = Make<SkillAreaTool>();
  // The stop arrives while the load is still under way. The shape is attached all the same when it
  // comes, but it has to come inactive.
  tool->LuaCallStartDraw(2, 0, 3, 0, 0, tool->GetTransform(), 0);
  tool->LuaCallStopDraw();
  Step(kLoadFrames);
  EXPECT_FALSE(tool->GetTransform().GetChild(0).GetGameObject().ActiveSelf());

  // Destroying the tool's shapes must cover the circle that has already arrived as well as the
  // direction shape still loading. The child count of zero checks both, and the handle count shows
  // that the late load was returned.
  tool->LuaCallStartDraw(3, 0, 0, 4, 1, tool->GetTransform(), 0);
  tool->destroy();
  Step(kLoadFrames);
  EXPECT_EQ(tool->GetTransform().ChildCount(), 0);
  EXPECT_EQ(AssetsUtil::LiveHandleCount(), 0);

  // This time the component itself is gone when the load completes, so the completion has no owner
  // to deliver to and must still return its handle.
  tool->LuaCallStartDraw(1, 60, 5, 0, 0, nullptr, 0);
  Engine::DestroyImmediate(tool);
  Step(kLoadFrames);
  EXPECT_EQ(AssetsUtil::LiveHandleCount(), 0);
}

TEST(DrawTool, FillsItsShapeWhereItStands) {
  UseSampleContent();
  const auto tool = Make<DrawTool>();
  // Moving and turning the tool shows whether points are built in its local space. After 90
  // degrees about y, local forward is world +x and local left is world +z. For the sector, the
  // second point is at 45 degrees to the left with radius 2, local (-1.414, 0, 1.414), which lands
  // on (11.414, 0, 1.414). Type 7 expects the same rectangle as type 3, so an unknown type falls
  // back to it.
  tool->GetTransform().SetPosition({10, 0, 0});
  tool->GetTransform().SetEulerAngles({0, 90, 0});
  const struct {
    int type;
    size_t triangles;
    Vector3 second_point;
  } cases[] = {
      {1, 100, {11.414f, 0, 1.414f}}, {2, 99, {11.996f, 0, -0.126f}}, {3, 2, {13, 0, 0.5f}}, {7, 2, {13, 0, 0.5f}}};
  for (const auto& expected : cases) {
    tool->LuaCallStartDraw(expected.type, 90, 2, 3, 1, nullptr, 0);
    Step(kLoadFrames + 1);
    const Engine::Mesh& mesh = *tool->mf->GetMesh();
    // Triangles() holds three indices for each triangle.
    EXPECT_EQ(mesh.Triangles().size(), 3 * expected.triangles);
    EXPECT_TRUE(Near(tool->mf->GetTransform().TransformPoint(mesh.Vertices().at(1)), expected.second_point));
  }
  EXPECT_NE(ErrorOf([&] { tool->CreateMesh({{}}); }), "");
  tool->destroy();
  EXPECT_EQ(AssetsUtil::LiveHandleCount(), 0);
}

TEST(SkillAreas, AMissingTemplateOrFillIsOneWarningThatNamesIt) {
  UseContent();
  const LogCapture log;
  const auto indicators = Make<SkillAreaTool>();
  const auto fill = Make<DrawTool>();
  const struct {
    const char* path;
    std::function<void()> draw;
  } cases[] = {
      {"Assets/GameRes/PipeSkillIndiactor/Perfab/DynamicSector.prefab",
       [&] { indicators->LuaCallStartDraw(1, 60, 5, 0, 0, indicators->GetTransform(), 0); }},
      {"Assets/GameRes/PipeSkillIndiactor/Perfab/Range.prefab",
       [&] { indicators->LuaCallStartDraw(2, 0, 3, 0, 0, indicators->GetTransform(), 0); }},
      {"Assets/GameRes/PipeSkillIndiactor/Perfab/DynamicDirection.prefab",
       [&] { indicators->LuaCallStartDraw(3, 0, 0, 4, 1, indicators->GetTransform(), 1); }},
      {"Assets/GameRes/BattleField/DrawToolMaterial.mat",
       [&] {
         // Dropping what the fill holds before each draw makes the three rounds start alike. It
         // also means destroy() has to cope with a tool that has loaded nothing yet.
         fill->destroy();
         fill->LuaCallStartDraw(1, 90, 2, 3, 1, nullptr, 0);
       }},
  };
  for (const auto& missing : cases) {
    for (int time = 0; time < 3; ++time) {
      missing.draw();
      Step(kLoadFrames + 1);
    }
    EXPECT_EQ(log.Count(fmt::format("FileNotFoundException {}: add this", missing.path)), 1) << missing.path;
  }
  // Together with the count of one for each path, this total shows that the twelve draws logged
  // nothing besides the four warnings.
  EXPECT_EQ(log.entries.size(), std::size(cases));
  EXPECT_EQ(indicators->GetTransform().ChildCount(), 0);
  EXPECT_TRUE(fill->mf->GetMesh()->Triangles().empty());
  EXPECT_EQ(AssetsUtil::LiveHandleCount(), 0);
}

TEST(SpriteNumber, ShowsOnlyTheLatestNumber) {
  // Keeps the delivery callbacks instead of answering them, so the test decides when and in which
  // order sprites arrive. Release() is the only thing that empties the list.
  struct SlowFetcher : ISpriteFetcher {
    void Fetch(int digit, Delivery deliver) override { requests.emplace_back(digit, deliver); }
    void Release() override { requests.clear(); }
    std::vector<std::pair<int, Delivery>> requests;
  };
  const auto fetcher = std::make_shared<SlowFetcher>();
  const auto number = Make<SpriteNumber>();
  number->SpriteFetcher = fetcher;
  number->SetNumber(305, 1, 0, 0);
  number->SetNumber(42, 1, 0, 0);
  // Answering from the newest request to the oldest lets anything left over from 305 arrive last,
  // where it would overwrite 42 if it were accepted. A delivery must not lead to Release(), since
  // that would clear the vector this loop is walking.
  for (auto request = fetcher->requests.rbegin(); request != fetcher->requests.rend(); ++request) {
    const auto sprite = std::make_shared<Engine::Sprite>();
    sprite->SetName(std::to_string(request->first));
    request->second(sprite);
  }
  EXPECT_EQ(number->SRS[0]->sprite->Name() + number->SRS[1]->sprite->Name(), "42");
  // Two digits one unit apart are centred on the origin, so the first sits at -(2 - 1) / 2 = -0.5.
  EXPECT_EQ(number->SRS[0]->GetTransform().LocalPosition().x, -0.5f);
  EXPECT_FALSE(number->SRS[2]->GetGameObject().ActiveSelf());
  Engine::DestroyImmediate(number);
  EXPECT_TRUE(fetcher->requests.empty());
}

// Scales the card to the size of the window, so that a press at a pixel hits the same point of the
// card. The cover is red and the picture under it green, which makes the colour of a pixel tell
// whether it was scratched. The Lua globals mask and stamps outlive SetUp, and a test may define
// onStamp to act from inside the stamp handler.
class PaintedMask : public testing::Test {
 protected:
  void SetUp() override {
    UseSampleContent();
    OpenWindow(200, 100);
    MakePixelCamera();
    RunLua(R"(
      local _, item = Host.Tolvane.AssetsUtil.LoadGameObject(1, "Assets/Arts/Yard/ScratchCard.prefab")
      local card = item:GetGameObject()
      card.transform.position, card.transform.localScale = {100, 50, 0}, {200, 100, 1}
      mask, stamps = card:GetComponent(typeof(Host.DrawMask)), 0
      mask:RegisterHandler(nil, function() stamps = stamps + 1; if onStamp then onStamp() end end, nil)
      mask:SetTriggerVisible(true))");
    const auto& material = Lua().Global().Get<Engine::Ref<DrawMask>>("mask")->mat;
    material->SetTexture("_MainTex", Engine::Texture2D::Plain(kGreen));
    material->SetTexture("_Cover", Engine::Texture2D::Plain(kRed));
  }
};

TEST_F(PaintedMask, RevealsAlongAStrokeUntilItIsReset) {
  Press({20, 30});
  Drag({50, 30});
  // Eleven stamps fit one at the press and one for every three pixels of the 30 pixel drag. The
  // pixel at (35, 30) lies on that line, while (35, 70) is 40 pixels away from it.
  RunLua("assert(stamps == 11)");
  const Engine::Bitmap picture = DrawFrame();
  EXPECT_TRUE(Shows(picture, 35, 30, kGreen));
  EXPECT_TRUE(Shows(picture, 35, 70, kRed));
  RunLua("mask:ResetMask()");
  EXPECT_TRUE(Shows(DrawFrame(), 35, 30, kRed));
}

// The pointer travels from 20 to 150 while the mask takes no input. Joining the two ends would lay
// down dozens of stamps, so a total of two proves that the stroke starts afresh.
TEST_F(PaintedMask, DoesNotJoinStrokesAcrossAPauseInItsInput) {
  Press({20, 30});
  RunLua("mask:SetTriggerVisible(false)");
  Drag({150, 30});
  RunLua("mask:SetTriggerVisible(true)");
  Step();
  Drag({154, 30});
  RunLua("assert(stamps == 2, stamps)");
}

TEST_F(PaintedMask, BoundsItsStampsAndSurvivesItsHandlers) {
  // With a step of zero a stroke makes no progress from stamp to stamp, so only a fixed bound can
  // end it. The handler also disposes the mask in the middle of painting. The total of 200 covers
  // the press and both drags.
  RunLua("mask.step = 0; function onStamp() mask:Dispose() end");
  Press({20, 30});
  Drag({50, 30});
  Drag({90, 30});
  RunLua("assert(stamps == 200)");
  // A disposed mask answers with a Lua error that the script can catch.
  EXPECT_NE(LuaError("mask:ResetMask()"), "");
  EXPECT_NE(LuaError("mask:Beizier({0, 0}, {0, 0}, {1, 1}, 0)"), "");
}

}  // namespace
}  // namespace Presentation
