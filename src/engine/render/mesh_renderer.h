// The components that give an object a mesh and draw it.
#pragma once

#include <memory>

#include "engine/render/renderer.h"

namespace Engine {

class Mesh;

class MeshFilter : public Component {
 public:
  static void Describe(Type<MeshFilter>& type);

  const std::shared_ptr<Mesh>& SharedMesh() const { return m_mesh; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);
  /// This filter's own mesh: a copy of the shared one, or a new one, made on first use. Never null.
  const std::shared_ptr<Mesh>& GetMesh();
  /// Takes `mesh` as its own.
  void SetMesh(std::shared_ptr<Mesh> mesh);

 private:
  std::shared_ptr<Mesh> m_mesh;
  bool m_ownsMesh = false;
};

/// Draws the mesh of its object's `MeshFilter`: each material a sub-mesh, and any further ones the last again.
class MeshRenderer : public Renderer {
 public:
  Bounds WorldBounds() const override;
  void Draw(Painter& painter, const Paint& paint, int material_index) override;
  uint32_t MeshSortId() const override;

 protected:
  const Material& DefaultMaterial() const override;

 private:
  const Mesh* DrawnMesh() const;

  mutable Ref<MeshFilter> m_filter;
};

}  // namespace Engine
