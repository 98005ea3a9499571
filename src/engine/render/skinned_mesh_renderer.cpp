/*
 * Bends a mesh by its bones on the CPU and gives the painter the result as an ordinary mesh. Draw
 * goes through PosedMesh, which keeps a copy of sharedMesh, brings the bone matrices up to date,
 * and calls Skin when a matrix or the source mesh has changed. Skin reads m_boneMatrices, so they
 * must be refreshed before it. WorldBounds works from the bones directly and leaves this cached
 * state alone.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <algorithm>

#include "engine/base/lasting.h"
#include "engine/reflect/type.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"

namespace Engine {
namespace {

struct SkinScratch {
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
};

}  // namespace

// Needs sharedMesh. An index past the bind poses or the bones, or an empty reference, gives the
// renderer's own matrix.
Matrix4 SkinnedMeshRenderer::BoneMatrix(size_t index) const {
  const std::vector<Matrix4>& bind_poses = sharedMesh->BindPoses();
  const Transform* bone = index < bind_poses.size() && index < bones.size() ? bones[index].Get() : nullptr;
  return bone ? bone->LocalToWorld() * bind_poses[index] : GetTransform().LocalToWorld();
}

bool SkinnedMeshRenderer::UpdateBoneMatrices() const {
  // One more than the bind poses: with 2 of them, index 2 is past the end for BoneMatrix and so
  // holds the renderer's own matrix.
  m_boneMatrices.resize(sharedMesh->BindPoses().size() + 1);
  bool moved = false;
  for (size_t i = 0; i < m_boneMatrices.size(); ++i) {
    const Matrix4 matrix = BoneMatrix(i);
    // Stores the new matrix whether or not an earlier one differed, so the loop must run to its
    // end.
    moved |= std::exchange(m_boneMatrices[i], matrix) != matrix;
  }
  return moved;
}

void SkinnedMeshRenderer::Skin() const {
  const Mesh& rest = *sharedMesh;
  const size_t count = rest.Vertices().size();
  // Normals are skinned only when there is one for each vertex; otherwise the posed mesh is given
  // none.
  const bool has_normals = rest.Normals().size() >= count;
  auto& [vertices, normals] = Lasting<SkinScratch>();
  // The loop below adds up weighted places, so each sum has to start from zero.
  vertices.assign(count, {});
  normals.assign(has_normals ? count : 0, {});

  constexpr BoneWeight kUnskinned{{-1}, {1}};
  for (size_t i = 0; i < count; ++i) {
    const BoneWeight& skin = i < rest.BoneWeights().size() ? rest.BoneWeights()[i] : kUnskinned;
    for (size_t influence = 0; influence < skin.bones.size(); ++influence) {
      const float weight = skin.weights[influence];
      if (weight == 0) continue;
      // The -1 of kUnskinned turns into the largest size_t, and the min brings it down to the last
      // matrix, the renderer's own. A bone index that is too high ends there too.
      const Matrix4& bone = m_boneMatrices[std::min<size_t>(skin.bones[influence], m_boneMatrices.size() - 1)];
      vertices[i] += bone.MultiplyPoint(rest.Vertices()[i]) * weight;
      if (has_normals) normals[i] += bone.MultiplyVector(rest.Normals()[i]) * weight;
    }
  }
  m_posed->SetVertices(vertices);
  m_posed->SetNormals(normals);
}

const Mesh* SkinnedMeshRenderer::PosedMesh() const {
  if (!sharedMesh) return nullptr;
  const bool replaced = m_posedFrom != sharedMesh || m_posedVersion != sharedMesh->Version();
  if (replaced) {
    m_posed = std::make_shared<Mesh>(*sharedMesh);
    m_posedFrom = sharedMesh;
    m_posedVersion = sharedMesh->Version();
  }
  // UpdateBoneMatrices stands first so that || cannot skip it: a replaced mesh would otherwise be
  // skinned with the matrices of the old one.
  if (UpdateBoneMatrices() || replaced) Skin();
  return m_posed.get();
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
  // Culling must not cost a skinning. A posed vertex lies among the places to which each bone alone would take it.
  const Bounds rest = sharedMesh ? sharedMesh->GetBounds() : Bounds{};
  if (!sharedMesh || sharedMesh->BindPoses().empty()) return Transformed(rest, GetTransform().LocalToWorld());
  // The box starts as bone 0's own, so it holds no place but those the bones lead to.
  Bounds bounds = Transformed(rest, BoneMatrix(0));
  for (size_t bone = 1; bone < sharedMesh->BindPoses().size(); ++bone) {
    const Bounds moved = Transformed(rest, BoneMatrix(bone));
    bounds.Encapsulate(moved.Min());
    bounds.Encapsulate(moved.Max());
  }
  return bounds;
}

void SkinnedMeshRenderer::Draw(Painter& painter, const Paint& paint, int material_index) {
  if (const Mesh* mesh = PosedMesh()) {
    // Materials beyond the last submesh draw that submesh again.
    painter.DrawMesh(paint, *mesh, std::min(material_index, mesh->SubMeshCount() - 1), {});
  }
}

const Material& SkinnedMeshRenderer::DefaultMaterial() const { return *Material::Builtin(BuiltinShaders::kLit); }

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
  type.Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh, kVisibleToLua)
      .Field("bones", &SkinnedMeshRenderer::bones, kVisibleToLua);
}

}  // namespace Engine
