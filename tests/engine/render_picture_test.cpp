// Small scenes drawn off screen, and judged by chosen pixels.
#include "engine/base/files.h"
#include "engine/render/command_buffer.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/render/pipeline.h"
#include "engine/render/primitives.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "support/picture.h"

namespace Engine {
namespace {

using namespace Testing;

// Rectangles are x, y, width and height. Under the pixel camera one world unit is one pixel, with
// the origin at the bottom left, so this covers the whole 64 by 64 picture.
constexpr Rect kAll{0, 0, 64, 64};
constexpr Rect kLeftHalf{0, 0, 32, 64};
constexpr Color kYellow{1, 1, 0};
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class Picture : public testing::Test {
 protected:
  void SetUp() override {
    OpenWindow();
    m_camera = MakePixelCamera();
  }

  /// Red and green in the bottom row, blue and white above.
  static std::shared_ptr<Texture2D> Corners() {
    // The index i runs along the rows from the bottom: blue is i = 2, which gives x = 0 and y = 1.
    // Point filtering keeps each quarter a flat colour, so a test may pick a pixel anywhere inside
    // it.
    auto texture = std::make_shared<Texture2D>(2, 2);
    texture->filterMode = FilterMode::Point;
    for (int i = 0; const Color color : {kRed, kGreen, kBlue, kWhite}) {
      texture->SetPixel(i % 2, i / 2, color);
      ++i;
    }
    return texture;
  }

  /// 32 pixels wide, about `position`.
  static Ref<SpriteRenderer> MakeSprite(Vector3 position, Color color,
                                        const std::shared_ptr<Texture2D>& texture = Texture2D::White()) {
    const auto renderer = Make<SpriteRenderer>();
    // The last argument is pixels per unit. A texture 2 pixels wide gives 2 / 32 = 0.0625, so its
    // 2 pixels span 32 units whatever the size of the texture.
    renderer->sprite =
        Sprite::Create(texture, Rect::FromMinMax({}, texture->Size()), Sprite::kCenter, texture->Size().x / 32);
    renderer->color = color;
    renderer->GetTransform().SetPosition(position);
    return renderer;
  }

  // Takes the difference across one Step, so that draw calls of earlier frames in the same test do
  // not count.
  static uint64_t DrawCallsOfAFrame() {
    const uint64_t before = Graphics::DrawCalls();
    Step();
    return Graphics::DrawCalls() - before;
  }

  Ref<Camera> m_camera;
};

TEST_F(Picture, OpaqueThingsHideWhatIsBehindAndShowOnlyTheirFront) {
  // A smaller z is nearer. Red covers the left half in front of green, so the border between them
  // falls between pixels 31 and 32.
  MakeQuad(kLeftHalf, 1, MakeMaterial(kRed));
  MakeQuad(kAll, 2, MakeMaterial(kGreen));
  // The nearest quad of all, turned to show its back. If back faces were drawn, the whole picture
  // would be blue.
  MakeQuad(kAll, 0, MakeMaterial(kBlue))->GetTransform().SetEulerAngles({0, 180, 0});
  // The negative width mirrors the quad over x 48 to 64 and so reverses its winding. The renderer
  // has to allow for that, or this quad would be taken for a back face.
  MakeQuad({64, 0, -16, 16}, 0, MakeMaterial(kWhite));
  const Bitmap picture = DrawFrame();
  EXPECT_TRUE(Shows(picture, 31, 32, kRed));
  EXPECT_TRUE(Shows(picture, 32, 32, kGreen));
  EXPECT_TRUE(Shows(picture, 56, 8, kWhite)) << "a mirrored object keeps its front";
}

TEST_F(Picture, TransparentThingsGoByOrderThenQueueThenDepth) {
  // Both sprites span 16 to 48 on each axis. At x = 40 half red lies over green; at x = 24 the
  // opaque blue quad, at depth 1.5, hides the green sprite and shows through the red one.
  MakeSprite({32, 32, 1}, kRed.WithAlpha(0.5f));
  const auto far = MakeSprite({32, 32, 2}, kGreen);
  MakeQuad(kLeftHalf, 1.5f, MakeMaterial(kBlue));
  Bitmap picture = DrawFrame();
  EXPECT_TRUE(Shows(picture, 40, 32, {0.5f, 0.5f, 0}));
  EXPECT_TRUE(Shows(picture, 24, 32, {0.5f, 0, 0.5f}));

  // A later queue draws the farther sprite last, and it covers the nearer red one, which also
  // shows that sprites leave no depth behind.
  far->GetMaterial()->SetRenderQueue(RenderQueue::kTransparent + 1);
  EXPECT_TRUE(Shows(DrawFrame(), 40, 32, kGreen));
  // The sorting order outranks the queue, so green goes back to being drawn first although its
  // queue is still the later one.
  far->sortingOrder = -1;
  EXPECT_TRUE(Shows(DrawFrame(), 40, 32, {0.5f, 0.5f, 0}));
}

TEST_F(Picture, MaterialFloatsDriveBlendingAndDepth) {
  MakeQuad(kAll, 1, MakeMaterial(kRed));
  const auto wall = MakeMaterial(kGreen.WithAlpha(0.25f));
  MakeQuad(kAll, 0, wall);
  // With the default state the alpha of 0.25 has no effect, and the wall hides what is behind it.
  EXPECT_TRUE(Shows(DrawFrame(), 8, 8, kGreen));
  wall->SetFloat("_SrcBlend", 5);
  wall->SetFloat("_DstBlend", 10);
  wall->SetFloat("_ZWrite", 0);
  // The blend needs the red quad to be in the picture already, so the wall moves to the queue that
  // is drawn after the opaque one. The result is a quarter of green over three quarters of red.
  wall->SetRenderQueue(RenderQueue::kTransparent);
  EXPECT_TRUE(Shows(DrawFrame(), 8, 8, {0.75f, 0.25f, 0}));
}

TEST_F(Picture, TexturesStartAtTheBottomLeftAndUploadOnceAFrame) {
  const auto texture = Corners();
  const auto material = MakeMaterial(kWhite);
  material->SetMainTexture(texture);
  MakeQuad(kAll, 0, material);
  const Bitmap picture = DrawFrame();
  EXPECT_TRUE(Shows(picture, 8, 8, kRed));
  EXPECT_TRUE(Shows(picture, 56, 8, kGreen));
  EXPECT_TRUE(Shows(picture, 8, 56, kBlue));

  texture->SetPixel(1, 0, kYellow);
  texture->Apply();
  texture->Apply();
  // Pixel 8 lies at about 0.13 across the quad; the offset moves it to about 0.63, into the right
  // texel, which has just turned from green to yellow.
  material->SetTextureOffset("_MainTex", {0.5f, 0});
  EXPECT_TRUE(Shows(DrawFrame(), 8, 8, kYellow));
  Step();
  // The first frame uploads once, and the two Apply calls share the second upload. The extra Step
  // changes nothing and must not add a third.
  EXPECT_EQ(texture->UploadCount(), 2);

  // A row of this texture is 3 bytes, which is not a multiple of GL's default row alignment of 4,
  // so an upload that ignores this would skew the rows.
  const auto alpha = std::make_shared<Texture2D>(3, 3, TextureFormat::Alpha8);
  alpha->Fill(kBlack.WithAlpha(0.5f));
  MakeSprite({16, 16, -1}, kBlue, alpha);
  // Only the alpha of the fill counts, not its black: half of the blue tint over half of the
  // yellow behind gives 0.5 in each channel.
  EXPECT_TRUE(Shows(DrawFrame(), 8, 8, {0.5f, 0.5f, 0.5f}));
}

TEST_F(Picture, AMeshRefilledEachFrameShowsItsColoursAndBothUvSetsPastSixteenBitIndices) {
  // Each output channel reads another vertex stream: red the colour, green the first uv set, blue
  // the second. A stream that is lost or swapped therefore shows up in a channel of its own.
  const auto shader = Shader::Create(R"(@shader Test/Streams
    @varying vec4 v_Color
    @varying vec2 v_Uv
    @varying vec2 v_Uv2
    @vertex
    void main() { v_Color = a_Color; v_Uv = a_Uv; v_Uv2 = a_Uv2; gl_Position = ObjectToClip(a_Position); }
    @fragment
    void main() { o_Color = vec4(v_Color.r, v_Uv.x, v_Uv2.y, 1.0); })");
  const auto filter = Make<MeshFilter>();
  filter->GetGameObject().AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>(shader));
  // Only the last four vertices are used, so that every index needs more than 16 bits.
  constexpr int kVertices = 70'000;
  std::vector<Vector3> vertices(kVertices);
  std::vector<Color> colors(kVertices);
  std::vector<Vector2> uv(kVertices);
  std::vector<Vector2> uv2(kVertices);
  // Moves the last four vertices to a strip 32 wide that starts at `left`, and sets the other
  // streams throughout. The first index is 69,996, above the 65,535 that 16 bits can hold.
  const auto fill = [&](float left, Color color, Vector2 first, Vector2 second) {
    const Vector3 corners[] = {{left, 0, 0}, {left, 64, 0}, {left + 32, 64, 0}, {left + 32, 0, 0}};
    std::ranges::copy(corners, vertices.end() - 4);
    std::ranges::fill(colors, color);
    std::ranges::fill(uv, first);
    std::ranges::fill(uv2, second);
    Mesh& mesh = *filter->GetMesh();
    mesh.SetVertices(vertices);
    mesh.SetColors(colors);
    mesh.SetUv(uv);
    mesh.SetUv2(uv2);
    constexpr int kFirst = kVertices - 4;
    // The corners run clockwise from the lower left, and the two triangles share the diagonal
    // between the first and the third, so both face the camera.
    mesh.SetTriangles(std::array{kFirst, kFirst + 1, kFirst + 2, kFirst + 2, kFirst + 3, kFirst});
    mesh.RecalculateBounds();
  };

  fill(0, kRed, {0.5f, 0}, {0, 1});
  Bitmap picture = DrawFrame();
  EXPECT_TRUE(Shows(picture, 16, 32, {1, 0.5f, 1}));
  EXPECT_TRUE(Shows(picture, 48, 32, kBlack));

  // Position, colour and both uv sets change together, so a stream left over from the first fill
  // would spoil one of the two pixels.
  fill(32, kBlack, {1, 0}, {0, 0});
  picture = DrawFrame();
  EXPECT_TRUE(Shows(picture, 16, 32, kBlack));
  EXPECT_TRUE(Shows(picture, 48, 32, kGreen));
  // The vectors live outside the lambda and keep their size, so an allocation counted here would
  // come from the mesh or the frame.
  EXPECT_EQ(AllocationsIn([&] {
              fill(0, kRed, {0, 0}, {0, 0});
              Step();
            }),
            0)
      << "a refill of the same size";
}

TEST_F(Picture, SpritesOfOneTextureAreOneDrawCallAndAllocateNothing) {
  const auto texture = Corners();
  MakeSprite({16, 16, 0}, kWhite, texture)->flipX = true;
  MakeSprite({48, 16, 0}, kWhite, texture)->flipY = true;
  const auto tinted = MakeSprite({16, 48, 5}, kYellow, texture);
  const Bitmap picture = DrawFrame();
  // Without the flip this corner would be red. Flipping x brings in the green from the right, and
  // flipping y below brings in the blue from above.
  EXPECT_TRUE(Shows(picture, 4, 4, kGreen));
  EXPECT_TRUE(Shows(picture, 36, 4, kBlue));
  EXPECT_TRUE(Shows(picture, 28, 60, kYellow));
  EXPECT_EQ(DrawCallsOfAFrame(), 1);
  // The same scene has been drawn twice by now, so what is set up on first use is no longer
  // counted.
  EXPECT_EQ(AllocationsIn([] { Step(); }), 0);

  // A property block gives this sprite values that the others lack, so it can no longer share
  // their batch and needs a draw call of its own.
  tinted->PropertyBlock().SetColor("_Color", kRed);
  EXPECT_EQ(DrawCallsOfAFrame(), 2);
  EXPECT_TRUE(Shows(DrawFrame(), 28, 60, kRed));
}

TEST_F(Picture, EqualMeshesAreInstancedAndWhatIsUnseenIsCulled) {
  const auto first = MakeQuad({0, 0, 8, 8}, 0, MakeMaterial(kRed));
  // The copies keep the mesh and the material of the first quad, which is what lets all three go
  // out as one instanced call. Each is 8 wide about its x, so the last one ends at the right edge,
  // 64.
  for (const float x : {20.0f, 60.0f}) Instantiate(first->GetGameObject(), {x, 4, 0}, {});
  // This quad begins one pixel past the right edge. The next one fills the view in front of
  // everything, but its layer is masked out; drawing either would raise the count above one.
  MakeQuad({65, 0, 8, 8}, 0, MakeMaterial(kGreen));
  MakeQuad(kAll, -1, MakeMaterial(kGreen))->GetGameObject().SetLayer(9);
  m_camera->cullingMask = ~(1 << 9);
  EXPECT_EQ(DrawCallsOfAFrame(), 1);
  EXPECT_TRUE(Shows(DrawFrame(), 60, 4, kRed));
}

TEST_F(Picture, EachLensDrawsWhereItsConversionsSay) {
  m_camera->GetTransform().SetPosition({100, 50, -30});
  m_camera->GetTransform().SetEulerAngles({30, -20, 0});
  for (const bool orthographic : {false, true}) {
    m_camera->orthographic = orthographic;
    m_camera->orthographicSize = 20;
    // A point 40 units ahead of the tilted camera. On a 64 pixel screen 0.7 and 0.3 become pixels
    // 44.8 and 19.2, and the picture has to agree with that for both kinds of lens.
    const Vector3 spot = m_camera->ViewportToWorldPoint({0.7f, 0.3f, 40});
    const auto quad = MakeQuad({spot.x - 1.5f, spot.y - 1.5f, 3, 3}, spot.z, MakeMaterial(kRed));
    // Turned with the camera, the small quad faces it squarely. The pixels tried below lie on its
    // centre and six to the left or above, where it must not reach.
    quad->GetTransform().SetRotation(m_camera->GetTransform().Rotation());
    const Vector3 pixel = m_camera->WorldToScreenPoint(spot);
    EXPECT_TRUE(Near(pixel.XY(), {44.8f, 19.2f}, 0.01f));

    const Bitmap picture = DrawFrame();
    EXPECT_TRUE(Shows(picture, 44, 19, kRed)) << orthographic;
    EXPECT_TRUE(Shows(picture, 38, 19, kBlack)) << orthographic;
    EXPECT_TRUE(Shows(picture, 44, 25, kBlack)) << orthographic;
    // Removed so that the picture of the second lens holds just its own quad.
    Destroy(quad->GetGameObject());
  }
}

TEST_F(Picture, AUniformComesFromTheBlockThenTheMaterialThenTheGlobals) {
  const auto shader = Shader::Create(R"(@shader Test/Values
    @global float _Red 0.25
    @keywords _BLUE_ON
    uniform float _Greens[4];
    @vertex
    void main() { gl_Position = ObjectToClip(a_Position); }
    @fragment
    void main() {
      o_Color = vec4(_Red, _Greens[2] + _Greens[3], 0.0, 1.0);
    #ifdef _BLUE_ON
      o_Color.b = 1.0;
    #endif
    })");
  const auto quad = MakeQuad(kAll, 0, std::make_shared<Material>(shader));
  // Nothing has been set yet: red is the default from the shader's @global line, and the array
  // reads as zero. From here on each step adds a source that outranks the earlier ones, which stay
  // set.
  EXPECT_TRUE(Shows(DrawFrame(), 8, 8, {0.25f, 0, 0}));
  Shader::Globals().SetFloat("_Red", 0.5f);
  // Three values for an array of four: element 2 becomes 0.5 and element 3 stays 0, so their sum
  // in the shader is 0.5.
  Shader::Globals().SetFloatArray("_Greens", std::array{0.0f, 0.0f, 0.5f});
  EXPECT_TRUE(Shows(DrawFrame(), 8, 8, {0.5f, 0.5f, 0}));
  quad->SharedMaterial()->SetFloat("_Red", 0.75f);
  Shader::GlobalKeywords().Set("_BLUE_ON", true);
  EXPECT_TRUE(Shows(DrawFrame(), 8, 8, {0.75f, 0.5f, 1}));
  quad->PropertyBlock().SetFloat("_Red", 1);
  EXPECT_TRUE(Shows(DrawFrame(), 8, 8, {1, 0.5f, 1}));
}

TEST_F(Picture, AnOverlayCameraDrawsOnlyFromAStackAndOverEverything) {
  MakeQuad(kAll, 0, MakeMaterial(kRed));
  // The green quad is far behind the red one. It can show in front only if the overlay camera
  // ignores the depth that the first camera left.
  MakeQuad(kLeftHalf, 50, MakeMaterial(kGreen))->GetGameObject().SetLayer(5);
  m_camera->cullingMask = 1;
  const auto overlay = MakePixelCamera();
  overlay->cullingMask = 1 << 5;
  overlay->renderType = CameraRenderType::Overlay;
  // The overlay camera is enabled but in no stack yet, so it draws nothing.
  EXPECT_TRUE(Shows(DrawFrame(), 8, 8, kRed));

  // The null entry is passed over and the repeated camera is drawn once: one call for red and one
  // for green make the two expected below.
  m_camera->cameraStack = {overlay, nullptr, overlay};
  const Bitmap picture = DrawFrame();
  EXPECT_TRUE(Shows(picture, 8, 8, kGreen));
  EXPECT_TRUE(Shows(picture, 56, 8, kRed));
  EXPECT_EQ(DrawCallsOfAFrame(), 2);
}

TEST_F(Picture, ACameraFillsATextureThatAnotherShows) {
  const auto filler = MakePixelCamera();
  filler->targetTexture = std::make_shared<RenderTexture>(32, 32);
  filler->backgroundColor = kBlue;
  // The layers part the two cameras: the filler sees just the green quad, and the main camera just
  // the quad that shows the texture. Without this the textured quad would also be drawn into its
  // own texture.
  filler->cullingMask = 1 << 5;
  m_camera->cullingMask = 1;
  MakeQuad({0, 0, 64, 32}, 0, MakeMaterial(kGreen))->GetGameObject().SetLayer(5);
  MakeQuad(kAll, 0, MakeMaterial(kWhite))->SharedMaterial()->SetMainTexture(filler->targetTexture);
  const Bitmap picture = DrawFrame();
  EXPECT_TRUE(Shows(picture, 8, 8, kGreen));
  EXPECT_TRUE(Shows(picture, 8, 56, kBlue));

  Texture2D part(8, 8, TextureFormat::RGB24);
  // The region starts at column 28, row 12 of the 32 by 32 texture. Green fills rows 0 to 15, so
  // row 3 of the part is still green and row 4 is blue. Column 4 would be column 32, past the
  // edge, and comes out black.
  part.ReadPixels(*filler->targetTexture, {28, 12, 8, 8});
  EXPECT_EQ(part.GetPixel(0, 3), kGreen);
  EXPECT_EQ(part.GetPixel(0, 4), kBlue);
  EXPECT_EQ(part.GetPixel(4, 4), kBlack);

  Window::SaveScreenshot(ScratchFolder() + "/shot.png");
  EXPECT_TRUE(Shows(Bitmap::Decode(Files::Read(ScratchFolder() + "/shot.png").value()), 8, 56, kBlue));
}

// A renderer that draws one large triangle in screen pixels. Its short sides are 200 long, so it
// covers the whole 64 by 64 picture, whose far corner has x + y = 128. It reports boundless bounds
// so that culling never drops it.
class ClippedOverlay : public Renderer {
 public:
  ClippedOverlay() { SetScreenOverlay(true); }
  Bounds WorldBounds() const override { return kEverywhere; }
  void Draw(Painter& painter, const Paint& paint, int /*index*/) override {
    const Color32 color = Color32::From(tint);
    const Vertex corners[] = {{{0, 0, 0}, {}, color}, {{0, 200, 0}, {}, color}, {{200, 0, 0}, {}, color}};
    // The clip is set before the triangle it applies to. An empty optional means no clip.
    painter.SetClip(clip);
    painter.Triangles(paint, corners, std::array{0, 1, 2});
  }

  Color tint;
  std::optional<Rect> clip;
};

TEST_F(Picture, ScreenOverlaysComeLastInPixelsAndKeepTheirClipToThemselves) {
  MakeQuad(kAll, -90, MakeMaterial(kRed));
  // Created first but given the higher order, so it is drawn after `lower`. That puts it in the
  // place where a clip left set by `lower` would wrongly cut it.
  const auto upper = Make<ClippedOverlay>();
  upper->tint = kBlue.WithAlpha(0.5f);
  upper->sortingOrder = 1;
  const auto lower = Make<ClippedOverlay>();
  lower->tint = kGreen;
  lower->clip = Rect{10, 20, 5, 5};
  const Bitmap picture = DrawFrame();
  // The clip covers rows 20 to 24. Inside it half blue lies over green; one row higher it lies
  // over the red quad, which overlays cover although it is far nearer to the camera.
  EXPECT_TRUE(Shows(picture, 10, 24, {0, 0.5f, 0.5f}));
  EXPECT_TRUE(Shows(picture, 10, 25, {0.5f, 0, 0.5f}));
}

TEST_F(Picture, AMaskShowsOrHidesTheSpritesThatAskForIt) {
  const auto inside = MakeSprite({32, 16, 0}, kRed);
  inside->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  MakeSprite({32, 48, 0}, kGreen)->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
  const auto mask = Make<SpriteMask>();
  mask->sprite = inside->sprite;
  // The mask covers y 16 to 48, the upper half of the red sprite and the lower half of the green
  // one. It stands behind both, so its depth plays no part.
  mask->GetTransform().SetPosition({32, 32, 9});
  const Bitmap picture = DrawFrame();
  EXPECT_TRUE(Shows(picture, 32, 8, kBlack));
  EXPECT_TRUE(Shows(picture, 32, 24, kRed));
  EXPECT_TRUE(Shows(picture, 32, 40, kBlack));
  EXPECT_TRUE(Shows(picture, 32, 56, kGreen));
}

TEST_F(Picture, ALineHasItsWidthAndColoursAndATrailFadesBehindItsObject) {
  const auto line = Make<LineRenderer>();
  // The repeated point and the one that is not a number must add neither length nor a gap, so the
  // line still runs from 0 to 64.
  line->positions = {{0, 8, 0}, {32, 8, 0}, {32, 8, 0}, {kNaN, 0, 0}, {64, 8, 0}};
  line->startWidth = line->endWidth = 4;
  line->startColor = kRed;
  line->endColor = kBlue;

  const auto trail = Make<TrailRenderer>();
  trail->startWidth = trail->endWidth = 4;
  // The object moves 2 units a frame, so a life of ten frames leaves a trail about 20 units long:
  // from 60 back to about 40.
  trail->time = 10 * kFrame;
  for (float x = 0; x <= 60; x += 2) {
    trail->GetTransform().SetPosition({x, 40, 0});
    Step();
  }
  const Bitmap picture = DrawFrame();
  // The centre of pixel 16 is 16.5 / 64 = 0.26 of the way from red to blue. A width of 4 about y =
  // 8 ends at 10, so row 9 is the last one covered.
  EXPECT_TRUE(Shows(picture, 16, 9, {0.74f, 0, 0.26f}));
  EXPECT_TRUE(Shows(picture, 16, 10, kBlack));
  EXPECT_TRUE(Shows(picture, 45, 40, kWhite));
  EXPECT_TRUE(Shows(picture, 39, 40, kBlack));

  // The largest float as a lifetime must keep the points, not overflow and drop them. Clear then
  // removes them whatever their age.
  trail->time = std::numeric_limits<float>::max();
  Step(30);
  EXPECT_TRUE(Shows(DrawFrame(), 45, 40, kWhite));
  trail->Clear();
  EXPECT_TRUE(Shows(DrawFrame(), 45, 40, kBlack));
}

TEST_F(Picture, ABoneCarriesItsVerticesEvenIntoView) {
  const auto bone = GameObject::Create();
  const auto skinned = Make<SkinnedMeshRenderer>();
  skinned->SetSharedMaterial(MakeMaterial(kRed));
  // The renderer's own place is far out of view. The quad can appear only if both drawing and
  // culling follow the bone.
  skinned->GetTransform().SetPosition({-500, 0, 0});
  skinned->sharedMesh = PrimitiveMesh(PrimitiveType::Quad);
  // All four vertices hang on bone 0 with full weight. The bind matrix scales the unit quad to 8
  // pixels about the bone, so 3 pixels to the side is still inside.
  skinned->sharedMesh->SetSkin(std::vector<BoneWeight>(4, {{0}, {1}}), std::array{Matrix4::TRS({}, {}, {8, 8, 8})});
  skinned->bones = {bone->GetTransform()};
  for (const int x : {10, 50}) {
    bone->GetTransform().SetPosition({static_cast<float>(x), 30, 0});
    const Bitmap picture = DrawFrame();
    EXPECT_TRUE(Shows(picture, x + 3, 30, kRed));
    // For x = 10 this looks at 50 and for 50 at 10, the place of the bone in the other pass, so
    // vertices left behind would be seen.
    EXPECT_TRUE(Shows(picture, 60 - x, 30, kBlack));
  }
}

TEST_F(Picture, TheSunLightsAndCastsShadowsAsFarAsThePipelineSays) {
  RenderSettings::ambientLight = {0.2f, 0.2f, 0.2f};
  const auto pipeline = std::make_shared<PipelineAsset>();
  pipeline->shadowDistance = 200;
  Graphics::SetPipeline(pipeline);
  const auto sun = Make<Light>();
  // At 60 degrees the light meets the wall with a cosine of 0.5, so lit parts get 0.2 ambient +
  // 0.5 = 0.7.
  sun->GetTransform().SetEulerAngles({0, 60, 0});
  sun->shadows = true;
  const auto wall = MakeQuad(kAll, 10, MakeMaterial(kWhite, BuiltinShaders::kLit));
  // The shadow lands 10 * tan 60° = 17.3 units to the right of the caster, at about x 25 to 33 on
  // the wall, so pixel 29 lies in it.
  const auto caster = MakeQuad({8, 24, 8, 16}, 0, MakeMaterial(kRed));

  constexpr Color kLit{0.7f, 0.7f, 0.7f};
  Bitmap picture = DrawFrame();
  EXPECT_TRUE(Shows(picture, 29, 32, RenderSettings::ambientLight));
  for (int x = 40; x < 60; ++x) ASSERT_TRUE(Shows(picture, x, 32, kLit)) << "the wall shades itself";
  sun->shadowStrength = 0.5f;
  // At half strength half of the sun's 0.5 comes through: 0.2 + 0.25 = 0.45.
  EXPECT_TRUE(Shows(DrawFrame(), 29, 32, {0.45f, 0.45f, 0.45f}));

  // Puts the flag back after the check, so each of the three switches is shown to remove the
  // shadow on its own.
  const auto unshadowed_while_off = [&](bool& flag) {
    flag = false;
    EXPECT_TRUE(Shows(DrawFrame(), 29, 32, kLit));
    flag = true;
  };
  unshadowed_while_off(wall->receiveShadows);
  unshadowed_while_off(caster->castShadows);
  unshadowed_while_off(sun->shadows);
  // The pipeline is already in use, and a change to it takes effect at the next frame. No distance
  // means no shadows.
  pipeline->shadowDistance = 0;
  EXPECT_TRUE(Shows(DrawFrame(), 29, 32, kLit));
}

TEST_F(Picture, ACommandBufferStampsATextureThatKeepsItsContent) {
  const auto mask = std::make_shared<RenderTexture>(32, 32, 0, RenderTextureFormat::R8, 2);
  const auto brush = MakeMaterial(kWhite);
  brush->enableInstancing = true;
  const auto stamp = [&](std::vector<Vector3> centers) {
    std::vector<Matrix4> matrices;
    for (const Vector3 center : centers) matrices.push_back(Matrix4::TRS(center, {}, {8, 8, 8}));
    CommandBuffer buffer;
    buffer.SetRenderTarget(mask);
    // The stamps are placed in the 64 unit space of the picture, whatever the size of the mask, so
    // each covers the same spot when the mask is shown on the full quad.
    buffer.SetViewProjectionMatrices({}, Matrix4::Ortho(0, 64, 0, 64, -1, 1));
    buffer.DrawMeshInstanced(PrimitiveMesh(PrimitiveType::Quad), 0, brush, 0, matrices);
    Graphics::ExecuteCommandBuffer(buffer);
  };
  stamp({{8, 8, 0}, {56, 8, 0}});
  // Both matrices go out in one instanced call, and nothing has been drawn before it in this test.
  EXPECT_EQ(Graphics::DrawCalls(), 1);
  // This buffer records no clear, so the two earlier stamps must survive it.
  stamp({{8, 56, 0}});

  MakeQuad(kAll, 0, MakeMaterial(kWhite))->SharedMaterial()->SetMainTexture(mask);
  const Bitmap picture = DrawFrame();
  // The mask stores one channel, so the white brush comes back as red.
  EXPECT_TRUE(Shows(picture, 56, 8, kRed));
  EXPECT_TRUE(Shows(picture, 8, 56, kRed));
  EXPECT_TRUE(Shows(picture, 56, 56, kBlack));
}

TEST_F(Picture, FaultyContentIsLoggedOnceAndHarmsNothing) {
  MemoryStore store({{"Assets/bad.shader", "@shader Bad\n@vertex\nvoid main() {\n  nonsense;\n}\n@fragment\n"},
                     {"Assets/bad.mesh", R"({"type": "Mesh", "vertices": [[-9, -9, 0], [0, 9, 0], [9, -9, 0]],
                                             "triangles": [0, 1, 3]})"}});
  MakeQuad(kLeftHalf, 0, std::make_shared<Material>(store.Load<Shader>("Assets/bad.shader")));
  MakeQuad(kAll, -1, nullptr)->GetComponent<MeshFilter>()->SetSharedMesh(store.Load<Mesh>("Assets/bad.mesh"));
  const auto scribble = Make<MeshFilter>("Scribble");
  scribble->GetGameObject().AddComponent<MeshRenderer>();
  scribble->GetMesh()->SetVertices(std::vector<Vector3>{{40, 0, 0}, {40, 64, 0}, {64, 0, 0}});
  scribble->GetMesh()->SetTriangles(std::vector{0, 1, -1});
  // Objects with a place or size that is not finite must neither appear nor log; the error count
  // below leaves no room for them.
  for (const float bad : {kNaN, Mathf::kInfinity}) {
    MakeSprite({bad, 32, 0}, kWhite);
    MakeQuad({0, 0, bad, 64}, -2, nullptr);
  }

  // Capturing starts after loading and set-up, so what it counts comes from the frames. Several
  // frames are drawn, yet each of the three faults may log once.
  const LogCapture log;
  Step(2);
  const Bitmap picture = DrawFrame();
  // A shader that does not compile is replaced by plain magenta, so the object stays visible.
  EXPECT_TRUE(Shows(picture, 8, 32, {1, 0, 1}));
  EXPECT_TRUE(Shows(picture, 40, 32, kBlack));
  EXPECT_EQ(log.Errors().size(), 3);
  EXPECT_EQ(log.Count("Assets/bad.shader"), 1);
  EXPECT_EQ(log.Count("0:4("), 1) << "the compiler names the file's own line";
  EXPECT_EQ(log.Count("Assets/bad.mesh"), 1);
  EXPECT_EQ(log.Count("'Scribble'"), 1) << "a mesh that a script made";
}

TEST_F(Picture, GpuObjectsEndWithTheirOwners) {
  const auto draw_and_destroy = [&] {
    const auto quad = MakeQuad(kAll, 0, MakeMaterial(kWhite));
    quad->GetMaterial()->SetMainTexture(Corners());
    m_camera->targetTexture = std::make_shared<RenderTexture>(8, 8);
    Step();
    // Counted while the scene still holds its texture, its material and a render target, to be
    // compared with the count after they are gone.
    const size_t while_drawn = Graphics::GpuObjectCount();
    Destroy(quad->GetGameObject());
    m_camera->targetTexture = nullptr;
    Step();
    EXPECT_LT(Graphics::GpuObjectCount(), while_drawn);
    return Graphics::GpuObjectCount();
  };
  // The first round may also create objects that outlast it, so its final count is the baseline. A
  // second round that ends higher would have leaked.
  const size_t after_first = draw_and_destroy();
  EXPECT_EQ(draw_and_destroy(), after_first);
}

}  // namespace
}  // namespace Engine
