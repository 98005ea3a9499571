// Drawing as a whole: the frame, the active pipeline, and draws that do not wait for a frame.
#pragma once

#include <memory>

#include "engine/base/shared.h"
#include "engine/math/matrix.h"

namespace Engine {

class Camera;
class CommandBuffer;
class Material;
class Mesh;
class PipelineAsset;

/// With no GL context, what would draw does nothing. None of it may be called from inside a draw, which throws.
struct Graphics {
  static void Describe(Type<Graphics>& type);

  /// Every base camera and then the screen overlays. The frame loop calls it.
  static void RenderFrame();
  static void RenderCamera(const Camera& camera);
  /// Onto the screen and with identity matrices, until the buffer sets others.
  static void ExecuteCommandBuffer(const CommandBuffer& buffer);
  /// The material's first pass, onto the screen, from the point of view last used.
  static void DrawMeshNow(const Mesh& mesh, const Material& material, const Matrix4& object_to_world);
  /// Waits until the GPU has drawn all that it was given.
  static void WaitForGpu();

  /// May be none.
  static const std::shared_ptr<PipelineAsset>& Pipeline();
  static void SetPipeline(std::shared_ptr<PipelineAsset> pipeline);
  /// From -1 to 1 in x and y: the whole target under identity matrices.
  static const std::shared_ptr<Mesh>& FullscreenMesh();

  /// Since the process began.
  static uint64_t DrawCalls();
  static size_t GpuObjectCount();
};

}  // namespace Engine
