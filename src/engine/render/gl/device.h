// The GL context's own state, in the engine's terms. The driver skips what does not change, so nothing is cached here.
#pragma once

#include <GLES3/gl3.h>

#include <optional>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/math/matrix.h"
#include "engine/render/render_state.h"

namespace Engine::Gl {

/// The locations that the vertex prelude gives its inputs. The matrix takes four.
enum class Attribute : GLuint { Position, Normal, Color, Uv, Uv2, ObjectToWorld };

bool HasContext();
/// The window tells when its context comes and goes. There is one for the life of the process.
void OnContextCreated();
void OnContextDestroyed();

/// `mirrored` geometry has its winding reversed.
void ApplyState(const RenderState& state, bool mirrored, bool depth_only);
void ApplyMask(SpriteMaskInteraction interaction, bool writes_mask);
void ApplyClip(const std::optional<Rect>& pixels);
void Clear(const std::optional<Color>& color, bool depth);

/// `source` is an offset into the bound vertex buffer, or an address when none is bound. Bytes are fractions of 255.
void ReadAttribute(Attribute attribute, GLint components, GLenum type, GLsizei stride, const void* source);
/// Gives every vertex the attribute's default.
void OmitAttribute(Attribute attribute);
/// One matrix for each instance, from the start of the bound vertex buffer; or none, for a draw without instances.
void ReadInstances(bool instanced);

/// A byte offset into a buffer, as GL wants it.
inline const void* Offset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace Engine::Gl
