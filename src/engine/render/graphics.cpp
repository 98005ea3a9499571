/*
 * Draws whole frames, and single draws outside a frame, with one painter kept in a shared State.
 * Every draw goes through WithPainter, which opens a DrawingScope so that draws cannot nest, and
 * finishes the painter afterwards. In a frame the base cameras run in order of depth, each with
 * its stack, and the overlays come last.
 */
#include "engine/render/graphics.h"

#include <algorithm>

#include "engine/base/lasting.h"
#include "engine/reflect/type.h"
#include "engine/render/camera_renderer.h"
#include "engine/render/drawing_scope.h"
#include "engine/render/gl/device.h"
#include "engine/render/mesh.h"
#include "engine/render/screen.h"

namespace Engine {
namespace {

std::shared_ptr<Mesh> MakeFullscreenMesh() {
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices(std::to_array<Vector3>({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}));
  mesh->SetUv(std::to_array<Vector2>({{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
  // Both triangles run clockwise, which ApplyState takes for the front when nothing is mirrored.
  mesh->SetTriangles(std::array{0, 1, 2, 2, 3, 0});
  return mesh;
}

struct State {
  // Must stay ahead of camera_renderer, which is built from it: members are initialised in the
  // order of declaration.
  Painter painter;
  CameraRenderer camera_renderer{painter};
  DrawList overlays;
  // Refilled at the start of each frame. The pointers are not meant to be used after it.
  std::vector<const Camera*> base_cameras;
  std::shared_ptr<PipelineAsset> pipeline;
  PipelineAsset plain_pipeline;
  std::shared_ptr<Mesh> fullscreen_mesh = MakeFullscreenMesh();
};

/// Runs `draw` with the painter to itself, and leaves nothing waiting in it.
template <class Draw>
void WithPainter(const Draw& draw) {
  if (!Gl::HasContext()) return;
  // Declared first, so it ends after Finish, and work held back by AfterDrawing finds the painter
  // done.
  const DrawingScope scope;
  State& state = Lasting<State>();
  // An exception from the draw becomes a log message for later, so Finish is still reached.
  GuardedDraw([&] { draw(state); });
  state.painter.Finish();
}

void RenderStack(State& state, const Camera& camera) {
  state.camera_renderer.RenderStack(camera, state.pipeline ? *state.pipeline : state.plain_pipeline);
}

void ListBaseCameras(std::vector<const Camera*>& cameras) {
  cameras.clear();
  for (const Camera* camera : Camera::All()) {
    // Inserts each camera before the first that must come later, so full equals keep the order of
    // Camera::All. A screen camera of depth 0, then a texture camera of depth 0, then a screen
    // camera of depth -1 end up as -1, texture, screen.
    if (camera->renderType != CameraRenderType::Base) continue;
    // Those that fill a texture go first among equals, since the others may show it.
    const auto later = std::ranges::find_if(cameras, [&](const Camera* other) {
      return other->depth > camera->depth ||
             (other->depth == camera->depth && camera->targetTexture && !other->targetTexture);
    });
    cameras.insert(later, camera);
  }
}

bool CoversScreen(const Camera* camera) {
  return !camera->targetTexture && camera->clearFlags == CameraClearFlags::SolidColor;
}

void DrawOverlays(State& state) {
  state.overlays.CollectOverlays();
  // Returns before the target is touched, so a frame without overlays costs nothing more.
  if (state.overlays.IsEmpty()) return;
  state.painter.SetTarget(*Screen::Target());
  state.painter.SetView(state.painter.PixelView());
  // No colour is given, so that the cameras' picture stays beneath the overlays.
  state.painter.Clear({}, true);
  state.overlays.Draw(state.painter, {.tags = DrawList::ForwardTags()}, SortingCriteria::Transparent, {});
}

}  // namespace

void Graphics::RenderFrame() {
  WithPainter([](State& state) {
    ListBaseCameras(state.base_cameras);
    // No camera here fills the screen with a colour, so it is blackened before the first one
    // draws. This also holds when there are no base cameras at all.
    if (std::ranges::none_of(state.base_cameras, CoversScreen)) {
      state.painter.SetTarget(*Screen::Target());
      state.painter.Clear(Color::Black(), true);
    }
    for (const Camera* camera : state.base_cameras) RenderStack(state, *camera);
    DrawOverlays(state);
  });
}

void Graphics::RenderCamera(const Camera& camera) {
  // Unlike a frame, this neither blackens the screen first nor draws the overlays.
  WithPainter([&](State& state) { RenderStack(state, camera); });
}

void Graphics::ExecuteCommandBuffer(const CommandBuffer& buffer) {
  WithPainter([&](State& state) {
    state.painter.SetTarget(*Screen::Target());
    // Replaces the view that an earlier draw left in the shared painter.
    state.painter.SetView({});
    buffer.Run(state.painter);
  });
}

void Graphics::DrawMeshNow(const Mesh& mesh, const Material& material, const Matrix4& object_to_world) {
  WithPainter([&](State& state) {
    state.painter.SetTarget(*Screen::Target());
    state.painter.SetPasses({});
    state.painter.DrawMesh({.material = &material}, mesh, 0, object_to_world);
  });
}

void Graphics::WaitForGpu() {
  if (Gl::HasContext()) glFinish();
}

const std::shared_ptr<PipelineAsset>& Graphics::Pipeline() { return Lasting<State>().pipeline; }

void Graphics::SetPipeline(std::shared_ptr<PipelineAsset> pipeline) { Lasting<State>().pipeline = std::move(pipeline); }

const std::shared_ptr<Mesh>& Graphics::FullscreenMesh() { return Lasting<State>().fullscreen_mesh; }

uint64_t Graphics::DrawCalls() { return Lasting<State>().painter.DrawCalls(); }

size_t Graphics::GpuObjectCount() { return Gl::Object::LiveCount(); }

void Graphics::Describe(Type<Graphics>& type) {
  type.StaticProperty("pipeline", &Pipeline, &SetPipeline)
      .StaticProperty("drawCalls", &DrawCalls)
      .StaticProperty("gpuObjectCount", &GpuObjectCount)
      .Static("ExecuteCommandBuffer", &ExecuteCommandBuffer);
}

}  // namespace Engine
