// Draws a mesh that bones bend.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/matrix.h"
#include "engine/render/renderer.h"

namespace Engine {

class Mesh;
class Transform;

/// Skins on the CPU, and only when a bone has moved, so any shader can draw it. A vertex follows
/// `bone.localToWorld * bindPose`; a missing bone, or a mesh with no skin, follows the renderer's own transform.
class SkinnedMeshRenderer : public Renderer {
 public:
  static void Describe(Type<SkinnedMeshRenderer>& type);

  /// The mesh as the bones now bend it, in world space; null with no mesh.
  const Mesh* PosedMesh() const;

  Bounds WorldBounds() const override;
  void Draw(Painter& painter, const Paint& paint, int material_index) override;

  std::shared_ptr<Mesh> sharedMesh;
  /// In the order of the mesh's bind poses.
  std::vector<Ref<Transform>> bones;

 protected:
  const Material& DefaultMaterial() const override;

 private:
  Matrix4 BoneMatrix(size_t index) const;
  /// Answers whether any has changed.
  bool UpdateBoneMatrices() const;
  void Skin() const;

  mutable std::shared_ptr<Mesh> m_posed;
  mutable std::shared_ptr<Mesh> m_posedFrom;
  mutable uint32_t m_posedVersion = 0;
  mutable std::vector<Matrix4> m_boneMatrices;  // The last is the renderer's own.
};

}  // namespace Engine
