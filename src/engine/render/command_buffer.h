// A list of drawing commands, to run at once or from a render pass.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/shared.h"
#include "engine/math/color.h"
#include "engine/render/view.h"

namespace Engine {

class Material;
class Mesh;
class Painter;
class RenderTexture;

/// Keeps what its commands name alive until `Clear`, and its memory after that. A missing argument throws.
class CommandBuffer : public Shared {
 public:
  static void Describe(Type<CommandBuffer>& type);

  explicit CommandBuffer(std::string name = {}) : name(std::move(name)) {}

  void Clear();
  void SetRenderTarget(std::shared_ptr<RenderTexture> target);
  void ClearRenderTarget(bool clear_depth, bool clear_color, Color color);
  void SetViewProjectionMatrices(const Matrix4& view, const Matrix4& projection);
  void DrawMesh(std::shared_ptr<Mesh> mesh, const Matrix4& matrix, std::shared_ptr<Material> material, int sub_mesh = 0,
                int pass = 0);
  /// One draw call. Throws unless the material has `enableInstancing`.
  void DrawMeshInstanced(std::shared_ptr<Mesh> mesh, int sub_mesh, std::shared_ptr<Material> material, int pass,
                         std::span<const Matrix4> matrices);

  /// For `Graphics::ExecuteCommandBuffer` and `RenderContext`.
  void Run(Painter& painter) const;

  std::string name;

 private:
  struct ClearCommand {
    std::optional<Color> color;
    bool depth = false;
  };
  struct DrawCommand {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    int sub_mesh = 0;
    int pass = 0;
    size_t first_matrix = 0;
    size_t matrix_count = 0;
  };

  void AddDraw(DrawCommand draw, std::span<const Matrix4> matrices);
  void Run(Painter& painter, const DrawCommand& draw) const;

  std::vector<std::variant<std::shared_ptr<RenderTexture>, ClearCommand, View, DrawCommand>> m_commands;
  std::vector<Matrix4> m_matrices;
};

/// An empty buffer that goes back to the pool at the end of the scope.
class PooledCommandBuffer {
 public:
  explicit PooledCommandBuffer(std::string_view name);
  PooledCommandBuffer(const PooledCommandBuffer&) = delete;
  PooledCommandBuffer& operator=(const PooledCommandBuffer&) = delete;
  ~PooledCommandBuffer();

  CommandBuffer& operator*() const { return *m_buffer; }
  CommandBuffer* operator->() const { return m_buffer.get(); }

 private:
  std::shared_ptr<CommandBuffer> m_buffer;
};

}  // namespace Engine
