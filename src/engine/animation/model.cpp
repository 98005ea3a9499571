/*
 * Turns a parsed glTF file into engine assets: a template of game objects, its meshes, materials
 * and animation clips. Import parses the file and runs ModelReader, which uses one MeshReader for
 * each mesh and collects the results as the pieces of a Model. Positions, rotations and matrices
 * are mirrored in x as they are read, and the triangles are rewound to match. Nodes are built
 * before renderers and clips, since both refer to them.
 */
#include "engine/animation/model.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "engine/animation/animation_clip.h"
#include "engine/animation/gltf_file.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/template.h"
#include "engine/base/text.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

// Bounds the recursion of ReadNodes, whose depth is set by the file.
constexpr int kDeepestNode = 200;

// From glTF's right-handed space.
Vector4 MirrorPoint(Vector4 point) { return {-point.x, point.y, point.z, point.w}; }
// Mirroring x reverses turns about y and z and leaves those about x alone. A quarter turn about y,
// {0, 0.707, 0, 0.707}, becomes {0, -0.707, 0, 0.707}.
Vector4 MirrorRotation(Vector4 rotation) { return {rotation.x, -rotation.y, -rotation.z, rotation.w}; }
Matrix4 Mirror(const Matrix4& matrix) {
  const Matrix4 mirror = Matrix4::TRS({}, {}, {-1, 1, 1});
  // The mirror is its own inverse: the right-hand one takes a mirrored point back to the file's
  // space, and the left-hand one mirrors the result.
  return mirror * matrix * mirror;
}

// Reads up to four numbers from `first` on. Components that the list is too short for keep their
// value from `otherwise`, so an empty list returns it whole.
Vector4 ToVector(const std::vector<double>& numbers, Vector4 otherwise, size_t first = 0) {
  auto values = std::bit_cast<std::array<float, 4>>(otherwise);
  for (size_t i = 0; i < values.size() && first + i < numbers.size(); ++i) {
    values[i] = static_cast<float>(numbers[first + i]);
  }
  return std::bit_cast<Vector4>(values);
}

void PlaceByMatrix(Transform& transform, const std::vector<double>& numbers) {
  Matrix4 matrix;
  for (size_t i = 0; i < matrix.columns.size(); ++i) matrix.columns[i] = ToVector(numbers, matrix.columns[i], 4 * i);
  matrix = Mirror(matrix);
  const Vector3 right = matrix.columns[0].XYZ();
  const Vector3 up = matrix.columns[1].XYZ();
  const Vector3 forward = matrix.columns[2].XYZ();
  // A rotation cannot hold a mirroring, so it goes into the sign of the x scale. Columns (-2, 0,
  // 0), (0, 1, 0) and (0, 0, 1) have the product -2, which gives a handedness of -1 and a scale of
  // (-2, 1, 1).
  const float handedness = Mathf::Sign(Dot(Cross(right, up), forward));
  transform.SetLocalPosition(matrix.Translation());
  transform.SetLocalRotation(Quaternion::LookRotation(forward, up));
  transform.SetLocalScale({handedness * Magnitude(right), Magnitude(up), Magnitude(forward)});
}

void Place(Transform& transform, const tinygltf::Node& node) {
  // A matrix takes the place of the separate translation, rotation and scale, which are then not
  // looked at.
  if (!node.matrix.empty()) return PlaceByMatrix(transform, node.matrix);
  transform.SetLocalPosition(MirrorPoint(ToVector(node.translation, {})).XYZ());
  transform.SetLocalRotation(std::bit_cast<Quaternion>(MirrorRotation(ToVector(node.rotation, {0, 0, 0, 1}))));
  transform.SetLocalScale(ToVector(node.scale, {1, 1, 1, 0}).XYZ());
}

/// Null when `value` is no object, or lacks the key.
const tinygltf::Value& Member(const tinygltf::Value& value, const std::string& key) {
  // Static, because the function returns a reference that must outlive the call.
  static const tinygltf::Value kNull;
  return value.Has(key) ? value.Get(key) : kNull;
}

AnimationEvent ReadEvent(const tinygltf::Value& event) {
  const tinygltf::Value& parameter = Member(event, "parameter");
  AnimationEvent read{static_cast<float>(Member(event, "time").GetNumberAsDouble()),
                      Member(event, "functionName").Get<std::string>(),
                      {}};
  // A parameter that is neither a string nor a number leaves the event's default in place.
  if (parameter.IsString()) read.parameter = parameter.Get<std::string>();
  if (parameter.IsNumber()) read.parameter = parameter.GetNumberAsDouble();
  return read;
}

/// The vertices of a mesh's primitives, one after another.
class MeshReader {
 public:
  explicit MeshReader(const GltfFile& file) : m_file(file) {}

  // The vectors gather the vertices of all primitives and are not cleared, so a reader serves one
  // mesh. Each primitive becomes a submesh, in the file's order, which AddRenderer relies on when
  // it lists the materials.
  std::shared_ptr<Mesh> Read(const tinygltf::Mesh& source) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName(source.name);
    for (const tinygltf::Primitive& primitive : source.primitives) {
      if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw Error("the mesh \"{}\" is not of triangles", source.name);
      const auto first = static_cast<int>(m_vertices.size());
      ReadVertices(primitive);
      mesh->AddSubMesh(ReadTriangles(primitive, first));
    }
    mesh->SetVertices(m_vertices);
    mesh->SetColors(m_colors);
    mesh->SetUv(m_uv);
    // The bind poses belong to a node's skin, not to the mesh, so AddRenderer fills them in later.
    mesh->SetSkin(m_weights, {});
    // One primitive without normals is enough to have them recalculated for the whole mesh.
    m_lacksNormals ? mesh->RecalculateNormals() : mesh->SetNormals(m_normals);
    return mesh;
  }

 private:
  void ReadVertices(const tinygltf::Primitive& primitive) {
    if (!primitive.attributes.contains("POSITION")) throw Error("a mesh has no positions");
    const auto positions = m_file.Elements(primitive.attributes.at("POSITION"));
    const auto attribute = [&](const std::string& name, Vector4 fill) {
      const auto found = primitive.attributes.find(name);
      auto values = found == primitive.attributes.end() ? std::vector<Vector4>() : m_file.Elements(found->second, fill);
      // Every attribute is brought to the number of positions, whether it is absent, short or
      // long. This keeps the vectors parallel when the next primitive is appended.
      values.resize(positions.size(), fill);
      return values;
    };
    m_lacksNormals |= !primitive.attributes.contains("NORMAL");
    for (const Vector4 position : positions) m_vertices.push_back(MirrorPoint(position).XYZ());
    for (const Vector4 normal : attribute("NORMAL", {})) m_normals.push_back(MirrorPoint(normal).XYZ());
    for (const Vector4 color : attribute("COLOR_0", {1, 1, 1, 1})) m_colors.push_back(std::bit_cast<Color>(color));
    // glTF counts v from the top of the image, so it is turned round: 0 becomes 1 and 0.25 becomes
    // 0.75.
    for (const Vector4 uv : attribute("TEXCOORD_0", {})) m_uv.push_back({uv.x, 1 - uv.y});

    if (!primitive.attributes.contains("JOINTS_0")) return;
    const auto joints = attribute("JOINTS_0", {});
    const auto weights = attribute("WEIGHTS_0", {});
    for (size_t i = 0; i < joints.size(); ++i) {
      using Mathf::ToInt;
      m_weights.push_back({{ToInt(joints[i].x), ToInt(joints[i].y), ToInt(joints[i].z), ToInt(joints[i].w)},
                           std::bit_cast<std::array<float, 4>>(weights[i])});
    }
  }

  std::vector<int> ReadTriangles(const tinygltf::Primitive& primitive, int first) const {
    const size_t count = m_vertices.size() - first;
    // Without indices the vertices are taken in order. With `first` at 4 and three vertices the
    // list is 4, 5, 6, and after the swap below 4, 6, 5. With indices it starts empty and iota
    // does nothing.
    std::vector<int> triangles(primitive.indices < 0 ? count : 0);
    std::iota(triangles.begin(), triangles.end(), first);
    if (primitive.indices >= 0) {
      for (const Vector4 element : m_file.Elements(primitive.indices)) {
        const int index = Mathf::ToInt(element.x);
        // File indices count from the primitive's own first vertex, so they are checked against
        // its own count before `first` is added.
        if (index < 0 || std::cmp_greater_equal(index, count)) ThrowOutOfRange(index, count);
        triangles.push_back(first + index);
      }
    }
    // Drops a trailing incomplete triangle, 7 indices becoming 6; the swap below would otherwise
    // reach past the end.
    triangles.resize(triangles.size() / 3 * 3);
    // The mirror has turned every triangle over.
    for (size_t i = 0; i < triangles.size(); i += 3) std::swap(triangles[i + 1], triangles[i + 2]);
    return triangles;
  }

  const GltfFile& m_file;
  std::vector<Vector3> m_vertices;
  std::vector<Vector3> m_normals;
  std::vector<Color> m_colors;
  std::vector<Vector2> m_uv;
  std::vector<BoneWeight> m_weights;
  bool m_lacksNormals = false;
};

// Builds the pieces of one model. `m_nodes`, `m_meshes` and `m_materials` run parallel to the
// document's lists, so an index from the file fits both.
class ModelReader {
 public:
  ModelReader(const GltfFile& file, AssetStore& store, std::string name)
      : m_file(file),
        m_document(file.Document()),
        m_store(store),
        m_template(std::make_shared<Template>(std::move(name))),
        m_nodes(m_document.nodes.size()) {}

  std::vector<std::shared_ptr<Asset>> Read() {
    for (const auto& material : m_document.materials) m_materials.push_back(ReadMaterial(material));
    for (const auto& mesh : m_document.meshes) m_meshes.push_back(MeshReader(m_file).Read(mesh));
    // tinygltf marks a missing default scene with -1, for which the first scene is taken.
    if (!m_document.scenes.empty()) ReadScene(At(m_document.scenes, std::max(m_document.defaultScene, 0)));
    // Renderers wait until the whole scene stands, because a skin may name joints anywhere in it.
    // Nodes outside the scene have no transform and are passed over.
    for (size_t i = 0; i < m_nodes.size(); ++i) {
      if (m_nodes[i].transform && m_document.nodes[i].mesh >= 0)
        AddRenderer(*m_nodes[i].transform, m_document.nodes[i]);
    }

    // The order counts: Piece returns the first match, so a request for a mesh without a name gets
    // the document's first.
    std::vector<std::shared_ptr<Asset>> pieces{m_template};
    pieces.insert(pieces.end(), m_meshes.begin(), m_meshes.end());
    pieces.insert(pieces.end(), m_materials.begin(), m_materials.end());
    for (const auto& animation : m_document.animations) pieces.push_back(ReadClip(animation));
    return pieces;
  }

 private:
  struct Node {
    Ref<Transform> transform;  // None for a node outside the scene.
    std::string path;
  };

  std::shared_ptr<Material> ReadMaterial(const tinygltf::Material& source) const {
    // A material may name a stored asset in its extras. That asset is used as it is, and the rest
    // of the glTF material is ignored.
    if (const auto& asset = Member(source.extras, "asset"); asset.IsString()) {
      return std::static_pointer_cast<Material>(m_store.Resolve(asset.Get<std::string>(), TypeOf<Material>()));
    }
    auto material = Material::Create(source.alphaMode == "BLEND" ? "Engine/Transparent" : "Engine/Lit");
    material->SetName(source.name);
    material->SetVector(PropertyId::MainColor(), ToVector(source.pbrMetallicRoughness.baseColorFactor, {1, 1, 1, 1}));
    material->SetVector("_EmissionColor", ToVector(source.emissiveFactor, {}));
    if (source.doubleSided) material->SetFloat("_Cull", 0);
    if (source.alphaMode == "MASK") {
      material->EnableKeyword("_ALPHATEST_ON");
      material->SetFloat("_Cutoff", static_cast<float>(source.alphaCutoff));
    }
    if (const int index = source.pbrMetallicRoughness.baseColorTexture.index; index >= 0) {
      auto texture = std::make_shared<Texture2D>(1, 1, TextureFormat::RGBA32, true);
      // Two steps: the material's index picks a texture, and that texture's `source` picks the
      // image.
      texture->LoadImage(m_file.ImageFile(At(m_document.textures, index).source));
      material->SetMainTexture(std::move(texture));
    }
    return material;
  }

  /// A lone root that neither has a pose nor is animated would only be one more level, so it becomes the template's.
  bool StandsForRoot(int index) const {
    const tinygltf::Node& node = At(m_document.nodes, index);
    const auto moves_it = [&](const tinygltf::Animation& animation) {
      return std::ranges::count(animation.channels, index, &tinygltf::AnimationChannel::target_node) > 0;
    };
    // A mesh on the node does not matter here: its renderer then goes onto the template's own
    // root.
    return node.translation.empty() && node.rotation.empty() && node.scale.empty() && node.matrix.empty() &&
           std::ranges::none_of(m_document.animations, moves_it);
  }

  void ReadScene(const tinygltf::Scene& scene) {
    const Node root{m_template->Root().GetTransform(), ""};
    if (scene.nodes.size() == 1 && StandsForRoot(scene.nodes[0])) {
      // The node takes over the root's empty path, so the paths of its children start with their
      // own names.
      m_nodes[scene.nodes[0]] = root;
      ReadNodes(m_document.nodes[scene.nodes[0]].children, root, 0);
    } else {
      ReadNodes(scene.nodes, root, 0);
    }
  }

  void ReadNodes(const std::vector<int>& indices, const Node& parent, int depth) {
    for (const int index : indices) {
      // This reference stays valid through the recursion because `m_nodes` has its full size from
      // the constructor and does not grow.
      Node& node = At(m_nodes, index);
      // A node that already has a transform was reached before, either from a second parent or
      // round a cycle. The test must come before the node is filled in.
      if (node.transform || depth > kDeepestNode) throw Error("node {} has two parents or lies too deep", index);
      const tinygltf::Node& source = m_document.nodes[index];
      // Clips find their nodes by path, so each needs a name of its own.
      std::string name = ReplaceAll(source.name, "/", "_");
      // If a sibling named "Arm" exists, a second one at index 7 becomes "ArmNode7"; a nameless
      // node at index 3 becomes "Node3". Slashes are replaced above because they separate the
      // levels of a path.
      if (name.empty() || name.starts_with('.') || parent.transform->Find(name)) name += fmt::format("Node{}", index);
      node.path = parent.path.empty() ? name : parent.path + "/" + name;
      node.transform = GameObject::Create(name, parent.transform)->GetTransform();
      Place(*node.transform, source);
      ReadNodes(source.children, node, depth + 1);
    }
  }

  void AddRenderer(Transform& transform, const tinygltf::Node& node) const {
    GameObject& object = transform.GetGameObject();
    const std::shared_ptr<Mesh>& mesh = At(m_meshes, node.mesh);
    Renderer::MaterialList materials;
    for (const tinygltf::Primitive& primitive : m_document.meshes[node.mesh].primitives) {
      // One entry for each primitive, null where it has no material, so that the materials stay in
      // line with the submeshes.
      materials.push_back(primitive.material < 0 ? nullptr : At(m_materials, primitive.material));
    }
    if (node.skin < 0) {
      object.AddComponent<MeshFilter>()->SetSharedMesh(mesh);
      object.AddComponent<MeshRenderer>()->SetSharedMaterials(std::move(materials));
      return;
    }
    const tinygltf::Skin& skin = At(m_document.skins, node.skin);
    // SetSkin takes weights and bind poses together, so the weights from MeshReader are copied out
    // and handed back with the poses.
    const std::vector<BoneWeight> weights = mesh->BoneWeights();
    mesh->SetSkin(weights, ReadBindPoses(skin));
    SkinnedMeshRenderer& renderer = *object.AddComponent<SkinnedMeshRenderer>();
    renderer.SetSharedMaterials(std::move(materials));
    renderer.sharedMesh = mesh;
    // The bones follow the order of the skin's joints, as the bind poses do; the joint numbers in
    // the vertex weights index that same order.
    for (const int joint : skin.joints) renderer.bones.push_back(At(m_nodes, joint).transform);
  }

  std::vector<Matrix4> ReadBindPoses(const tinygltf::Skin& skin) const {
    std::vector<Matrix4> poses(skin.joints.size());
    // Without matrices each joint keeps a default Matrix4, so there are still as many poses as
    // bones.
    if (skin.inverseBindMatrices < 0) return poses;
    const std::vector<Vector4> columns = m_file.Elements(skin.inverseBindMatrices);
    int next = 0;
    for (Matrix4& pose : poses) {
      // Elements returns a matrix as four columns in a row, so `next` runs on across the joints:
      // the third joint takes columns 8 to 11.
      for (Vector4& column : pose.columns) column = At(columns, next++);
      pose = Mirror(pose);
    }
    return poses;
  }

  ClipChannel ReadChannel(const tinygltf::AnimationChannel& source, const tinygltf::AnimationSampler& sampler) const {
    using enum ClipChannel::Property;
    ClipChannel channel;
    // ReadClip has already checked `target_node`, so it is used here without At.
    channel.path = m_nodes[source.target_node].path;
    channel.property = source.target_path == "rotation" ? Rotation : source.target_path == "scale" ? Scale : Position;
    if (sampler.interpolation == "STEP") channel.interpolation = ClipChannel::Interpolation::Step;

    // A spline stores each value between its two tangents, and is played as straight lines.
    const int per_key = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    const std::vector<Vector4> values = m_file.Elements(sampler.output);
    for (const Vector4 time : m_file.Elements(sampler.input)) {
      // The number of keys so far is the index of this one. For a spline, key 2 reads 2 * 3 + 3 /
      // 2 = 7, the middle of values 6 to 8; otherwise `per_key / 2` is 0 and it reads value 2.
      Vector4 value = At(values, std::ssize(channel.keys) * per_key + per_key / 2);
      // A scale is left alone, since mirroring an axis does not change the stretch along it.
      if (channel.property != Scale) value = channel.property == Rotation ? MirrorRotation(value) : MirrorPoint(value);
      channel.keys.push_back({time.x, value});
    }
    return channel;
  }

  std::shared_ptr<AnimationClip> ReadClip(const tinygltf::Animation& animation) const {
    auto clip = std::make_shared<AnimationClip>();
    clip->SetName(animation.name);
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
      // Skips channels without a node, those that drive morph weights, and those whose node lies
      // outside the scene and so has no path to be found by.
      if (channel.target_node < 0 || channel.target_path == "weights" || !At(m_nodes, channel.target_node).transform)
        continue;
      clip->channels.push_back(ReadChannel(channel, At(animation.samplers, channel.sampler)));
    }
    // Looping and events come from the animation's extras. Where these are missing, Member gives a
    // null value, which reads as false and as an empty array.
    clip->loop = Member(animation.extras, "loop").Get<bool>();
    for (const auto& event : Member(animation.extras, "events").Get<tinygltf::Value::Array>()) {
      clip->events.push_back(ReadEvent(event));
    }
    // Called last, once the channels, loop flag and events are all in place.
    clip->OnLoaded();
    return clip;
  }

  const GltfFile& m_file;
  // Must stay declared before `m_nodes`, whose initializer takes its size from this document.
  const tinygltf::Model& m_document;
  AssetStore& m_store;
  std::shared_ptr<Template> m_template;
  std::vector<Node> m_nodes;
  std::vector<std::shared_ptr<Material>> m_materials;
  std::vector<std::shared_ptr<Mesh>> m_meshes;
};

}  // namespace

std::shared_ptr<Asset> Model::Import(const std::string& path, const std::string& bytes, AssetStore& store) {
  // ModelReader keeps references to `file`, so the file has to live until Read returns.
  const GltfFile file(path, bytes, store);
  const std::string file_name = path.substr(path.rfind('/') + 1);
  // "models/fox.glb" gives the template the name "fox". Without a slash, `rfind` returns npos,
  // which plus 1 wraps to 0 and keeps the whole path.
  return std::make_shared<Model>(ModelReader(file, store, file_name.substr(0, file_name.rfind('.'))).Read());
}

std::shared_ptr<Asset> Model::Piece(std::string_view name, const TypeInfo& wanted) {
  // An empty name matches any piece of the wanted type. Names need not be unique, and the earliest
  // piece wins; with no match the result is null.
  const auto found = std::ranges::find_if(
      m_pieces, [&](const auto& piece) { return wanted.Holds(*piece) && (name.empty() || piece->Name() == name); });
  return found == m_pieces.end() ? nullptr : *found;
}

}  // namespace Engine
