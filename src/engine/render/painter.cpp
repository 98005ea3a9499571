/*
 * Gathers draws into one open batch, either loose triangles or instances of a single sub-mesh, and
 * issues it when something that does not fit arrives. A batch reads the target, view, clip, passes
 * and engine values only when `Flush` draws it, so whatever changes these flushes first.
 * `SetTarget` comes before any drawing, and `Finish` ends it by drawing what is left and resolving
 * the target.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cstddef>

#include "engine/base/error.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/program.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2, so a quad's vertices must go
// around its edge in order.
constexpr uint32_t kQuadIndices[] = {0, 1, 2, 2, 3, 0};
/// Far enough that nothing a pixel-space renderer turns out of its plane is clipped.
constexpr float kPixelSpaceDepth = 10000;

bool HasMainTexture(const Paint& paint, const Material& material) {
  return paint.texture || material.MainTexture() ||
         (paint.properties && paint.properties->GetTexture(PropertyId::MainTexture()));
}

// Bit n stands for the shader's keyword n, so the list has to fit in 32 bits. "_MAINTEX_ON"
// follows from whether there is a texture and not from the enabled keywords. If it is keyword 1
// and has a texture, and keyword 2 is enabled, the result is 2 + 4 = 6.
uint32_t EnabledKeywords(const Paint& paint, const Material& material) {
  static const PropertyId kMainTextureOn("_MAINTEX_ON");
  const std::vector<PropertyId>& keywords = material.GetShader()->Keywords();
  uint32_t bits = 0;
  for (size_t bit = 0; bit < keywords.size(); ++bit) {
    const PropertyId keyword = keywords[bit];
    const bool enabled = keyword == kMainTextureOn
                             ? HasMainTexture(paint, material)
                             : material.IsKeywordEnabled(keyword) || Shader::GlobalKeywords().Contains(keyword);
    if (enabled) bits |= 1U << bit;
  }
  return bits;
}

/// Fills one of the painter's buffers anew and leaves it bound. Fresh storage for each draw means that the driver never
/// waits for an earlier draw to let go of it; and what a draw reads from the client's memory would make a driver that
/// takes commands on a thread of its own wait at each draw to copy it.
template <class T>
void Refill(Gl::Object& buffer, GLenum target, std::span<const T> items) {
  if (!buffer) buffer.Create(Gl::Object::Kind::Buffer);
  glBindBuffer(target, buffer.Name());
  glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
}

// Never shrinks, so the size of a batch's vector is room, and the batch's counts tell what is
// used. At least doubling keeps growth rare: 100 items asked for 101 become 200, asked for 500
// become 500.
template <class T>
void GrowTo(std::vector<T>& items, size_t size) {
  if (items.size() < size) items.resize(std::max(size, items.size() * 2));
}

}  // namespace

// Writes the indices and leaves the vertices to the caller, who must fill all of them, as they may
// hold values from earlier batches. The span is good only until the next call on the painter,
// which may move or reuse the storage. For the second quad of a new batch the indices are 4, 5, 6,
// 6, 7, 4.
std::span<Vertex> Painter::Quads(const Paint& paint, size_t count) {
  ReserveLoose(paint, count * 4, count * std::size(kQuadIndices));
  const std::span<Vertex> vertices(m_batch.vertices.data() + m_batch.vertex_count, count * 4);
  uint32_t* index = m_batch.indices.data() + m_batch.index_count;
  for (size_t quad = 0; quad < count; ++quad) {
    const auto first = static_cast<uint32_t>(m_batch.vertex_count + quad * 4);
    for (const uint32_t corner : kQuadIndices) *index++ = first + corner;
  }
  m_batch.vertex_count += vertices.size();
  m_batch.index_count += count * std::size(kQuadIndices);
  return vertices;
}

void Painter::Triangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const int> indices) {
  indices = indices.first(indices.size() / 3 * 3);
  ReserveLoose(paint, vertices.size(), indices.size());
  uint32_t* out = m_batch.indices.data() + m_batch.index_count;
  for (const int index : indices) {
    // The counts are raised only at the end, so a throw here leaves the batch as it was.
    if (index < 0 || index >= std::ssize(vertices)) ThrowOutOfRange(index, vertices.size());
    *out++ = static_cast<uint32_t>(m_batch.vertex_count) + index;
  }
  std::ranges::copy(vertices, m_batch.vertices.data() + m_batch.vertex_count);
  m_batch.vertex_count += vertices.size();
  m_batch.index_count += indices.size();
}

void Painter::DrawMesh(const Paint& paint, const Mesh& mesh, int sub_mesh, const Matrix4& object_to_world) {
  if (sub_mesh < 0 || sub_mesh >= mesh.SubMeshCount()) return;
  const bool mirrored = IsMirroring(object_to_world);
  // One instanced draw has a single winding, so mirrored and unmirrored instances cannot share a
  // batch. The batch keeps a pointer to the mesh, which has to live until the flush.
  if (m_batch.mesh != &mesh || m_batch.sub_mesh != sub_mesh || m_batch.mirrored != mirrored || !Continues(paint)) {
    StartBatch(paint, &mesh);
    m_batch.sub_mesh = sub_mesh;
    m_batch.mirrored = mirrored;
  }
  m_batch.instances.push_back(object_to_world);
}

void Painter::ReserveLoose(const Paint& paint, size_t vertices, size_t indices) {
  // Comes before growing, because a new batch resets the counts that the sizes are based on.
  if (m_batch.mesh || !Continues(paint)) StartBatch(paint, nullptr);
  GrowTo(m_batch.vertices, m_batch.vertex_count + vertices);
  GrowTo(m_batch.indices, m_batch.index_count + indices);
}

// After a flush the open material is null, so the next draw starts a batch. Properties are
// compared by value, since the batch holds a copy at another address.
bool Painter::Continues(const Paint& paint) const {
  const Paint& open = m_batch.paint;
  return open.material && paint.material == open.material && paint.texture == open.texture &&
         paint.receiveShadows == open.receiveShadows && paint.maskInteraction == open.maskInteraction &&
         paint.writesMask == open.writesMask &&
         (paint.properties ? open.properties && *paint.properties == *open.properties : !open.properties);
}

void Painter::StartBatch(const Paint& paint, const Mesh* mesh) {
  Require(paint.material, "a paint's material");
  // The open batch may still use `m_batch.properties`, so it is drawn before they are overwritten.
  Flush();
  m_batch.paint = paint;
  m_batch.mesh = mesh;
  m_batch.mirrored = false;
  if (paint.properties) {
    m_batch.properties = *paint.properties;
    // Points at the copy, so the caller may change or drop its own table before the batch is
    // drawn.
    m_batch.paint.properties = &m_batch.properties;
  }
}

void Painter::Flush() {
  if (m_batch.index_count > 0 || !m_batch.instances.empty()) DrawBatch();
  m_batch.paint = {};
  m_batch.mesh = nullptr;
  m_batch.instances.clear();
  m_batch.vertex_count = 0;
  m_batch.index_count = 0;
}

void Painter::ReadLooseVertices() {
  Refill(m_looseVertices, GL_ARRAY_BUFFER, std::span<const Vertex>(m_batch.vertices).first(m_batch.vertex_count));
  Refill(m_looseIndices, GL_ELEMENT_ARRAY_BUFFER,
         std::span<const uint32_t>(m_batch.indices).first(m_batch.index_count));
  Gl::ReadAttribute(Gl::Attribute::Position, 3, GL_FLOAT, sizeof(Vertex), Gl::Offset(offsetof(Vertex, position)));
  Gl::ReadAttribute(Gl::Attribute::Uv, 2, GL_FLOAT, sizeof(Vertex), Gl::Offset(offsetof(Vertex, uv)));
  Gl::ReadAttribute(Gl::Attribute::Color, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), Gl::Offset(offsetof(Vertex, color)));
  Gl::OmitAttribute(Gl::Attribute::Normal);
  Gl::OmitAttribute(Gl::Attribute::Uv2);
}

void Painter::DrawBatch() {
  if (!m_batch.mesh) {
    ReadLooseVertices();
    Gl::ReadInstances(false);
  } else {
    if (m_batch.mesh->SubMesh(m_batch.sub_mesh).empty() || !m_batch.mesh->Bind()) return;
    // `Bind` has already tied the vertex attributes to the mesh's buffer. This binds another one
    // to the same target, so it has to come after that and right before `ReadInstances`.
    Refill(m_instances, GL_ARRAY_BUFFER, std::span<const Matrix4>(m_batch.instances));
    Gl::ReadInstances(true);
  }
  Gl::ApplyMask(m_batch.paint.maskInteraction, m_batch.paint.writesMask);
  Gl::ApplyClip(m_clip);

  const Material& material = *m_batch.paint.material;
  if (m_passes.tags.empty()) return DrawPass(material, m_passes.index);
  const std::vector<PropertyId>& tags = material.GetShader()->PassTags();
  // Every pass whose tag was chosen is drawn, in the shader's order. For tags X, A, A and the
  // choice A, these are passes 1 and 2; with depth only, just pass 1. An override material is
  // drawn once, however many tags match.
  for (size_t pass = 0; pass < tags.size(); ++pass) {
    if (std::ranges::find(m_passes.tags, tags[pass]) == m_passes.tags.end()) continue;
    if (m_passes.overrideMaterial) return DrawPass(*m_passes.overrideMaterial, m_passes.index);
    DrawPass(material, pass);
    if (m_passes.depth_only) return;
  }
}

void Painter::DrawPass(const Material& material, size_t pass) {
  const Shader& shader = *material.GetShader();
  if (pass >= shader.Passes().size()) return;
  const Paint& paint = m_batch.paint;
  const Gl::Program* program =
      shader.GetProgram({.pass = static_cast<uint32_t>(pass),
                         .keywords = EnabledKeywords(paint, material),
                         .instanced = m_batch.mesh != nullptr,
                         .shadows = m_shadowsOn && paint.receiveShadows && shader.ReadsShadows(),
                         .depth_only = m_passes.depth_only});
  if (!program) {
    const Material& error = *Material::Builtin(BuiltinShaders::kError);
    // `Builtin` returns the same material each time, so comparing addresses stops the recursion if
    // the error shader has no program either.
    if (&material != &error) DrawPass(error, 0);
    return;
  }
  const PropertyTable* const tables[] = {paint.properties, &material, &m_engineValues, &Shader::Globals(),
                                         &shader.Fallbacks()};
  program->Use({.tables = tables, .mainTexture = paint.texture, .target = m_target});
  Gl::ApplyState(material.StateOfPass(pass), m_batch.mirrored, m_passes.depth_only);

  if (const Mesh* mesh = m_batch.mesh) {
    const std::span<const int> indices = mesh->SubMesh(m_batch.sub_mesh);
    // The offset counts bytes: a sub-mesh that starts at index 6 is read from byte 24. Reading
    // ints as unsigned works because `Bind` refuses negative indices.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT,
                            Gl::Offset((indices.data() - mesh->Triangles().data()) * sizeof(int)),
                            static_cast<GLsizei>(m_batch.instances.size()));
  } else {
    // The range's end is inclusive. It cannot fall below zero, as a loose batch is drawn only when
    // it has indices, and those need vertices.
    glDrawRangeElements(GL_TRIANGLES, 0, m_batch.vertex_count - 1, static_cast<GLsizei>(m_batch.index_count),
                        GL_UNSIGNED_INT, Gl::Offset(0));
  }
  ++m_drawCalls;
}

void Painter::SetClip(std::optional<Rect> pixels) {
  // An equal clip returns early and so does not break up the batch.
  if (pixels == m_clip) return;
  Flush();
  m_clip = pixels;
}

void Painter::UsePixelSpace() {
  if (m_inPixelSpace) return;
  // Leaves `m_view` alone, so that `RestoreSpace` can go back to it.
  PublishView(PixelView());
  m_inPixelSpace = true;
}

View Painter::PixelView() const {
  const Vector2 size = TargetSize();
  return View::At({}, {}, Matrix4::Ortho(0, size.x, 0, size.y, -kPixelSpaceDepth, kPixelSpaceDepth));
}

void Painter::RestoreSpace() {
  SetClip({});
  if (m_inPixelSpace) SetView(m_view);
}

Vector2 Painter::TargetSize() const { return Require(m_target, "the render target").Size(); }

void Painter::SetTarget(const RenderTexture& target) {
  static const PropertyId kScreenSize("_ScreenSize");
  // Draws and resolves the former target while it is still the current one. The engine values can
  // then be written directly, as no batch is open.
  Finish();
  m_target = &target;
  target.BindAsTarget();
  const Vector2 size = target.Size();
  // For 800 by 600 pixels this is (800, 600, 0.00125, 0.00167).
  m_engineValues.SetVector(kScreenSize, {size.x, size.y, 1 / size.x, 1 / size.y});
}

void Painter::SetView(const View& view) {
  PublishView(view);
  m_view = view;
  m_inPixelSpace = false;
}

void Painter::PublishView(const View& view) {
  static const PropertyId kView("_View");
  static const PropertyId kProjection("_Projection");
  static const PropertyId kViewProjection("_ViewProjection");
  static const PropertyId kInverseViewProjection("_InverseViewProjection");
  static const PropertyId kCameraPosition("_CameraPosition");

  const Matrix4 view_projection = view.projection * view.worldToView;
  // Fetching the table flushes, so draws gathered so far still use the former view.
  PropertyTable& values = EngineValues();
  values.SetMatrix(kView, view.worldToView);
  values.SetMatrix(kProjection, view.projection);
  values.SetMatrix(kViewProjection, view_projection);
  values.SetMatrix(kInverseViewProjection, view_projection.Inverse());
  values.SetVector(kCameraPosition, {view.position.x, view.position.y, view.position.z, 1});
}

void Painter::SetPasses(const PassChoice& passes) {
  Flush();
  m_passes = passes;
}

// To be called anew for each change: writing through a kept reference would alter the values under
// an open batch.
PropertyTable& Painter::EngineValues() {
  Flush();
  return m_engineValues;
}

void Painter::SetShadowsOn(bool on) {
  Flush();
  m_shadowsOn = on;
}

void Painter::Clear(std::optional<Color> color, bool depth) {
  // Draws gathered earlier would otherwise land on top of the cleared target.
  Flush();
  Gl::Clear(color, depth);
}

void Painter::Finish() {
  Flush();
  // The copied properties may hold textures, which are let go here.
  m_batch.properties.Clear();
  // The pointer is cleared along the way, so a second `Finish` does not resolve again.
  if (m_target) std::exchange(m_target, nullptr)->Resolve();
}

}  // namespace Engine
