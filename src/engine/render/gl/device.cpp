/*
 * Turns the engine's render settings into GL calls. OnContextCreated sets what holds for the whole
 * context; the Apply functions then set the state of a draw, and each switches its capabilities
 * off as well as on, so that nothing carries over from the draw before. The attribute functions
 * choose, for a shader input, between the bound buffer and a constant.
 */
#include "engine/render/gl/device.h"

#include <algorithm>

namespace Engine::Gl {
namespace {

// Indexed by the numeric value of a BlendMode, so the entries must keep that enum's order. The
// depth table below follows DepthTest in the same way.
constexpr GLenum kBlendFactors[] = {GL_ZERO,
                                    GL_ONE,
                                    GL_DST_COLOR,
                                    GL_SRC_COLOR,
                                    GL_ONE_MINUS_DST_COLOR,
                                    GL_SRC_ALPHA,
                                    GL_ONE_MINUS_SRC_COLOR,
                                    GL_DST_ALPHA,
                                    GL_ONE_MINUS_DST_ALPHA,
                                    GL_SRC_ALPHA_SATURATE,
                                    GL_ONE_MINUS_SRC_ALPHA};
constexpr GLenum kDepthFunctions[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                      GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};

// Pushes shadow casters away from the light, so that a surface does not shade itself.
constexpr float kShadowSlopeBias = 2.5f;
// Counted in the smallest steps the depth buffer can resolve, whereas the slope bias is multiplied
// by the polygon's own depth slope.
constexpr float kShadowConstantBias = 256;

bool g_hasContext = false;

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

void ApplyBlend(BlendMode source, BlendMode destination) {
  // One and Zero replace the target, which is what GL does with blending off.
  const bool blends = source != BlendMode::One || destination != BlendMode::Zero;
  Switch(GL_BLEND, blends);
  if (!blends) return;
  // For alpha 0.5 over a target alpha of 1, with the usual one-minus-source-alpha destination, a
  // source factor of GL_ONE gives 0.5 + 0.5 = 1, where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
  const GLenum from = kBlendFactors[static_cast<size_t>(source)];
  const GLenum to = kBlendFactors[static_cast<size_t>(destination)];
  // Alpha adds up as coverage does, so that a blended layer leaves an opaque target opaque.
  glBlendFuncSeparate(from, to, from == GL_SRC_ALPHA ? GL_ONE : from, to);
}

}  // namespace

bool HasContext() { return g_hasContext; }

void OnContextCreated() {
  g_hasContext = true;
  // GL's default alignment of 4 would expect a row of 3 bytes to be padded to 4; here rows are
  // packed tightly.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glDisable(GL_DITHER);
  glPolygonOffset(kShadowSlopeBias, kShadowConstantBias);
  for (GLuint column = 0; column < 4; ++column) {
    // The matrix moves on once for each instance instead of once for each vertex.
    glVertexAttribDivisor(static_cast<GLuint>(Attribute::ObjectToWorld) + column, 1);
  }
}

void OnContextDestroyed() { g_hasContext = false; }

void ApplyState(const RenderState& state, bool mirrored, bool depth_only) {
  ApplyBlend(state.source, state.destination);
  // With the test disabled GL writes no depth either, whatever the mask below says.
  Switch(GL_DEPTH_TEST, state.depthTest != DepthTest::Disabled);
  glDepthFunc(kDepthFunctions[static_cast<size_t>(state.depthTest)]);
  glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
  Switch(GL_CULL_FACE, state.cull != CullMode::Off);
  glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
  glFrontFace(mirrored ? GL_CCW : GL_CW);
  Switch(GL_POLYGON_OFFSET_FILL, depth_only);
}

void ApplyMask(SpriteMaskInteraction interaction, bool writes_mask) {
  const bool masked = writes_mask || interaction != SpriteMaskInteraction::None;
  Switch(GL_STENCIL_TEST, masked);
  if (!masked) return;
  const GLenum test = interaction == SpriteMaskInteraction::VisibleInsideMask ? GL_EQUAL : GL_NOTEQUAL;
  // A mask stores 1 where it draws. Other sprites compare the lowest stencil bit with 1 and leave
  // it as it is.
  glStencilFunc(writes_mask ? GL_ALWAYS : test, 1, 1);
  glStencilOp(GL_KEEP, GL_KEEP, writes_mask ? GL_REPLACE : GL_KEEP);
}

void ApplyClip(const std::optional<Rect>& pixels) {
  Switch(GL_SCISSOR_TEST, pixels.has_value());
  if (!pixels) return;
  // Edges are rounded, not sizes, so clips that share an edge still meet. A clip from -5 to 20
  // gets left 0 and width 20; an inverted one gets size 0, as GL rejects negative sizes.
  const auto edge = [](float at) { return std::clamp<GLint>(Mathf::RoundToInt(at), 0, INT16_MAX); };
  const GLint left = edge(pixels->x);
  const GLint bottom = edge(pixels->y);
  glScissor(left, bottom, std::max(edge(pixels->XMax()) - left, 0), std::max(edge(pixels->YMax()) - bottom, 0));
}

void Clear(const std::optional<Color>& color, bool depth) {
  // glClear obeys the scissor box and the depth mask, so what an earlier draw left in them would
  // limit it.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  if (color) glClearColor(color->r, color->g, color->b, color->a);
  glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
}

void ReadAttribute(Attribute attribute, GLint components, GLenum type, GLsizei stride, const void* source) {
  const auto location = static_cast<GLuint>(attribute);
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE ? GL_TRUE : GL_FALSE, stride, source);
}

void OmitAttribute(Attribute attribute) {
  const auto location = static_cast<GLuint>(attribute);
  const float white = attribute == Attribute::Color ? 1 : 0;
  glDisableVertexAttribArray(location);
  // Colour becomes (1, 1, 1, 1), the normal (0, 1, 0, 1) and the others (0, 0, 0, 1).
  glVertexAttrib4f(location, white, attribute == Attribute::Normal ? 1 : white, white, 1);
}

void ReadInstances(bool instanced) {
  for (GLuint column = 0; column < 4; ++column) {
    const GLuint location = static_cast<GLuint>(Attribute::ObjectToWorld) + column;
    if (instanced) {
      ReadAttribute(Attribute{location}, 4, GL_FLOAT, sizeof(Matrix4), Offset(column * sizeof(Vector4)));
    } else {
      // The shader then reads the location's constant value, which is not set here.
      glDisableVertexAttribArray(location);
    }
  }
}

}  // namespace Engine::Gl
