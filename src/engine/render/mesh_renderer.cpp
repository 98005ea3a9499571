/*
 * Connects an object's mesh to the painter. The filter holds a mesh that is either shared or its
 * own, and makes a private copy when a script asks for one to change; the renderer finds the
 * filter on its object and passes on whatever mesh that holds.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"

namespace Engine {

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  // The filter's own mesh stays its own if it is handed back. Compared before the next line
  // replaces `m_mesh`.
  m_ownsMesh = m_ownsMesh && mesh == m_mesh;
  m_mesh = std::move(mesh);
}

const std::shared_ptr<Mesh>& MeshFilter::GetMesh() {
  if (!m_mesh || !m_ownsMesh) {
    auto own = m_mesh ? std::make_shared<Mesh>(*m_mesh) : std::make_shared<Mesh>();
    // A mesh that a script fills has no path, so a fault in it is reported by the name of its object.
    if (own->Path().empty() && own->Name().empty()) own->SetName(GetGameObject().Name());
    SetMesh(std::move(own));
  }
  return m_mesh;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
  m_mesh = std::move(mesh);
  m_ownsMesh = true;
}

void MeshFilter::Describe(Type<MeshFilter>& type) {
  type.Field("sharedMesh", &MeshFilter::m_mesh, &MeshFilter::SetSharedMesh)
      .Property("mesh", &MeshFilter::GetMesh, &MeshFilter::SetMesh);
}

const Mesh* MeshRenderer::DrawnMesh() const {
  // Remembered once found; until then, each call looks again.
  if (!m_filter) m_filter = GetComponent<MeshFilter>();
  return m_filter ? m_filter->SharedMesh().get() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
  const Mesh* mesh = DrawnMesh();
  return Transformed(mesh ? mesh->GetBounds() : Bounds{}, GetTransform().LocalToWorld());
}

void MeshRenderer::Draw(Painter& painter, const Paint& paint, int material_index) {
  if (const Mesh* mesh = DrawnMesh()) {
    // With 2 sub-meshes, material 3 draws sub-mesh 1. A mesh with none gives -1, which `DrawMesh`
    // ignores.
    painter.DrawMesh(paint, *mesh, std::min(material_index, mesh->SubMeshCount() - 1), GetTransform().LocalToWorld());
  }
}

uint32_t MeshRenderer::MeshSortId() const {
  const Mesh* mesh = DrawnMesh();
  return mesh ? mesh->SortId() : 0;
}

const Material& MeshRenderer::DefaultMaterial() const { return *Material::Builtin(BuiltinShaders::kLit); }

}  // namespace Engine
