/*
 * Draws a crowd of sprites by hand with plain GL and measures the engine's own frame against it.
 * The engine's last picture is read first, then the same quads are baked into buffers and drawn
 * over it, and the two pictures are compared. Only then are both sides timed, and one further
 * engine frame is checked for allocations and draw calls. The hand-written side keeps the
 * positions, frames and colours it found at the start, while the engine's crowd may move on.
 */
#include "support/sprite_yardstick.h"

#include <algorithm>
#include <numeric>

#include "engine/render/bitmap.h"
#include "engine/render/gl/device.h"
#include "engine/render/graphics.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Bench {
namespace {

using Engine::Ref;
using Engine::SpriteRenderer;

constexpr uint64_t kMostDrawCalls = 4;
constexpr int kColourTolerance = 2;

/// The crowd as it stands, sorted and uploaded once: what is timed is the clearing and the one draw call.
class HandWrittenDraw {
 public:
  HandWrittenDraw(const Engine::Camera& camera, const Sprites& sprites) : m_sprites(sprites) {
    Attach(GL_VERTEX_SHADER, R"(#version 300 es
      uniform mat4 matrix;
      layout(location = 0) in vec4 position; layout(location = 1) in vec2 uv; layout(location = 2) in vec4 color;
      out vec2 at; out vec4 tint;
      void main() { at = uv; tint = color; gl_Position = matrix * position; })");
    Attach(GL_FRAGMENT_SHADER, R"(#version 300 es
      precision highp float;
      uniform highp sampler2D atlas; in vec2 at; in vec4 tint; out vec4 result;
      void main() { result = texture(atlas, at) * tint; })");
    glLinkProgram(m_program);
    // glUniformMatrix4fv writes to the program in use, so this must come first.
    glUseProgram(m_program);
    const Engine::Matrix4 matrix = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
    glUniformMatrix4fv(glGetUniformLocation(m_program, "matrix"), 1, GL_FALSE, matrix.Data());
    Upload();
  }

  void Draw() const {
    Engine::Screen::Target()->BindAsTarget();
    // glClear leaves the depth buffer alone while depth writes are off, and the previous Draw left
    // them off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glUseProgram(m_program);
    // One texture serves the whole call, so the first sprite's stands for all and the list must
    // not be empty.
    m_sprites.front()->sprite->GetTexture()->Bind();
    glBindVertexArray(m_vertexArray);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_sprites.size() * 6), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    // Waits until the GPU is done; otherwise the timing would cover little more than handing over
    // the commands.
    glFinish();
  }

 private:
  void Attach(GLenum stage, const char* source) const {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(m_program, shader);
  }

  template <class T>
  static void Fill(GLenum target, const std::vector<T>& items) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STATIC_DRAW);
  }

  void Upload() {
    using Engine::Vertex;
    Sprites sorted = m_sprites;
    // Largest z first, so that farther sprites lie under nearer ones when blended. Sprites of
    // equal z keep the order of the list.
    std::ranges::stable_sort(sorted, std::greater(),
                             [](const auto& sprite) { return sprite->GetTransform().Position().z; });
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (const Ref<SpriteRenderer>& renderer : sorted) {
      // Two triangles share four vertices. The second sprite finds 4 vertices already there and
      // adds 4, 5, 6, 6, 7, 4.
      for (const uint32_t corner : {0, 1, 2, 2, 3, 0}) indices.push_back(vertices.size() + corner);
      for (const Engine::Vector2 corner : {Engine::Vector2{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
        const auto at = [&](const Engine::Rect& rect) { return rect.Min() + Scale(rect.Size(), corner); };
        const Engine::Vector2 local = at(renderer->sprite->LocalRect());
        // Flipping mirrors x about the sprite's own origin and leaves the uv as it is. Positions
        // are stored in world space, so one matrix serves the whole crowd.
        vertices.push_back({renderer->GetTransform().TransformPoint({renderer->flipX ? -local.x : local.x, local.y, 0}),
                            at(renderer->sprite->UvRect()), Engine::Color32::From(renderer->color)});
      }
    }
    glGenVertexArrays(1, &m_vertexArray);
    // Bound before the buffers are filled, because the vertex array records the element buffer and
    // the attribute layout. Draw then needs to bind nothing else for the geometry.
    glBindVertexArray(m_vertexArray);
    Fill(GL_ARRAY_BUFFER, vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Engine::Gl::Offset(offsetof(Vertex, uv)));
    // Normalised: a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Engine::Gl::Offset(offsetof(Vertex, color)));
    for (const GLuint location : {0, 1, 2}) glEnableVertexAttribArray(location);
    glBindVertexArray(0);
  }

  // Refers to the caller's list, which must outlive this object.
  const Sprites& m_sprites;
  GLuint m_program = glCreateProgram();
  GLuint m_vertexArray = 0;
};

void WholeFrame() {
  Testing::Step();
  // The counterpart of glFinish in Draw: both timings include the GPU's work.
  Engine::Graphics::WaitForGpu();
}

}  // namespace

void CompareWithOneDrawCall(benchmark::State& state, double target, const Engine::Camera& camera,
                            const Sprites& sprites) {
  // Must be read before the hand-written draw, which clears the same target.
  const std::vector<uint8_t> picture = Engine::Screen::Target()->Read().pixels;
  const HandWrittenDraw by_hand(camera, sprites);
  by_hand.Draw();
  const size_t same =
      std::transform_reduce(picture.begin(), picture.end(), Engine::Screen::Target()->Read().pixels.begin(), size_t{0},
                            std::plus(), [](int a, int b) { return std::abs(a - b) <= kColourTolerance; });
  // Counts colour channels, not pixels: of 1,000,000 values at least 990,000 must lie within the
  // tolerance.
  if (same < picture.size() / 100 * 99) state.SkipWithError("the two sides draw different pictures");

  Compare(
      state, target, [] { return Seconds([] { WholeFrame(); }); }, [&] { return Seconds([&] { by_hand.Draw(); }); });

  // The counter keeps running, so the difference around a single frame is taken, outside the timed
  // rounds.
  const uint64_t before = Engine::Graphics::DrawCalls();
  const size_t allocations = Testing::AllocationsIn([] { WholeFrame(); });
  const uint64_t draw_calls = Engine::Graphics::DrawCalls() - before;
  state.counters["allocations"] = static_cast<double>(allocations);
  state.counters["draw_calls"] = static_cast<double>(draw_calls);
  if (allocations > 0 || draw_calls > kMostDrawCalls) state.SkipWithError("the frame allocates, or is not batched");
}

}  // namespace Bench
