/*
 * Loads one small skinned and animated triangle, as a text document with a separate buffer and as
 * a single binary file, and checks its shape before and after the clip has turned its bone. Buffer
 * writes the numbers that the document's accessors point at, and Binary packs both into one file.
 * The second test damages that binary at random and demands either a usable model or an error that
 * names the file.
 */
#include <bit>

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/assets/template.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "support/test_support.h"

namespace Engine {
namespace {

using namespace Testing;

/// A triangle that faces +z, on one bone that rests at x = 1 and turns a quarter about z.
constexpr std::string_view kDocument = R"({
  "asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
  "nodes": [{"name": "Root", "children": [1, 2]}, {"name": "Bone", "translation": [1, 0, 0]},
            {"name": "Skin", "mesh": 0, "skin": 0}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2}, "material": 0}]}],
  "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}}],
  "skins": [{"joints": [1], "inverseBindMatrices": 3}],
  "animations": [{"name": "turn", "samplers": [{"input": 4, "output": 5}],
                  "channels": [{"sampler": 0, "target": {"node": 1, "path": "rotation"}}],
                  "extras": {"loop": false, "events": [{"time": 2, "functionName": "Done", "parameter": 7}]}}],
  "accessors": [{"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                {"bufferView": 0, "byteOffset": 36, "componentType": 5121, "count": 3, "type": "VEC4"},
                {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "count": 3, "type": "VEC4"},
                {"bufferView": 0, "byteOffset": 96, "componentType": 5126, "count": 1, "type": "MAT4"},
                {"bufferView": 0, "byteOffset": 160, "componentType": 5126, "count": 2, "type": "SCALAR"},
                {"bufferView": 0, "byteOffset": 168, "componentType": 5126, "count": 2, "type": "VEC4"}],
  "bufferViews": [{"buffer": 0, "byteLength": 200}], "buffers": [{"uri": "data.bin", "byteLength": 200}]})";

// The order and sizes must match the accessors' offsets: 36, 12, 48, 64, 8 and 32 bytes put the
// sections at 0, 36, 48, 96, 160 and 168, and end at 200. The second section is 12 zero bytes,
// read as three sets of four joint indices. The -1 in the matrix undoes the bone's rest at x = 1.
std::string Buffer() {
  const std::vector<float> sections[] = {{1, 0, 0, 2, 0, 0, 1, 1, 0},
                                         {0, 0, 0},
                                         {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0},
                                         {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 1},
                                         {0, 1},
                                         {0, 0, 0, 1, 0, 0, 0.70710678f, 0.70710678f}};
  std::string bytes;
  for (const auto& section : sections) bytes.append(reinterpret_cast<const char*>(section.data()), section.size() * 4);
  return bytes;
}

std::string Binary() {
  // Gives the four bytes of the length of its argument, not the argument itself. That is how "v2"
  // yields the version number 2, and "twelve bytes" adds the header's own 12 to the total.
  const auto sized = [](const std::string& data) {
    const auto size = std::bit_cast<std::array<char, 4>>(static_cast<uint32_t>(data.size()));
    return std::string(size.begin(), size.end());
  };
  // A buffer without a uri is the binary chunk of the same file.
  std::string json = ReplaceAll(kDocument, R"("uri": "data.bin", )", "");
  // Chunks must end on a multiple of 4, and trailing spaces mean nothing in JSON. The buffer's 200
  // bytes need no padding.
  json.resize((json.size() + 3) / 4 * 4, ' ');
  const std::string body = sized(json) + "JSON" + json + sized(Buffer()) + std::string("BIN\0", 4) + Buffer();
  return "glTF" + sized("v2") + sized("twelve bytes" + body) + body;
}

TEST(Model, IsMirroredIntoTheEnginesSpaceAndBentByItsClip) {
  MemoryStore store(
      {{"Assets/a.gltf", std::string(kDocument)}, {"Assets/data.bin", Buffer()}, {"Assets/a.glb", Binary()}});
  for (const std::string_view path : {"Assets/a.gltf", "Assets/a.glb"}) {
    const auto object = Spawn(ReplaceAll(R"({"type": "Template", "template": "PATH",
        "components": [{"type": "Animation", "clip": "PATH#turn"}]})",
                                         "PATH", path),
                              &store);
    const auto skin = object->GetTransform().Find("Skin")->GetComponent<SkinnedMeshRenderer>();
    // The document has no normals, so this one is worked out from the corners. Negating x reverses
    // their winding, which must be turned back for the triangle to face +z still.
    EXPECT_TRUE(Near(skin->sharedMesh->Normals()[0], {0, 0, 1}));
    EXPECT_TRUE(Near(skin->PosedMesh()->Vertices()[1], {-2, 0, 0}));
    Step(70);
    // In the file the corner lies 1 to the right of the bone at (1, 0, 0), and a quarter turn puts
    // it above, at (1, 1, 0). Mirrored, that is (-1, 1, 0).
    EXPECT_TRUE(Near(skin->PosedMesh()->Vertices()[1], {-1, 1, 0}));
    // The last key is at 1; the event at 2 makes the clip longer.
    EXPECT_EQ(object->GetComponent<Animation>()->clip->length, 2);
    EXPECT_EQ(store.Load<Mesh>(path), skin->sharedMesh);
  }
}

TEST(Model, ADamagedFileLoadsOrThrows) {
  const std::string good = Binary();
  int refused = 0;
  for (int round = 0; round < 1500; ++round) {
    std::string bytes = good;
    const auto anywhere = [&] { return Random::Range(0, static_cast<int>(bytes.size())); };
    // Another digit keeps the document well formed, and so gets past the parser.
    const size_t digit = bytes.find_first_of("0123456789", anywhere());
    if (digit != std::string::npos) bytes[digit] = static_cast<char>('0' + Random::Range(0, 10));
    if (round % 3 == 0) bytes[anywhere()] = static_cast<char>(Random::Range(0, 256));
    // Cutting comes last because it can leave nothing to pick a byte from.
    if (round % 50 == 0) bytes.resize(anywhere());

    MemoryStore store({{"Assets/a.glb", bytes}});
    const std::string error = ErrorOf([&] {
      const auto object = Instantiate(store.Load<Template>("Assets/a.glb")->Root());
      // Posing makes use of the joints and weights, so damage that loading let through shows here.
      for (const auto& skin : object->GetComponents<SkinnedMeshRenderer>(Search::AllChildren)) skin->PosedMesh();
    });
    refused += error.empty() ? 0 : 1;
    EXPECT_TRUE(error.empty() || error.find("Assets/a.glb") != std::string::npos) << error;
  }
  // Guards against damage so mild that the test would prove nothing.
  EXPECT_GT(refused, 500);
}

}  // namespace
}  // namespace Engine
