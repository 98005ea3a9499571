/*
 * Draws canvases into a small window and compares single pixels, then checks layout and pointer
 * input without looking at a picture. Add places an element by a rectangle in its parent,
 * DrawFrame yields the bitmap, and Shows or InkOf judges it. Pictures and pointer positions count
 * from the lower left. Elements and components must be in place before the frame or the press that
 * is to notice them.
 */
#include "engine/ui/canvas.h"

#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_mesh.h"
#include "support/input_support.h"
#include "support/picture.h"

namespace Engine {
namespace {

using namespace Testing;

/// `area` is in its parent's units from the lower left.
template <class T = Image>
Ref<T> Add(const Component& parent, Rect area, Color color = kWhite) {
  const auto graphic = Make<T>("Element", parent.GetTransform());
  RectTransform& rect = graphic->GetRectTransform();
  // With both anchors on the parent's lower left corner, the size delta is the whole size and the
  // anchored position is measured from that corner. Passing the centre relies on a pivot in the
  // middle.
  rect.SetAnchorMin({});
  rect.SetAnchorMax({});
  rect.SetSizeDelta(area.Size());
  rect.SetAnchoredPosition(area.Center());
  graphic->color = color;
  return graphic;
}

/// The box around the pixels whose red is bright.
Rect InkOf(const Bitmap& picture) {
  // Starts beyond any picture, so that the first bright pixel replaces it.
  Vector2 low{1e6f, 1e6f};
  Vector2 high;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // Four bytes to a pixel, red first. White ink counts, while green and blue do not.
      if (picture.pixels[static_cast<size_t>(y * picture.width + x) * 4] < 128) continue;
      low = Min(low, {static_cast<float>(x), static_cast<float>(y)});
      // The far edge lies one past the pixel: a lone pixel at (5, 7) gives a box from (5, 7) to
      // (6, 8), of size 1 by 1.
      high = Max(high, {static_cast<float>(x + 1), static_cast<float>(y + 1)});
    }
  }
  return Rect::FromMinMax(low, high);
}

// Gives each test a 128 by 64 window, a camera and an empty canvas whose units match the window's
// pixels.
class CanvasPicture : public testing::Test {
 protected:
  void SetUp() override {
    OpenWindow(128, 64);
    camera = MakePixelCamera();
    canvas = Make<Canvas>();
  }

  Ref<Camera> camera;
  Ref<Canvas> canvas;
};

TEST_F(CanvasPicture, DrawsInTreeOrderAndFadesByGroups) {
  const auto back = Add(*canvas, {0, 0, 40, 40}, kRed);
  Add(*back, {20, 0, 10, 10}, kGreen);
  const auto faded = Add(*canvas, {30, 20, 30, 30}, kBlue);
  faded->GetGameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  // Neither this inactive element nor the next one, whose width is not a number, may draw; either
  // could turn the black pixel at (100, 5) white.
  Add(*canvas, {0, 0, 128, 64})->GetGameObject().SetActive(false);
  Add(*canvas, {0, 0, std::nanf(""), 64});
  const auto under = Make<Canvas>();
  // Made last but drawn first: the red element hides it at (5, 35), and it shows at (5, 45), above
  // the red one's top edge at 40.
  under->sortingOrder = -1;
  Add(*under, {0, 30, 10, 34}, kGreen);

  const Bitmap picture = DrawFrame();
  EXPECT_TRUE(Shows(picture, 5, 35, kRed));
  EXPECT_TRUE(Shows(picture, 5, 45, kGreen));
  EXPECT_TRUE(Shows(picture, 25, 5, kGreen));
  // Here the faded blue lies over red, so half of each is left.
  EXPECT_TRUE(Shows(picture, 35, 25, {0.5f, 0, 0.5f}));
  EXPECT_TRUE(Shows(picture, 100, 5, kBlack));
}

TEST_F(CanvasPicture, SlicedImagesKeepTheirBordersAndFill) {
  const auto texture = std::make_shared<Texture2D>(8, 8);
  // Without point sampling, neighbouring texels would blend and the edges tested below would blur.
  texture->filterMode = FilterMode::Point;
  for (int y = 0; y < 8; ++y) {
    // The colours follow the borders given to the sprite: three red columns on the left, two blue
    // rows on top, green elsewhere.
    for (int x = 0; x < 8; ++x) texture->SetPixel(x, y, y >= 6 ? kBlue : x < 3 ? kRed : kGreen);
  }
  texture->Apply();
  const auto image = Add(*canvas, {0, 0, 100, 50});
  image->sprite = Sprite::Create(texture, {0, 0, 8, 8}, {}, 100, {3, 1, 1, 2});
  // Stretched plainly, a texel is 12.5 units wide and the red reaches 37.5. With borders kept, red
  // would end at 3.
  EXPECT_TRUE(Shows(DrawFrame(), 30, 20, kRed));

  image->imageType = Image::ImageType::Filled;
  // Of 100 units 0.6 are filled, so column 59 is the last one drawn and column 60 stays black.
  image->fillAmount = 0.6f;
  const Bitmap picture = DrawFrame();
  EXPECT_TRUE(Shows(picture, 2, 20, kRed));
  EXPECT_TRUE(Shows(picture, 3, 47, kGreen));
  EXPECT_TRUE(Shows(picture, 59, 48, kBlue));
  EXPECT_TRUE(Shows(picture, 60, 20, kBlack));
}

TEST_F(CanvasPicture, TextWrapsAlignsAndHasChineseGlyphs) {
  const auto text = Add<Text>(*canvas, {0, 0, 60, 64});
  text->fontSize = 20;
  text->text = "HH";
  const Rect one_line = InkOf(DrawFrame());
  EXPECT_NEAR(one_line.height, 15, 1);
  EXPECT_NEAR(one_line.YMax(), 60, 1);
  text->text = "HH HH";
  text->alignment = TextAnchor::LowerRight;
  const Rect wrapped = InkOf(DrawFrame());
  // The second word no longer fits into 60 units; the ink grows by exactly one line, 24 units at
  // font size 20.
  EXPECT_EQ(wrapped.height, one_line.height + 24);
  EXPECT_NEAR(wrapped.XMax(), 58, 1);

  // A missing glyph would be an upright box.
  text->text = "一";
  const Rect stroke = InkOf(DrawFrame());
  // The character is a single flat stroke, so its ink is far wider than high.
  EXPECT_GT(stroke.width, 5 * stroke.height);
  // Catches a picture without ink, where both sizes are about minus a million: that is more than
  // minus five million, so the check above would pass.
  EXPECT_GT(stroke.height, 0);
  EXPECT_EQ(AllocationsIn([] { Step(); }), 0u);
}

TEST_F(CanvasPicture, ACameraDrawsItsCanvasIntoItsTarget) {
  const auto target = std::make_shared<RenderTexture>(16, 16);
  const auto filming = Make<Camera>();
  filming->targetTexture = target;
  // The lower depth draws this camera first, so that its target is ready when the main picture
  // shows it in the same frame.
  filming->depth = -1;
  const auto filmed = Make<Canvas>();
  filmed->renderMode = RenderMode::ScreenSpaceCamera;
  filmed->worldCamera = filming;
  Add(*filmed, {0, 8, 16, 8}, kGreen);
  // The 16 by 16 target is shown four times as large, so its green upper half covers the rows from
  // 32 to 64.
  Add<RawImage>(*canvas, {64, 0, 64, 64})->texture = target;

  const Bitmap picture = DrawFrame();
  EXPECT_TRUE(Shows(picture, 100, 50, kGreen));
  EXPECT_TRUE(Shows(picture, 100, 10, filming->backgroundColor));
  // Would be green if the filmed canvas were drawn into the window as well.
  EXPECT_TRUE(Shows(picture, 8, 12, kBlack));
}

TEST_F(CanvasPicture, WorldTextStandsUprightOnItsObject) {
  const auto label = Make<TextMesh>();
  label->text = "L";
  label->characterSize = 40;
  label->GetTransform().SetPosition({90, 32, 0});
  const Bitmap picture = DrawFrame();
  const Rect ink = InkOf(picture);
  EXPECT_TRUE(Near(ink.Center(), {90, 32}, 4));
  // An L has its foot at the lower right and nothing at the upper right; text upside down or
  // mirrored fails one of these two checks.
  EXPECT_TRUE(Shows(picture, Mathf::ToInt(ink.XMax()) - 3, Mathf::ToInt(ink.y) + 1, kWhite));
  EXPECT_TRUE(Shows(picture, Mathf::ToInt(ink.XMax()) - 3, Mathf::ToInt(ink.YMax()) - 2, kBlack));
}

TEST(CanvasLayout, FollowsTheScreenThroughScalerAndAnchors) {
  const auto canvas = Spawn(R"({"type": "Template", "components": [{"type": "Canvas"},
      {"type": "CanvasScaler", "referenceResolution": [400, 300], "matchWidthOrHeight": 1}], "children": [
    {"name": "Bar", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
      "pivot": [0.5, 1], "sizeDelta": [-20, 40], "anchoredPosition": [0, -10]}]}]})");
  RectTransform& bar = *AsRect(*canvas->GetTransform().Find("Bar"));
  Screen::SetSize(1200, 600);
  Step();
  // Matching by height gives a scale of 600 / 300 = 2 and a canvas of 600 by 300 units. The bar
  // spans that width less 20; its pivot is at (300, 290) units, or (600, 580) on the screen.
  EXPECT_EQ(bar.GetRect().Size(), (Vector2{580, 40}));
  EXPECT_TRUE(Near(bar.Position(), {600, 580, 0}));

  bar.SetPosition({620, 500, 0});
  // (620, 500) on the screen is (310, 250) in units, and the anchor point is (300, 300).
  EXPECT_TRUE(Near(bar.AnchoredPosition(), {10, -50}));
  const auto copy = Instantiate(bar.GetGameObject());
  copy->GetTransform().SetParent(bar.Parent(), false);
  Step();
  EXPECT_TRUE(Near(AsRect(copy->GetTransform())->AnchoredPosition(), {10, -50}));
}

TEST(CanvasPointer, ClicksTheTopmostButtonWhileItMay) {
  const auto canvas = Make<Canvas>();
  const auto face = Add(*canvas, {100, 100, 100, 50});
  // The label covers the whole button, so a press meets it first and has to reach the button on
  // its parent.
  Add<Text>(*face, {0, 0, 100, 50});
  const auto button = face->GetGameObject().AddComponent<Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  const auto clicked = [&](Vector2 from, Vector2 to) {
    Press(from);
    Lift(to);
    // Resets the counter for the next call, and is true for exactly one click: a double one counts
    // as a failure.
    return std::exchange(clicks, 0) == 1;
  };
  constexpr Vector2 kOn{150, 120};
  constexpr Vector2 kOff{50, 50};

  EXPECT_TRUE(clicked(kOn, kOn));
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
  EXPECT_FALSE(clicked(kOn, kOff));
  EXPECT_FALSE(clicked(kOff, kOn));
  // The last press landed on nothing, which clears the selection.
  EXPECT_FALSE(EventSystem::CurrentSelectedGameObject());

  button->interactable = false;
  EXPECT_FALSE(clicked(kOn, kOn));
  // A button that may not be clicked still takes the selection.
  EXPECT_EQ(EventSystem::CurrentSelectedGameObject().Get(), &face->GetGameObject());
  button->interactable = true;

  // Invisible, yet it lies on top and takes the pointer. Scaled to nothing, it has no area left to
  // hit.
  const auto cover = Add(*Make<Canvas>(), {0, 0, 500, 500}, Color::Clear());
  EXPECT_FALSE(clicked(kOn, kOn));
  cover->GetTransform().SetLocalScale({});
  EXPECT_TRUE(clicked(kOn, kOn));

  const auto gate = Make<EventSystem>();
  gate->SetEnabled(false);
  EXPECT_FALSE(clicked(kOn, kOn));
  gate->SetEnabled(true);
  // Destroys the button in the middle of its own click, after the first handler has counted. It
  // has to stay the last case, since nothing is left to click.
  button->onClick.Add([&] { DestroyImmediate(canvas->GetGameObject()); });
  EXPECT_TRUE(clicked(kOn, kOn));
}

}  // namespace
}  // namespace Engine
