/*
 * Turns pointer movement into brush stamps on a render texture. Each update ReadPointer follows
 * the press, ExtendStroke lays a curve from the last position to the new one and leaves its
 * points, and Stamp draws a brush at these in one instanced call. Earlier stamps stay in the
 * texture, since only ResetMask clears it. OnCreate must have run first, as it makes the texture
 * and the command buffer; a null buffer afterwards means disposed and stops the updates.
 */
#include "presentation/mask/draw_mask.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/reflect/type.h"
#include "engine/render/command_buffer.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace Presentation {
namespace {

using Engine::Input;
using Engine::kVisibleToLua;
using Engine::Matrix4;
using Engine::Vector2;
using Engine::Vector3;
namespace Mathf = Engine::Mathf;

constexpr float kReferenceWidth = 1335;  // One more than the design's; brush art is sized to it.
constexpr float kReferenceBrush = 100;
// The mask texture is smaller than the screen: 1920 by 1080 pixels give 768 by 432.
constexpr float kTextureShare = 0.4f;
constexpr int kSamples = 2;
constexpr size_t kMostStamps = 200;
constexpr int kMostSegments = 1 << 16;
constexpr float kLeastMove = 0.5f;

Vector3 OnScreen(Vector2 point) { return {point.x, point.y, 0}; }

// A unit square with its corner, not its centre, at the origin, which is why Stamp shifts each
// point by half a brush.
std::shared_ptr<Engine::Mesh> MakeBrush() {
  constexpr Vector3 kCorners[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
  constexpr Vector2 kUv[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
  constexpr int kTriangles[] = {0, 1, 2, 3, 2, 1};
  auto brush = std::make_shared<Engine::Mesh>();
  brush->SetVertices(kCorners);
  brush->SetUv(kUv);
  brush->SetTriangles(kTriangles);
  return brush;
}

}  // namespace

void DrawMask::Describe(Engine::Type<DrawMask>& type) {
  type.Property("mat", &DrawMask::mat)
      .Field("brushMaterial", &DrawMask::brushMaterial, kVisibleToLua)
      .Field("step", &DrawMask::step, kVisibleToLua)
      .StaticProperty("brushSize", &brushSize)
      .Method("RegisterHandler", &DrawMask::RegisterHandler)
      .Method("SetTriggerVisible", &DrawMask::SetTriggerVisible)
      .Method("ResetMask", &DrawMask::ResetMask)
      .Method("Dispose", &DrawMask::Dispose)
      .Static("Beizier", &Beizier)
      .Method("Beizier", [](DrawMask&, Vector2 start, Vector2 mid, Vector2 end, int segments) {
        return Beizier(start, mid, end, segments);
      });
}

std::vector<Vector2> DrawMask::Beizier(Vector2 start, Vector2 mid, Vector2 end, int segments) {
  if (segments < 1 || segments > kMostSegments) throw Engine::Error("a curve cannot have {} segments", segments);
  std::vector<Vector2> curve(segments + 1, mid);
  // The first point is already mid from the fill and the last is set to end exactly, so neither
  // depends on rounding. Halfway, at t = 0.5, the weights are 0.25 mid, 0.5 start and 0.25 end.
  for (int k = 1; k < segments; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(segments);
    curve[k] = (1 - t) * (1 - t) * mid + 2 * t * (1 - t) * start + t * t * end;
  }
  curve.back() = end;
  return curve;
}

void DrawMask::OnCreate() {
  mat = Engine::Require(GetComponent<Engine::MeshRenderer>(), "the mask's mesh renderer").GetMaterial();
  const Vector2 screen = Engine::Screen::Size();
  brushSize = screen.x / kReferenceWidth * kReferenceBrush;
  brush = MakeBrush();
  arrInstancingMatrixs.resize(kMostStamps);
  // Works in screen pixels although the texture is smaller, so pointer positions need no
  // conversion.
  matrixProj = Matrix4::Ortho(0, screen.x, 0, screen.y, -1, 1);
  AllowInstancing();

  const auto side = [](float pixels) { return std::max(Mathf::ToInt(pixels * kTextureShare), 1); };
  rt = std::make_shared<Engine::RenderTexture>(side(screen.x), side(screen.y), 0, Engine::RenderTextureFormat::R8,
                                               kSamples);
  mat->SetTexture("_AlphaTex", rt);
  buffer = std::make_shared<Engine::CommandBuffer>("PaintOncb");
  // Last, because it needs the texture, the projection and the buffer.
  ResetMask();
}

// Called from OnCreate and again from Start, so a brush material assigned in between is covered
// too.
void DrawMask::AllowInstancing() const {
  if (brushMaterial) brushMaterial->enableInstancing = true;
}

void DrawMask::RegisterHandler(Handler on_start, Handler on_update, Handler on_end) {
  onStartHandler = std::move(on_start);
  onUpdateHandler = std::move(on_update);
  onEndHandler = std::move(on_end);
}

void DrawMask::SetTriggerVisible(bool on) {
  bTrigger = on;
  // Forgets the stroke without calling the end handler; a finger still down starts a new one when
  // the input comes back.
  if (!on) startDraw = false;
}

void DrawMask::ResetMask() {
  Engine::Graphics::ExecuteCommandBuffer(ResetBuffer(true));
  isDirty = false;
}

void DrawMask::Dispose() {
  if (rt) rt->Release();
  brush = nullptr;
  rt = nullptr;
  buffer = nullptr;
}

void DrawMask::Update() {
  if (!bTrigger || !buffer) return;
  ReadPointer();
  if (std::exchange(isDirty, false)) Stamp();
}

void DrawMask::ReadPointer() {
  const Vector2 pointer = Input::MousePosition();
  // A finger that was down before the input came on begins its stroke here, not where the last one ended.
  if (Input::GetMouseButtonDown(0) || (Input::GetMouseButton(0) && !startDraw)) {
    startDraw = true;
    lastPos = penultPos = pointer;
    onStartHandler(OnScreen(pointer));
  } else if (Input::GetMouseButton(0)) {
    ExtendStroke(pointer);
  } else if (Input::GetMouseButtonUp(0)) {
    startDraw = false;
    onEndHandler(OnScreen(pointer));
  }
}

void DrawMask::ExtendStroke(Vector2 pointer) {
  const float distance = Distance(lastPos, pointer);
  // Written this way round so that a NaN distance also stops here.
  if (!(distance > kLeastMove)) return;
  // From (0, 0) to (9, 0) at a step of 3, a stroke's first move gives 3 segments and x values 0,
  // 1, 4 and 9; the x of penultPos becomes 4. The clamp keeps the count within what Beizier
  // accepts, so points has at least two entries.
  points = Beizier(penultPos, lastPos, pointer, Mathf::Clamp(Mathf::ToInt(distance / step), 1, kMostSegments));
  lastPos = pointer;
  penultPos = points[points.size() - 2];
  isDirty = true;
}

void DrawMask::Stamp() {
  const size_t count = std::min(points.size(), kMostStamps);
  for (size_t i = 0; i < count; ++i) {
    onUpdateHandler(OnScreen(points[i]));
    const Vector2 corner = points[i] - Vector2::One() * (brushSize / 2);
    arrInstancingMatrixs[i] = Matrix4::TRS(OnScreen(corner), {}, Vector3::One() * brushSize);
  }
  // Only now: a handler may have reset or disposed of the mask.
  if (!buffer) return;
  Engine::CommandBuffer& commands = ResetBuffer(false);
  commands.DrawMeshInstanced(brush, 0, brushMaterial, 0, std::span(arrInstancingMatrixs).first(count));
  Engine::Graphics::ExecuteCommandBuffer(commands);
}

// Every run starts from an empty buffer, so the target and matrices are set each time. Throws once
// the buffer is gone.
Engine::CommandBuffer& DrawMask::ResetBuffer(bool clear) {
  Engine::CommandBuffer& commands = Engine::Require(buffer, "the mask's texture");
  commands.Clear();
  commands.SetRenderTarget(rt);
  if (clear) commands.ClearRenderTarget(true, true, Engine::Color::Clear());
  commands.SetViewProjectionMatrices({}, matrixProj);
  return commands;
}

}  // namespace Presentation
