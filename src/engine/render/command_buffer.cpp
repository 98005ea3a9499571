/*
 * Records drawing commands as variants in a list and replays them in order on a painter. Matrices
 * of all draws lie in one shared array, and each draw keeps only its range there. Arguments are
 * checked while recording, so a bad call throws at its caller and not during the replay. The pool
 * at the end lends out buffers for a scope and takes them back empty.
 */
#include "engine/render/command_buffer.h"

#include "engine/base/lasting.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

// Buffers that no scope holds at present. It grows to the largest number in use at the same time.
struct Pool {
  std::vector<std::shared_ptr<CommandBuffer>> idle;
};

}  // namespace

// Both lists must be emptied together, as the draws refer to the matrices by index.
void CommandBuffer::Clear() {
  m_commands.clear();
  m_matrices.clear();
}

void CommandBuffer::SetRenderTarget(std::shared_ptr<RenderTexture> target) {
  Require(target, "the render target");
  m_commands.emplace_back(std::move(target));
}

// With clear_color false the colour is dropped, and the empty optional tells the painter to leave
// the colour as it is.
void CommandBuffer::ClearRenderTarget(bool clear_depth, bool clear_color, Color color) {
  m_commands.emplace_back(ClearCommand{clear_color ? std::optional(color) : std::nullopt, clear_depth});
}

void CommandBuffer::SetViewProjectionMatrices(const Matrix4& view, const Matrix4& projection) {
  m_commands.emplace_back(View::Of(view, projection));
}

void CommandBuffer::DrawMesh(std::shared_ptr<Mesh> mesh, const Matrix4& matrix, std::shared_ptr<Material> material,
                             int sub_mesh, int pass) {
  AddDraw({std::move(mesh), std::move(material), sub_mesh, pass}, {&matrix, 1});
}

void CommandBuffer::DrawMeshInstanced(std::shared_ptr<Mesh> mesh, int sub_mesh, std::shared_ptr<Material> material,
                                      int pass, std::span<const Matrix4> matrices) {
  // A null material passes this test and is reported by AddDraw.
  if (material && !material->enableInstancing) throw Error("the material '{}' has no instancing", material->Name());
  AddDraw({std::move(mesh), std::move(material), sub_mesh, pass}, matrices);
}

// Both checks come before any change, so a throw leaves the buffer as it was. The range is stored
// as indices because the array may move as it grows: one plain draw and then three instances give
// first 0, count 1 and first 1, count 3. An empty span records a draw that draws nothing.
void CommandBuffer::AddDraw(DrawCommand draw, std::span<const Matrix4> matrices) {
  Require(draw.mesh, "the mesh to draw");
  Require(draw.material, "the material to draw with");
  draw.first_matrix = m_matrices.size();
  draw.matrix_count = matrices.size();
  m_matrices.insert(m_matrices.end(), matrices.begin(), matrices.end());
  m_commands.emplace_back(std::move(draw));
}

void CommandBuffer::Run(Painter& painter) const {
  for (const auto& command : m_commands) {
    if (const auto* target = std::get_if<std::shared_ptr<RenderTexture>>(&command)) {
      painter.SetTarget(**target);
    } else if (const auto* clear = std::get_if<ClearCommand>(&command)) {
      painter.Clear(clear->color, clear->depth);
    } else if (const auto* view = std::get_if<View>(&command)) {
      painter.SetView(*view);
    } else {
      // The last case is reached by elimination. A new kind of command needs its own branch above,
      // or std::get throws here.
      Run(painter, std::get<DrawCommand>(command));
    }
  }
}

void CommandBuffer::Run(Painter& painter, const DrawCommand& draw) const {
  // With no tags given, the pass is chosen by its index in the material's shader.
  painter.SetPasses({.tags = {}, .index = static_cast<size_t>(draw.pass)});
  for (const Matrix4& matrix : std::span(m_matrices).subspan(draw.first_matrix, draw.matrix_count)) {
    painter.DrawMesh({.material = draw.material.get()}, *draw.mesh, draw.sub_mesh, matrix);
  }
  painter.Flush();  // The buffer may be cleared, and its mesh freed, as soon as it has run.
}

// A member pointer carries no default arguments, so the two zeros repeat those of `sub_mesh` and
// `pass`.
void CommandBuffer::Describe(Type<CommandBuffer>& type) {
  type.Property("name", &CommandBuffer::name)
      .Method("Clear", &CommandBuffer::Clear)
      .Method("SetRenderTarget", &CommandBuffer::SetRenderTarget)
      .Method("ClearRenderTarget", &CommandBuffer::ClearRenderTarget)
      .Method("SetViewProjectionMatrices", &CommandBuffer::SetViewProjectionMatrices)
      .Method("DrawMesh", &CommandBuffer::DrawMesh, {0, 0});
}

// Taking the buffer out of the pool gives nested scopes different ones. A new one is made only
// when none is idle.
PooledCommandBuffer::PooledCommandBuffer(std::string_view name) {
  auto& idle = Lasting<Pool>().idle;
  if (idle.empty()) idle.push_back(std::make_shared<CommandBuffer>());
  m_buffer = std::move(idle.back());
  idle.pop_back();
  m_buffer->name = name;
}

// Clearing before the return keeps idle buffers from holding meshes, materials and textures alive,
// and lets the constructor hand them out without a check.
PooledCommandBuffer::~PooledCommandBuffer() {
  m_buffer->Clear();
  Lasting<Pool>().idle.push_back(std::move(m_buffer));
}

}  // namespace Engine
