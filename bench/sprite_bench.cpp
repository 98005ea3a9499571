// A frame of a crowded map, against the least that GL itself needs for the same picture.

#include <algorithm>
#include <numeric>

#include "engine/base/random.h"
#include "engine/render/gl/device.h"
#include "engine/render/graphics.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "support/bench_support.h"
#include "support/picture.h"

namespace {

using Engine::Ref;
using Engine::SpriteRenderer;
using Engine::Vector3;

constexpr int kSprites = 15000;
constexpr int kFrames = 16;
constexpr int kFrameSide = 16;  // Texels, and about as many pixels.
constexpr float kPixelsPerUnit = 25;
constexpr uint64_t kMostDrawCalls = 4;

/// Walks its sprite back and forth, through the frames of the atlas.
class Walker : public Engine::Behaviour {
 public:
  void Update() override {
    ++step;
    const bool back = step / kFrames % 2 != 0;
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() + (back ? -stride : stride));
    renderer->sprite = (*frames)[step % kFrames];
    renderer->flipX = back;
  }

  Ref<SpriteRenderer> renderer;
  const std::vector<std::shared_ptr<Engine::Sprite>>* frames = nullptr;
  Vector3 stride;
  int step = 0;
};

struct Crowd {
  Crowd() {
    camera->fieldOfView = 30;
    camera->GetTransform().SetPosition({0, 40, -40});
    camera->GetTransform().SetEulerAngles({45, 0, 0});
    atlas->Fill({0.8f, 0.6f, 0.2f, 0.9f});
    for (int frame = 0; frame < kFrames; ++frame) {
      const Engine::Rect rect{static_cast<float>(frame * kFrameSide), 0, kFrameSide, kFrameSide};
      frames.push_back(Engine::Sprite::Create(atlas, rect, Engine::Sprite::kCenter, kPixelsPerUnit));
    }
    using Engine::Random::Range;
    for (int i = 0; i < kSprites; ++i) {
      const auto walker = Testing::Make<Walker>();
      walker->renderer = sprites.emplace_back(walker->GetGameObject().AddComponent<SpriteRenderer>());
      walker->renderer->color = {Range(0.5f, 1.0f), Range(0.5f, 1.0f), 1};
      walker->frames = &frames;
      walker->stride = {Range(-0.02f, 0.02f), 0, Range(-0.02f, 0.02f)};
      walker->step = i;
      walker->GetTransform().SetPosition({Range(-20.0f, 20.0f), 0, Range(-15.0f, 20.0f)});
      walker->GetTransform().SetEulerAngles({45, 0, 0});
    }
  }

  Ref<Engine::Camera> camera = Testing::Make<Engine::Camera>();
  std::shared_ptr<Engine::Texture2D> atlas = std::make_shared<Engine::Texture2D>(kFrames * kFrameSide, kFrameSide);
  std::vector<std::shared_ptr<Engine::Sprite>> frames;
  std::vector<Ref<SpriteRenderer>> sprites;
};

/// The crowd as it stands, sorted and uploaded once: what is timed is the clearing and the one draw call.
class HandWrittenDraw {
 public:
  explicit HandWrittenDraw(const Crowd& crowd) : m_crowd(crowd) {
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
    glUseProgram(m_program);
    const Engine::Matrix4 matrix = crowd.camera->ProjectionMatrix() * crowd.camera->WorldToCameraMatrix();
    glUniformMatrix4fv(glGetUniformLocation(m_program, "matrix"), 1, GL_FALSE, matrix.Data());
    Upload();
  }

  void Draw() const {
    Engine::Screen::Target()->BindAsTarget();
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glUseProgram(m_program);
    m_crowd.atlas->Bind();
    glBindVertexArray(m_vertexArray);
    glDrawElements(GL_TRIANGLES, kSprites * 6, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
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
    std::vector<Ref<SpriteRenderer>> sorted = m_crowd.sprites;
    std::ranges::sort(sorted, std::greater(), [](const auto& sprite) { return sprite->GetTransform().Position().z; });
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (const Ref<SpriteRenderer>& renderer : sorted) {
      for (const uint32_t corner : {0, 1, 2, 2, 3, 0}) indices.push_back(vertices.size() + corner);
      for (const Engine::Vector2 corner : {Engine::Vector2{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
        const auto at = [&](const Engine::Rect& rect) { return rect.Min() + Scale(rect.Size(), corner); };
        const Engine::Vector2 local = at(renderer->sprite->LocalRect());
        vertices.push_back({renderer->GetTransform().TransformPoint({local.x, local.y, 0}),
                            at(renderer->sprite->UvRect()), Engine::Color32::From(renderer->color)});
      }
    }
    glGenVertexArrays(1, &m_vertexArray);
    glBindVertexArray(m_vertexArray);
    Fill(GL_ARRAY_BUFFER, vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Engine::Gl::Offset(offsetof(Vertex, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Engine::Gl::Offset(offsetof(Vertex, color)));
    for (const GLuint location : {0, 1, 2}) glEnableVertexAttribArray(location);
    glBindVertexArray(0);
  }

  const Crowd& m_crowd;
  GLuint m_program = glCreateProgram();
  GLuint m_vertexArray = 0;
};

void WholeFrame() {
  Testing::Step();
  Engine::Graphics::WaitForGpu();
}

void sprite_frame(benchmark::State& state) {
  Testing::OpenWindow(Engine::Screen::kFirstWidth, Engine::Screen::kFirstHeight);
  const Crowd crowd;
  Testing::Step(2);
  const std::vector<uint8_t> picture = Engine::Screen::Target()->Read().pixels;
  const HandWrittenDraw by_hand(crowd);
  by_hand.Draw();
  const size_t same =
      std::transform_reduce(picture.begin(), picture.end(), Engine::Screen::Target()->Read().pixels.begin(), size_t{0},
                            std::plus(), std::equal_to());
  if (same < picture.size() / 100 * 99) state.SkipWithError("the two sides draw different pictures");

  Bench::Compare(
      state, 2, [] { return Bench::Seconds([] { WholeFrame(); }); },
      [&] { return Bench::Seconds([&] { by_hand.Draw(); }); });

  const uint64_t before = Engine::Graphics::DrawCalls();
  const size_t allocations = Testing::AllocationsIn([] { WholeFrame(); });
  const uint64_t draw_calls = Engine::Graphics::DrawCalls() - before;
  state.counters["allocations"] = static_cast<double>(allocations);
  state.counters["draw_calls"] = static_cast<double>(draw_calls);
  if (allocations > 0 || draw_calls > kMostDrawCalls) state.SkipWithError("the frame allocates, or is not batched");
}
BENCHMARK(sprite_frame)->Iterations(100);

}  // namespace
