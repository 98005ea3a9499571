// The parser of shader files: GLSL between "@" directives (docs/rendering.md).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/render_state.h"

namespace Engine {

struct ShaderSource {
  enum class Kind { Float, Vector, Color, Matrix, Texture };
  enum class PlainTexture { White, Black, Grey, Clear };

  struct Property {
    std::string name;
    Kind kind = Kind::Float;
    bool global = false;
    std::array<float, 4> numbers{};
    PlainTexture texture = PlainTexture::White;
  };

  /// Each stage is whole but for the engine's prelude; `#line` keeps the compiler's messages true to the file.
  struct Pass {
    std::string tag = PassTag::kUnlit;
    RenderState state;
    std::string vertex;
    std::string fragment;
  };

  static constexpr size_t kMaxKeywords = 24;

  /// Throws, naming the line, when the text is no shader. The GLSL itself is not checked.
  static ShaderSource Parse(std::string_view text);

  std::string name;
  int queue = RenderQueue::kGeometry;
  std::vector<Property> properties;
  std::vector<std::string> keywords;
  std::vector<Pass> passes;
};

}  // namespace Engine
