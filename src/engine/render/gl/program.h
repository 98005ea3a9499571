// A linked GL program, and how its uniforms find their values.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/gl/object.h"
#include "engine/render/property_block.h"

namespace Engine::Gl {

struct UniformSources {
  /// Searched in order, for a value of the uniform's kind. Entries may be null.
  std::span<const PropertyTable* const> tables;
  /// Wins for "_MainTex".
  const Texture* mainTexture = nullptr;
  /// What is being drawn into, and so cannot be sampled.
  const Texture* target = nullptr;
};

class Program {
 public:
  /// Throws the compiler's message.
  Program(const std::string& vertex, const std::string& fragment);

  /// Makes it current and sets every uniform; one with no value is zero.
  void Use(const UniformSources& sources) const;

 private:
  struct Uniform {
    PropertyId id;
    int location = 0;
    uint32_t type = 0;
    int count = 1;
    int texture_unit = 0;
  };

  void ListUniforms();
  static void SetTexture(const Uniform& uniform, const UniformSources& sources);
  static void SetNumbers(const Uniform& uniform, const UniformSources& sources);

  Object m_program;
  std::vector<Uniform> m_uniforms;
};

}  // namespace Engine::Gl
