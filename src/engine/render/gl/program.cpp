/*
 * Links two shader stages into a program, lists its active uniforms once, and feeds them from the
 * given sources on each Use. A sampler gets its texture unit when it is listed, so Use has only to
 * bind a texture and a sampler object there. Numbers are sent anew each time, from the first table
 * that holds some, and padded with zeros when too few. The shadow sampler and the padding buffer
 * are shared by all programs.
 */
#include "engine/render/gl/program.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/lasting.h"
#include "engine/base/text.h"
#include "engine/render/gl/device.h"
#include "engine/render/texture.h"

namespace Engine::Gl {
namespace {

constexpr GLsizei kMaxMessageLength = 2048;
constexpr GLsizei kMaxNameLength = 256;

struct Scratch {
  std::vector<float> numbers;
  Object shadow_sampler;
};

template <class Read>
std::string InfoLog(GLuint object, Read read) {
  // Zero-filled, so that the text is empty if GL writes nothing. Longer logs are cut to fit.
  char message[kMaxMessageLength] = {};
  read(object, kMaxMessageLength, nullptr, message);
  return std::string(Trim(message));
}

void AttachStage(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  // Attached before it is deleted: GL then only marks the shader for deletion, and its status can
  // still be read below.
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lasts as long as the program.

  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == 0) {
    // This leaves Program's constructor, whose m_program member is then destroyed and takes the
    // attached shaders with it.
    throw Error("{} stage: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment", InfoLog(shader, glGetShaderInfoLog));
  }
}

// Any other sampler type counts as a number type of size 0, which makes ListUniforms throw.
bool IsSampler(GLenum type) { return type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW; }

/// 0 for a type that no property can feed.
size_t NumbersIn(GLenum type) {
  switch (type) {
    case GL_FLOAT:
    case GL_INT:
    case GL_BOOL:
      return 1;
    case GL_FLOAT_VEC2:
      return 2;
    case GL_FLOAT_VEC3:
      return 3;
    case GL_FLOAT_VEC4:
      return 4;
    case GL_FLOAT_MAT4:
      return 16;
    default:
      return 0;
  }
}

// The span points into the value itself, which must outlive it. A null value or a texture gives an
// empty span, so the search goes on to the next table.
std::span<const float> NumbersOf(const PropertyValue* value) {
  if (const auto* number = std::get_if<float>(value)) return {number, 1};
  if (const auto* vector = std::get_if<Vector4>(value)) return {&vector->x, 4};
  if (const auto* matrix = std::get_if<Matrix4>(value)) return {matrix->Data(), 16};
  if (const auto* array = std::get_if<std::vector<float>>(value)) return *array;
  return {};
}

/// Compares depths and blends the four nearest results.
GLuint ShadowSampler() {
  Object& sampler = Lasting<Scratch>().shadow_sampler;
  // Made on first use, when a context is sure to be needed anyway. The minifying filter must be
  // set because GL's default reads mipmaps; the magnifying one is linear by default.
  if (!sampler) {
    const GLuint name = sampler.Create(Object::Kind::Sampler);
    glSamplerParameteri(name, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glSamplerParameteri(name, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(name, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(name, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  return sampler.Name();
}

const Texture* FindTexture(PropertyId id, const UniformSources& sources) {
  // GL leaves it undefined to sample the texture being drawn into, so the target is passed over
  // like a missing one.
  const auto usable = [&](const Texture* texture) { return texture && texture != sources.target; };
  if (id == PropertyId::MainTexture() && usable(sources.mainTexture)) return sources.mainTexture;
  for (const PropertyTable* table : sources.tables) {
    // A null table, a missing entry and a value of another kind all give null here, and the next
    // table is tried. White is the last resort, which leaves a colour multiplied by it unchanged.
    const auto* texture = std::get_if<std::shared_ptr<Texture>>(table ? table->Find(id) : nullptr);
    if (texture && usable(texture->get())) return texture->get();
  }
  return Texture2D::White().get();
}

}  // namespace

Program::Program(const std::string& vertex, const std::string& fragment) {
  const GLuint program = m_program.Create(Object::Kind::Program);
  AttachStage(program, GL_VERTEX_SHADER, vertex);
  AttachStage(program, GL_FRAGMENT_SHADER, fragment);
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == 0) throw Error(InfoLog(program, glGetProgramInfoLog));
  ListUniforms();
}

void Program::ListUniforms() {
  const GLuint program = m_program.Name();
  // glUniform1i below acts on the current program, so this one must be made current first.
  glUseProgram(program);
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  int texture_units = 0;
  for (GLint index = 0; index < count; ++index) {
    char name[kMaxNameLength] = {};
    Uniform uniform;
    glGetActiveUniform(program, index, kMaxNameLength, nullptr, &uniform.count, &uniform.type, name);
    // GL reports an array by its first element: "_Weights[0]" is looked up as the property
    // "_Weights", while the location is asked for by the full name.
    uniform.id = Split(name, '[').front();
    uniform.location = glGetUniformLocation(program, name);
    if (IsSampler(uniform.type)) {
      uniform.texture_unit = texture_units++;
      glUniform1i(uniform.location, uniform.texture_unit);
    } else if (NumbersIn(uniform.type) == 0) {
      throw Error("the uniform {} is of a type that no property has", name);
    }
    m_uniforms.push_back(uniform);
  }
}

void Program::Use(const UniformSources& sources) const {
  glUseProgram(m_program.Name());
  for (const Uniform& uniform : m_uniforms) (IsSampler(uniform.type) ? SetTexture : SetNumbers)(uniform, sources);
}

void Program::SetTexture(const Uniform& uniform, const UniformSources& sources) {
  glActiveTexture(GL_TEXTURE0 + uniform.texture_unit);
  FindTexture(uniform.id, sources)->Bind();
  // Binding 0 gives the unit back to the texture's own settings. Without it, a shadow sampler
  // bound for another program would go on comparing depths.
  glBindSampler(uniform.texture_unit, uniform.type == GL_SAMPLER_2D_SHADOW ? ShadowSampler() : 0);
}

void Program::SetNumbers(const Uniform& uniform, const UniformSources& sources) {
  std::span<const float> numbers;
  for (const PropertyTable* table : sources.tables) {
    // The first table with any numbers wins, even if they are too few for the uniform.
    if (table && numbers.empty()) numbers = NumbersOf(table->Find(uniform.id));
  }
  // GL reads this many floats from the pointer, so a shorter value would be read past its end. A
  // float of 3 for a vec4 is sent as (3, 0, 0, 0), and a missing value as zeros. Surplus numbers
  // are ignored.
  const size_t wanted = NumbersIn(uniform.type) * uniform.count;
  if (numbers.size() < wanted) {
    std::vector<float>& padded = Lasting<Scratch>().numbers;
    padded.assign(wanted, 0);
    std::ranges::copy(numbers, padded.begin());
    numbers = padded;
  }

  switch (uniform.type) {
    // GL rejects float calls for an int uniform but takes them for a bool, so GL_BOOL can share
    // the default branch.
    case GL_INT:
      return glUniform1i(uniform.location, Mathf::ToInt(numbers.front()));
    case GL_FLOAT_VEC2:
      return glUniform2fv(uniform.location, uniform.count, numbers.data());
    case GL_FLOAT_VEC3:
      return glUniform3fv(uniform.location, uniform.count, numbers.data());
    case GL_FLOAT_VEC4:
      return glUniform4fv(uniform.location, uniform.count, numbers.data());
    case GL_FLOAT_MAT4:
      return glUniformMatrix4fv(uniform.location, uniform.count, GL_FALSE, numbers.data());
    default:
      return glUniform1fv(uniform.location, uniform.count, numbers.data());
  }
}

}  // namespace Engine::Gl
