// The one way onto the GPU: takes vertices and meshes in drawing order, and merges neighbours into few draw calls.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/gl/object.h"
#include "engine/render/property_block.h"
#include "engine/render/render_state.h"
#include "engine/render/view.h"

namespace Engine {

class Camera;
class Material;
class Mesh;
class RenderTexture;

struct Vertex {
  Vector3 position;  // In the world; in pixels for a screen overlay.
  Vector2 uv;
  Color32 color{255, 255, 255, 255};
};

/// What geometry is drawn with. Material, texture and mesh must live until the camera is done; the properties are
/// copied.
struct Paint {
  const Material* material = nullptr;
  /// In place of the material's "_MainTex".
  const Texture* texture = nullptr;
  /// Null rather than empty.
  const MaterialPropertyBlock* properties = nullptr;
  bool receiveShadows = true;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
  bool writesMask = false;
};

/// Which of a shader's passes are drawn, and how.
struct PassChoice {
  /// Those with one of these tags; or, with no tags, the pass at `index`.
  std::span<const PropertyId> tags;
  size_t index = 0;
  /// Replaces, by its pass at `index`, every material that has a pass with one of the tags.
  const Material* overrideMaterial = nullptr;
  /// Only the first such pass, into the shadow map.
  bool depth_only = false;
};

/// Everything is drawn in the order of the calls.
class Painter {
 public:
  // For a renderer's `Draw`.

  /// Room for `count` quads, to fill at once: bottom left, top left, top right, bottom right of each.
  std::span<Vertex> Quads(const Paint& paint, size_t count);
  /// The indices count from the first of `vertices`. Throws when one is out of range.
  void Triangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const int> indices);
  /// A sub-mesh that the mesh lacks draws nothing.
  void DrawMesh(const Paint& paint, const Mesh& mesh, int sub_mesh, const Matrix4& object_to_world);

  /// Until the renderer is done, nothing is drawn outside this rectangle of the target's pixels.
  void SetClip(std::optional<Rect> pixels);
  /// Until the renderer is done, positions are the target's pixels from the bottom left, whatever the camera.
  void UsePixelSpace();

  const View& GetView() const { return m_view; }
  /// Null for screen overlays and command buffers.
  const Camera* GetCamera() const { return m_camera; }
  Vector2 TargetSize() const;

  // For the pipeline.

  void SetTarget(const RenderTexture& target);
  void SetCamera(const Camera* camera) { m_camera = camera; }
  void SetView(const View& view);
  /// The view of `UsePixelSpace`.
  View PixelView() const;
  void SetPasses(const PassChoice& passes);
  /// The engine's own uniforms (light, shadow map, scene depth), to change for what is drawn from now on.
  PropertyTable& EngineValues();
  void SetShadowsOn(bool on);
  /// Depth comes with the stencil.
  void Clear(std::optional<Color> color, bool depth);
  /// Ends a renderer's clip and pixel space.
  void EndRenderer() {
    if (m_clip || m_inPixelSpace) RestoreSpace();
  }
  /// Draws what is waiting.
  void Flush();
  /// Also makes the target ready to be read, and forgets it.
  void Finish();
  /// Since the process began.
  uint64_t DrawCalls() const { return m_drawCalls; }

 private:
  /// What waits to be drawn in one call: instances of `mesh`, or else loose vertices.
  struct Batch {
    Paint paint;
    MaterialPropertyBlock properties;
    const Mesh* mesh = nullptr;
    int sub_mesh = 0;
    bool mirrored = false;
    std::vector<Matrix4> instances;
    std::vector<Vertex> vertices;  // Only grows; `vertex_count` of them are in use.
    size_t vertex_count = 0;
    std::vector<uint32_t> indices;  // Likewise.
    size_t index_count = 0;
  };

  bool Continues(const Paint& paint) const;
  void StartBatch(const Paint& paint, const Mesh* mesh);
  void ReserveLoose(const Paint& paint, size_t vertices, size_t indices);
  /// Hands the batch's vertices and indices to the driver, in buffers of the painter's.
  void ReadLooseVertices();
  void DrawBatch();
  void DrawPass(const Material& material, size_t pass);
  void PublishView(const View& view);
  void RestoreSpace();

  Batch m_batch;
  Gl::Object m_looseVertices;
  Gl::Object m_looseIndices;
  Gl::Object m_instances;
  const RenderTexture* m_target = nullptr;
  const Camera* m_camera = nullptr;
  View m_view;
  PassChoice m_passes;
  PropertyTable m_engineValues;
  std::optional<Rect> m_clip;
  bool m_inPixelSpace = false;
  bool m_shadowsOn = false;
  uint64_t m_drawCalls = 0;
};

}  // namespace Engine
