/*
 * Draws interface components into a small window and compares single pixels, and checks packages,
 * touches, popup menus and tweeners. The picture and package tests share one tiny package, built
 * from a JSON description and a 4 by 4 atlas whose colours show how an image was cut and turned.
 * Some tests build their objects from Lua, which runs the script bindings along the way. Touch
 * positions and picture rows count from the bottom, while the interface counts from the top, hence
 * the subtractions.
 */
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/toolkit/package.h"
#include "engine/toolkit/popup_menu.h"
#include "engine/toolkit/stage.h"
#include "engine/toolkit/tweener.h"
#include "support/input_support.h"
#include "support/picture.h"

namespace Engine::Toolkit {
namespace {

using namespace Testing;

// Image rectangles count from the top of the atlas. The text has a character without a glyph in
// its middle, and the loader follows the right edge of its parent.
constexpr const char* kKit = R"({"type": "UIPackage",
  "images": {"whole": {"atlas": "atlas", "rect": [0, 0, 4, 4]}, "turned": {"atlas": "atlas", "rect": [0, 0, 4, 4], "rotated": true},
             "red": {"atlas": "atlas", "rect": [0, 0, 2, 2]}, "blue": {"atlas": "atlas", "rect": [0, 2, 4, 2]}},
  "fonts": {"dots": {"lineHeight": 2, "glyphs": {"r": {"image": "red", "advance": 3}, "蓝": {"image": "blue", "advance": 4}}}},
  "components": {"Card": {"type": "Toolkit.Container", "size": [32, 32], "children": [
    {"type": "Toolkit.Image", "url": "whole", "size": [8, 8]},
    {"type": "Toolkit.Loader", "url": "turned", "position": [24, 0], "size": [8, 8], "follow": [1, 0]},
    {"type": "Toolkit.TextField", "name": "text", "font": "dots", "text": "r?蓝", "position": [0, 20]}]}}})";

/// Red and green over blue.
std::shared_ptr<Texture2D> MakeAtlas() {
  auto atlas = std::make_shared<Texture2D>(4, 4);
  // Point filtering keeps the blocks from blending when they are enlarged.
  atlas->filterMode = FilterMode::Point;
  for (int y = 0; y < 4; ++y) {
    // Pixel rows count from the bottom, so the rows below 2 form the blue lower half.
    for (int x = 0; x < 4; ++x) atlas->SetPixel(x, y, y < 2 ? kBlue : x < 2 ? kRed : kGreen);
  }
  atlas->Apply();
  return atlas;
}

std::shared_ptr<Package> AddKit(std::string description = kKit) {
  // Captures the description by value, so the callback can still be used after this function has
  // returned.
  return Package::Add("UI/Kit", [=](const std::string&, const std::string& extension, const TypeInfo&) {
    if (extension == ".png") return Package::File{MakeAtlas()};
    return Package::File{std::make_shared<TextAsset>(description)};
  });
}

TEST(ToolkitPicture, DrawsAPackagesComponentAtTheDesignScale) {
  OpenWindow(128, 64);
  MakePixelCamera();
  Stage::SetDesignSize(32, 32);
  const auto package = AddKit();
  const auto card = Package::CreateObject("Kit", "Card");
  card->SetSize(Stage::Root().Size());
  Stage::Root().AddChild(*card);
  // The advances 3 and 4 make 7; the character without a glyph adds no width.
  EXPECT_EQ(static_cast<Container&>(*card).GetChild("text")->Size(), (Vector2{7, 2}));

  const Bitmap picture = DrawFrame();
  // The design fits the window at a scale of 2, so the root is 64 by 32 units. The card grew from
  // 32 to 64, which moves the loader from 24 to 56, or pixel 112. The second glyph starts at 3
  // units, or pixel 6, and leaves a gap at 5.
  const std::tuple<int, int, Color> expected[] = {
      {2, 2, kRed},     {12, 2, kGreen}, {2, 12, kBlue},   // The image,
      {114, 2, kGreen}, {114, 12, kRed}, {124, 2, kBlue},  // the one that is stored turned,
      {1, 41, kRed},    {5, 41, kBlack}, {7, 41, kBlue}};  // and the text.
  for (const auto& [x, down, color] : expected) EXPECT_TRUE(Shows(picture, x, 63 - down, color));
  Step();  // The first fixed step makes the physics world.
  EXPECT_EQ(AllocationsIn([] { Step(); }), 0u);

  package->UnloadAssets();
  EXPECT_TRUE(Shows(DrawFrame(), 2, 61, kBlack));
  package->ReloadAssets();
  EXPECT_TRUE(Shows(DrawFrame(), 2, 61, kRed));
  // An overlay camera draws nothing by itself; it shows again once the main camera has it in its
  // stack.
  Stage::GetCamera()->renderType = CameraRenderType::Overlay;
  EXPECT_TRUE(Shows(DrawFrame(), 2, 61, kBlack));
  Camera::Main()->cameraStack.push_back(Stage::GetCamera());
  EXPECT_TRUE(Shows(DrawFrame(), 2, 61, kRed));
}

TEST(ToolkitPicture, BatchingSavesDrawCallsAndChangesNoPixel) {
  OpenWindow(128, 64);
  MakePixelCamera();
  AddKit();
  RunLua(R"(
    local Engine = Host.Engine
    for _, x in ipairs({ 0, 20, 40, 60, 64 }) do
      local image, mark = Engine.Toolkit.Package.CreateObject("Kit", "whole"), Engine.Toolkit.Graph()
      image.x, image.size = x, Engine.Vector2(16, 16)
      mark.x, mark.size, mark.shape = x + 4, Engine.Vector2(8, 8), Engine.Toolkit.Graph.Shape.Ellipse
      Engine.Toolkit.Stage.root:AddChild(image)
      Engine.Toolkit.Stage.root:AddChild(mark)
    end)");
  const auto draw = [](bool batching) {
    Stage::Root().batching = batching;
    // The counter keeps running, so the cost of one frame is a difference.
    const uint64_t before = Graphics::DrawCalls();
    auto pixels = DrawFrame().pixels;
    return std::pair(Graphics::DrawCalls() - before, pixels);
  };
  const auto [plain_calls, plain] = draw(false);
  const auto [batched_calls, batched] = draw(true);
  // The ten shapes need four calls. The first four images do not touch and share one, as do their
  // marks. The fifth image, at 64, covers part of the fourth mark, so it and its own mark must be
  // drawn after them, in two more calls.
  EXPECT_EQ(plain_calls - batched_calls, 6u);
  EXPECT_TRUE(plain == batched);
}

TEST(ToolkitPackage, NamesTheMistakeInADescription) {
  const std::pair<std::string, std::string> cases[] = {
      {"{", "UI/Kit.bytes"},
      {R"({"type": "Scene"})", "UIPackage"},
      {R"({"type": "UIPackage", "images": {"a": {"rect": [0, 0, 0, 4]}}})", "images.a.rect"},
      {R"({"type": "UIPackage", "fonts": {"f": {"glyphs": {"1": {"image": "none"}}}}})", "fonts.f.glyphs.1"},
      {R"({"type": "UIPackage", "components": {"c": {"type": "Toolkit.Graph", "shap": 1}}})", "shap"},
  };
  for (const auto& entry : cases) {
    const std::string error = ErrorOf([&] { AddKit(entry.first); });
    EXPECT_NE(error.find(entry.second), std::string::npos) << error;
    // A package whose description failed must not stay registered.
    EXPECT_FALSE(Package::Find("Kit"));
  }
}

TEST(ToolkitPointer, PressesBubbleAndAClosingPanelStillCountsAsInterface) {
  Stage::SetDesignSize(667, 375);
  RunLua(R"(
    local Toolkit, Vector2 = Host.Engine.Toolkit, Host.Engine.Vector2
    panel, button, heard = Toolkit.Container(), Toolkit.Button(), ""
    panel.position, button.position, button.size = Vector2(100, 100), Vector2(10, 10), Vector2(50, 20)
    panel:AddChild(button)
    Toolkit.Stage.root:AddChild(panel)
    button.onTouchMove:Add(function(point) heard = heard .. string.format("move %g,%g ", point.x, point.y) end)
    panel.onTouchBegin:Add(function() heard = heard .. "begin " end)
    button.onClick:Add(function() heard = heard .. "click " panel:Dispose() end)
    assert(not pcall(button.AddChild, button, panel)))");
  // Two pixels make one design unit, so this is (120, 115), inside the button that spans (110,
  // 110) to (160, 130).
  constexpr Vector2 kOnButton{240, 750 - 230};

  Press(kOnButton);
  // The point (10, 110) is reported relative to the button's corner, as (-100, 0). Lifting there,
  // off the button, makes no click.
  Drag({20, 750 - 220});
  EXPECT_FALSE(Stage::IsTouchOnUI());
  Lift({20, 750 - 220});
  RunLua("button.enabled = false");
  // A disabled button gives no click, but the panel still hears the press begin.
  Tap(kOnButton);
  RunLua("button.enabled = true");
  Tap(kOnButton);
  // The click has disposed of the panel, yet the touch counts as one on the interface until the
  // frame is over, so the game does not react to it as well.
  EXPECT_TRUE(Stage::IsTouchOnUI());
  RunLua("assert(heard == 'begin move -100,0 begin begin click ', heard)");
  Step();
  EXPECT_FALSE(Stage::IsTouchOnUI());
}

TEST(ToolkitPointer, APopupMenuStaysOnScreenUntilAChoiceOrAPressElsewhere) {
  const auto menu = std::make_shared<PopupMenu>();
  std::string chosen;
  menu->AddItem("March", [&] { chosen += "march"; });
  const auto camp = menu->AddItem("Make camp", [&] { chosen += "camp"; });
  Tap({1330, 5});
  menu->Show();
  // The menu opens at the last touch, close to the corner, and is pushed back inside. Its last
  // item then ends exactly at the corner of the window, and the next tap lands on it.
  EXPECT_EQ(camp->LocalToGlobal(camp->Size()), (Vector2{1334, 750}));
  Tap({1330, 5});
  EXPECT_FALSE(menu->ContentPane()->Parent());
  menu->Show();
  Tap({10, 10});
  EXPECT_FALSE(menu->ContentPane()->Parent());
  EXPECT_EQ(chosen, "camp");
}

TEST(ToolkitTweener, WaitsEasesCompletesAndDiesAtOnce) {
  int completed = 0;
  const auto eased = Tweener::To({0, 0}, {100, 200}, 0.5f);
  eased->delay = 0.25f;
  eased->ease = Ease::InQuad;
  eased->onComplete = [&] { ++completed; };

  const auto owner = std::make_shared<Container>();
  // Both would complete on their first update, as they last no time. The killer runs first and
  // removes every tweener of the owner, so neither may complete, and the victim may not even
  // update.
  const auto killer = Tweener::To(0, 1, 0);
  const auto victim = Tweener::To(0, 1, 0);
  killer->onUpdate = [&](Tweener&) { Tweener::KillAllOf(*owner); };
  victim->onUpdate = [](Tweener&) { ADD_FAILURE() << "a killed tweener was updated"; };
  for (const auto& tweener : {killer, victim}) {
    tweener->SetTarget(owner);
    tweener->onComplete = [&] { completed += 10; };
  }

  Step(30);
  // After 30 frames, or 0.5 seconds, 0.25 have gone to the delay. The tween is halfway, and 0.5
  // squared gives a quarter of (100, 200).
  EXPECT_TRUE(Near(eased->Value(), {25, 50}, 0.1f));
  Step(20);
  EXPECT_EQ(eased->Value(), (Vector2{100, 200}));
  // Either of the killed tweeners would have added 10.
  EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace Engine::Toolkit
