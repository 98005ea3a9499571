// What meshes, textures, materials and cameras do with no GL context.
#include "engine/base/files.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "support/picture.h"

namespace Engine {
namespace {

using namespace Testing;

// Both stages are empty, which will do as nothing here compiles them. The header lines supply the
// queue, defaults and blend state that the material test reads back.
constexpr const char* kWaterShader = R"(@shader Test/Water
@queue Transparent+5
@property color _Color 0 0 1 1
@property float _Flow 2
@property texture _MainTex
@global float _Wind 3
@blend One One
@vertex
@fragment
)";

std::string Png(int width, int height) { return Texture2D(width, height).EncodeToPNG(); }

TEST(CameraTest, ConversionsFollowAChangeAtOnce) {
  Screen::SetSize(200, 100);
  const auto camera = Make<Camera>();
  camera->GetTransform().SetPosition({3600, 10, 3590});
  camera->GetTransform().SetEulerAngles({45, 0, 0});
  // The camera looks 45 degrees down from a height of 10, so it meets the ground 10 units ahead:
  // at the centre of the 200 by 100 screen and at a distance of the root of 200.
  EXPECT_TRUE(Near(camera->WorldToScreenPoint({3600, 0, 3600}), {100, 50, std::sqrt(200.0f)}));

  camera->fieldOfView = 90;
  // With a field of view of 90 degrees the upper edge is 45 degrees above the view direction. That
  // cancels the tilt and gives a level ray.
  EXPECT_TRUE(Near(camera->ViewportPointToRay({0.5f, 1}).direction, Vector3::Forward()));
  for (const bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    const Ray ray = camera->ScreenPointToRay({150, 20});
    const Vector3 ground = ray.GetPoint(Plane().Raycast(ray).value());
    EXPECT_GT(ground.x, 3600);
    // Pixel to ground and back must return the same pixel. So far from the origin a float is
    // spaced about 0.0002 apart, hence the looser tolerance.
    EXPECT_TRUE(Near(camera->WorldToScreenPoint(ground).XY(), {150, 20}, 0.02f));
    const Vector3 clip = (camera->ProjectionMatrix() * camera->WorldToCameraMatrix()).ProjectPoint(ground);
    // In clip space the axes run from -1 to 1: 150 of 200 pixels gives 0.5, and 20 of 100 gives
    // -0.6.
    EXPECT_TRUE(Near(clip.XY(), {0.5f, -0.6f}));
    EXPECT_TRUE(camera->GetFrustum().Contains(ground));
    // One unit behind the start of the ray lies outside the view volume.
    EXPECT_FALSE(camera->GetFrustum().Contains(ray.GetPoint(-1)));
  }
}

TEST(CameraTest, TheMainOneIsTaggedAndEnabled) {
  // This camera has no tag, so it is not the main one although it is enabled. The tagged ones
  // count in the order they were made, and a disabled one is passed over.
  Make<Camera>();
  EXPECT_FALSE(Camera::Main());
  const auto first = MakePixelCamera();
  const auto second = MakePixelCamera();
  EXPECT_EQ(Camera::Main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), second);
}

TEST(MeshTest, PrimitivesWindClockwiseFromOutside) {
  using enum PrimitiveType;
  for (const PrimitiveType type : {Sphere, Capsule, Cylinder, Cube, Plane, Quad}) {
    const auto mesh = PrimitiveMesh(type);
    // A copy taken before RecalculateNormals overwrites the originals. The new normals follow from
    // the winding of the triangles, so a face wound the wrong way gives a negative product.
    const std::vector<Vector3> stated = mesh->Normals();
    mesh->RecalculateNormals();
    for (size_t i = 0; i < stated.size(); ++i) {
      // On the round shapes normals that point nearly straight up or down are left out of the
      // comparison; plane and cube are compared throughout.
      if (std::abs(stated[i].y) < 0.99f || type == Plane || type == Cube) {
        ASSERT_GT(Dot(mesh->Normals()[i], stated[i]), 0.8f) << mesh->Name() << " " << i;
      }
      // The shapes are centred on their origin, so an outward normal never points against its
      // vertex position. Flat shapes through the origin give 0.
      ASSERT_GE(Dot(stated[i], mesh->Vertices()[i]), 0) << mesh->Name();
    }
  }
}

TEST(MeshTest, CombiningPlacesThePartsAndFillsMissingStreams) {
  const auto plain = PrimitiveMesh(PrimitiveType::Quad);
  const auto red = std::make_shared<Mesh>(*plain);
  red->SetColors(std::vector(4, kRed));
  const auto broken = std::make_shared<Mesh>();
  // Its triangles refer to vertices that it does not have. Like the null entry it adds nothing to
  // the sum, which leaves 4 + 4 vertices.
  broken->SetTriangles(std::array{0, 1, 2});

  Mesh sum;
  sum.CombineMeshes(std::to_array<CombineInstance>(
      {{plain, {}}, {nullptr, {}}, {broken, {}}, {red, Matrix4::TRS({10, 0, 0}, {}, {-2, 2, 2})}}));
  ASSERT_EQ(sum.VertexCount(), 8);
  // Vertex 3 is the last of the plain quad, which has no colours and is filled with white; vertex
  // 4 is the first of the red one.
  EXPECT_EQ(sum.Colors()[3], kWhite);
  EXPECT_EQ(sum.Colors()[4], kRed);
  // The second quad is 2 wide about x = 10, so its right edge is at 11.
  EXPECT_TRUE(Near(sum.GetBounds().Max(), {11, 1, 0}));
  sum.RecalculateNormals();
  // The scale of -2 reverses the winding. Unless the indices are turned round as well, the
  // recalculated normal would point the other way.
  EXPECT_TRUE(Near(sum.Normals()[5], -Vector3::Forward())) << "a mirrored part keeps its front";
}

TEST(RendererTest, OwnCopiesLeaveTheSharedOnesAlone) {
  const auto shared = MakeMaterial(kRed);
  shared->SetName("wall");
  const auto renderer = MakeQuad({}, 0, shared);
  const auto filter = renderer->GetComponent<MeshFilter>();
  const auto shared_mesh = filter->SharedMesh();
  // The first GetMaterial makes a copy for this renderer and later calls return the same one.
  // GetMesh does likewise, so clearing its mesh leaves the shared one with 4 vertices.
  const auto own = renderer->GetMaterial();
  own->SetMainColor(kBlue);
  filter->GetMesh()->Clear();

  EXPECT_EQ(own->Name(), "wall (Instance)");
  EXPECT_EQ(renderer->GetMaterial(), own);
  EXPECT_EQ(shared->MainColor(), kRed);
  EXPECT_EQ(shared_mesh->VertexCount(), 4);

  const auto clone = Instantiate(renderer->GetGameObject())->GetComponent<MeshRenderer>();
  // A clone starts out sharing the material that the original owns, and gets a copy of its own,
  // with the same blue, when it first asks for one.
  EXPECT_EQ(clone->SharedMaterial(), own);
  EXPECT_NE(clone->GetMaterial(), own);
  EXPECT_EQ(clone->GetMaterial()->MainColor(), kBlue);
}

TEST(RenderAssetTest, AMaterialTakesItsValuesOverItsShadersDefaults) {
  MemoryStore store({{"Assets/water.shader", kWaterShader},
                     {"Assets/foam.png", Png(4, 2)},
                     {"Assets/water.mat", R"({"type": "Material", "keywords": ["_A"], "shader": "Assets/water.shader",
                        "properties": {"_Flow": -1, "_MainTex": "Assets/foam.png", "_MainTex_ST": [8, 4, 0.5, 0],
                                       "_Edge": {"type": "Texture2D", "image": "Assets/foam.png", "wrapMode": "Clamp"},
                                       "_ZWrite": 0}})"}});
  const auto material = store.Load<Material>("Assets/water.mat");
  // The shader is found by the name in its own header, once loading the material has brought it
  // in.
  EXPECT_EQ(Shader::Find("Test/Water"), material->GetShader());
  EXPECT_EQ(material->Name(), "water");
  // The file sets no colour, so this is the shader's default, while _Flow below is the file's -1
  // over the default 2.
  EXPECT_EQ(material->MainColor(), kBlue);
  EXPECT_EQ(material->GetFloat("_Flow"), -1);
  EXPECT_EQ(material->MainTexture()->Width(), 4);
  // The shader does not declare _Edge, yet the texture written inline in the file can still be
  // read by that name.
  EXPECT_EQ(material->GetTexture("_Edge")->wrapMode, TextureWrapMode::Clamp);
  EXPECT_EQ(material->GetTextureScale("_MainTex"), (Vector2{8, 4}));
  EXPECT_TRUE(material->IsKeywordEnabled("_A"));
  EXPECT_TRUE(material->HasProperty("_Flow"));
  // _Wind is declared as a global, so it does not count as a property of the material.
  EXPECT_FALSE(material->HasProperty("_Wind"));
  // The shader asks for five above the transparent queue, which is 3000.
  EXPECT_EQ(material->GetRenderQueue(), 3005);
  EXPECT_EQ(material->StateOfPass(0).destination, BlendMode::One);
  EXPECT_FALSE(material->StateOfPass(0).depthWrite);
}

TEST(RenderAssetTest, SpritesComeFromImagesAtlasesAndRequests) {
  MemoryStore store({{"Assets/a.png", Png(200, 100)},
                     {"Assets/late.sprite", R"({"type": "Sprite", "name": "knight", "atlasTag": "units"})"},
                     {"Assets/a.atlas", R"({"type": "SpriteAtlas", "texture": "Assets/a.png", "pixelsPerUnit": 10,
                        "sprites": [{"name": "knight", "rect": [100, 0, 50, 20], "pivot": [0, 0]}]})"}});
  const auto whole = store.Load<Sprite>("Assets/a.png");
  EXPECT_EQ(whole, store.Load<Sprite>("Assets/a.png"));
  // An image loaded as a sprite takes 100 pixels per unit and a central pivot: 200 by 100 pixels
  // become 2 by 1 units about the origin.
  EXPECT_EQ(whole->LocalRect(), (Rect{-1, -0.5f, 2, 1}));

  const auto object = Spawn(R"({"type": "Template",
      "components": [{"type": "SpriteRenderer", "sprite": "Assets/a.atlas#knight"}]})",
                            &store);
  // The part after # picks a sprite from the atlas. At 10 pixels per unit its 50 by 20 pixels are
  // 5 by 2 units, all above and to the right of the corner pivot. An unknown name gives null, not
  // an error.
  EXPECT_TRUE(Near(object->GetComponent<SpriteRenderer>()->WorldBounds().Max(), {5, 2, 0}));
  EXPECT_FALSE(store.Load<Sprite>("Assets/a.atlas#nobody"));

  std::vector<std::string> requests;
  // Added before the late sprite is loaded, because that sprite has just a name and a tag and
  // depends on this handler to deliver its atlas.
  SpriteAtlas::AtlasRequested().Add([&](const std::string& tag, const SpriteAtlas::Delivery& deliver) {
    requests.push_back(tag);
    deliver(store.Load<SpriteAtlas>("Assets/a.atlas"));
  });
  const auto late = store.Load<Sprite>("Assets/late.sprite");
  EXPECT_EQ(late->GetTexture(), whole->GetTexture());
  // The rectangle starts at pixel 100 of 200. Using both the texture and the coordinates still
  // leads to a single request.
  EXPECT_EQ(late->UvRect().x, 0.5f);
  EXPECT_EQ(requests, std::vector<std::string>{"units"});
}

TEST(RenderAssetTest, ADamagedFileIsRefusedByItsPath) {
  const std::string png = Png(16, 16);
  MemoryStore store({{"Assets/cut.png", png.substr(0, png.size() / 2)},
                     {"Assets/empty.jpg", ""},
                     {"Assets/word.shader", "@shader A\n@blend One Sometimes\n"},
                     {"Assets/bare.shader", "@shader A\n"},
                     {"Assets/lost.mat", R"({"type": "Material", "shader": "No/Such"})"},
                     {"Assets/huge.rt", R"({"type": "RenderTexture", "width": 100000})"},
                     {"Assets/bare.atlas", R"({"type": "SpriteAtlas"})"}});
  // Loading must fail for each of these files, and the message must name the path, so that the
  // author of the content can find the file.
  for (const auto& [path, bytes] : store.files) {
    EXPECT_NE(ErrorOf([&, &path = path] { store.Load<Asset>(path); }).find(path), std::string::npos) << path;
  }
  EXPECT_NE(ErrorOf([&] { store.Load<Shader>("Assets/word.shader"); }).find("line 2"), std::string::npos);
}

TEST(TextureTest, PixelsSurviveTheirFiles) {
  Texture2D original(16, 16, TextureFormat::RGB24);
  original.Fill(kBlue);
  original.SetPixel(0, 15, kRed);
  // Outside the texture, so it must be ignored. Unchecked, -1 * 16 + 16 = 0 would land on pixel
  // (0, 0), which is expected to stay blue.
  original.SetPixel(16, -1, kRed);

  Texture2D copy;
  copy.LoadImage(original.EncodeToPNG());
  EXPECT_EQ(copy.GetPixel(0, 15), kRed);
  EXPECT_EQ(copy.GetPixel(0, 0), kBlue);
  copy.LoadImage(original.EncodeToJPG());
  // JPEG loses some detail, hence the tolerance, and the pixel is taken from the corner farthest
  // from the red one.
  EXPECT_NEAR(copy.GetPixel(15, 0).b, 1, 0.05);
  // Apply(true) gives up the readable pixels, so reading one afterwards throws.
  copy.Apply(true);
  EXPECT_THROW(copy.GetPixel(0, 0), Error);
}

TEST(RenderLuaTest, ScriptsBuildMeshesAndMaterials) {
  // Array fields count from 0 as in C++, unlike Lua tables: vertices[2] is the third vertex, with
  // x = 4, which also puts the centre of the bounds at 2. A property can be named by its text or
  // its number. The last three calls pass a missing shader, a huge size and an unknown number, and
  // must end as Lua errors that pcall can catch.
  RunLua(R"(
    local E = Host.Engine
    local go = E.GameObject("thing")
    local mesh = go:AddComponent(typeof(E.MeshFilter)).mesh
    mesh.vertices = {E.Vector3(0, 0, 0), E.Vector3(0, 0, 2), E.Vector3(4, 0, 0)}
    mesh.triangles = {0, 1, 2}
    assert(mesh.vertices.Length == 3 and mesh.vertices[2].x == 4 and mesh.triangles[1] == 1)

    local renderer = go:AddComponent(typeof(E.MeshRenderer))
    renderer.sharedMaterial = E.Material(E.Shader.Find("Engine/Unlit"))
    renderer.material:SetFloat(E.Shader.PropertyToID("_Alpha"), 0.5)
    assert(renderer.material:GetFloat("_Alpha") == 0.5)
    local block = renderer:GetPropertyBlock()
    block:SetColor("_Color", E.Color(0, 1, 0, 1))
    renderer:SetPropertyBlock(block)
    assert(renderer:GetPropertyBlock():GetColor("_Color").g == 1)
    assert(renderer.bounds.center.x == 2)

    assert(not pcall(E.Material, nil))
    assert(not pcall(E.Texture2D, 0, 1 << 30))
    assert(not pcall(E.Shader.SetGlobalFloat, -7, 1))
  )");
}

}  // namespace
}  // namespace Engine
