/*
 * Makes shaders from text, finds them by name and compiles their programs when a draw first needs
 * them. `Create` parses and lists a shader, and the constructor derives its tags, default values
 * and needs from the parsed source. `GetProgram` looks for a variant among those compiled before
 * and otherwise has `Compile` put it together from defines, a prelude and the pass's own code. The
 * list of shaders and the global values and keywords are lasting objects behind the static
 * methods.
 */
#include "engine/render/shader.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/lasting.h"
#include "engine/render/drawing_scope.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/program.h"
#include "engine/render/property_binding.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

// Indexed by the number of `property.texture`, so the order must match that enum: 0 is white, 1
// black, 2 grey, 3 clear.
constexpr Color kPlainColors[] = {Color::White(), Color::Black(), {0.5f, 0.5f, 0.5f, 1}, Color::Clear()};
constexpr std::string_view kAlphaTestKeyword = "_ALPHATEST_ON";

struct Library {
  Library() {
    for (const std::string& text : BuiltinShaders::Texts()) {
      // Calls the constructor and not `Create`, which would ask for this same library while it is
      // still being built.
      builtin.push_back(std::make_shared<Shader>(ShaderSource::Parse(text), std::string_view()));
    }
  }

  std::vector<std::shared_ptr<Shader>> builtin;
  // Newest first. The pointers are weak, so being listed does not keep a shader alive.
  std::vector<std::weak_ptr<Shader>> loaded;
};

struct GlobalState {
  PropertyTable values;
  KeywordSet keywords;
};

bool Mentions(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

}  // namespace

std::shared_ptr<Shader> Shader::Create(std::string_view text, std::string_view path) {
  // Parsing comes first, so text that throws leaves the list untouched.
  auto shader = std::make_shared<Shader>(ShaderSource::Parse(text), path);
  auto& loaded = Lasting<Library>().loaded;
  std::erase_if(loaded, [](const auto& other) { return other.expired(); });
  // At the front, so that of two living shaders with one name `Find` gives the newer. A built-in
  // one still wins over both, as it is searched first.
  loaded.insert(loaded.begin(), shader);
  return shader;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  const Library& library = Lasting<Library>();
  for (const auto& shader : library.builtin) {
    if (shader->m_source.name == name) return shader;
  }
  for (const auto& weak : library.loaded) {
    if (auto shader = weak.lock(); shader && shader->m_source.name == name) return shader;
  }
  return nullptr;
}

PropertyTable& Shader::Globals() { return Lasting<GlobalState>().values; }

KeywordSet& Shader::GlobalKeywords() { return Lasting<GlobalState>().keywords; }

// The keywords are read from `m_source`, since `source` has been moved from by then. Their order
// is kept: keyword 0 is bit 0 of `Variant::keywords`, which has room for 32.
Shader::Shader(ShaderSource source, std::string_view path)
    : m_source(std::move(source)), m_file(path), m_keywords(m_source.keywords.begin(), m_source.keywords.end()) {
  SetName(m_source.name);
  for (const ShaderSource::Property& property : m_source.properties) AddDefault(property);
  for (const ShaderSource::Pass& pass : m_source.passes) {
    m_passTags.emplace_back(pass.tag);
    // A plain text search, so a comment in the shader counts too. One pass that matches is enough
    // to mark the whole shader.
    m_readsShadows |= Mentions(pass.fragment, "Shadow(");
    m_readsSceneDepth |=
        Mentions(pass.fragment, "SceneWorldPosition") || Mentions(pass.fragment, "_CameraDepthTexture");
  }
}

// Defined here because the header only declares `Gl::Program`, and a `unique_ptr` needs the whole
// type to delete it.
Shader::~Shader() = default;

// A global property goes to the fallbacks and not to the defaults, so new materials do not hold it
// and cannot hide the global value.
void Shader::AddDefault(const ShaderSource::Property& property) {
  PropertyTable& table = property.global ? m_fallbacks : m_defaults;
  const auto [x, y, z, w] = property.numbers;
  switch (property.kind) {
    case ShaderSource::Kind::Float:
      return table.SetFloat(property.name, x);
    case ShaderSource::Kind::Vector:
    case ShaderSource::Kind::Color:
      return table.SetVector(property.name, {x, y, z, w});
    case ShaderSource::Kind::Matrix:
      return table.SetMatrix(property.name, {});
    case ShaderSource::Kind::Texture:
      // The table gets the name with no texture, and the plain colour goes to the fallbacks, where
      // a draw finds it for a null texture. For a global property both are the same table, and the
      // second call replaces the null.
      table.SetTexture(property.name, nullptr);
      return m_fallbacks.SetTexture(property.name, Texture2D::Plain(kPlainColors[static_cast<int>(property.texture)]));
  }
}

// The pointer stays good while the shader lives: when the list grows, only the `unique_ptr`s move.
const Gl::Program* Shader::GetProgram(const Variant& variant) const {
  if (m_broken) return nullptr;
  for (const auto& [compiled, program] : m_programs) {
    if (compiled == variant) return program.get();
  }
  try {
    // `Compile` runs before the list is touched, so a failure leaves no half-made entry.
    return m_programs.emplace_back(variant, Compile(variant)).second.get();
  } catch (const Error& error) {
    // One failed variant stops the whole shader, so the error is logged once and not at every
    // draw.
    m_broken = true;
    LogErrorAfterDrawing(fmt::format("the shader '{}' ({}) does not compile: {}", m_source.name, m_file, error.what()));
    return nullptr;
  }
}

std::unique_ptr<Gl::Program> Shader::Compile(const Variant& variant) const {
  // GLSL ES wants the version before anything else, so defines and prelude follow it.
  std::string head = "#version 300 es\n";
  if (variant.instanced) head += "#define ENGINE_INSTANCED 1\n";
  if (variant.shadows) head += "#define ENGINE_SHADOWS 1\n";
  const ShaderSource::Pass& pass = m_source.passes[variant.pass];
  bool cuts_out = Mentions(pass.fragment, "discard");
  for (size_t bit = 0; bit < m_keywords.size(); ++bit) {
    // With keywords 2, binary 10, only the second keyword is defined.
    if ((variant.keywords >> bit & 1) != 0) {
      head += fmt::format("#define {} 1\n", m_source.keywords[bit]);
    } else if (m_source.keywords[bit] == kAlphaTestKeyword) {
      // The pass's `discard` is taken to belong to the alpha test, so with that keyword off there
      // are no holes. A shader without the keyword keeps its holes in each variant.
      cuts_out = false;
    }
  }
  // A shadow needs the fragment stage only for its holes; without it the linker drops the lighting too.
  const std::string fragment = variant.depth_only && !cuts_out ? "void main() {}" : pass.fragment;
  // Both stages get the same head, so that what they declare under `#ifdef` agrees.
  return std::make_unique<Gl::Program>(head + BuiltinShaders::VertexPrelude() + pass.vertex,
                                       head + BuiltinShaders::FragmentPrelude() + fragment);
}

// Null entries are skipped. Variants with keywords, shadows or depth only still compile at their
// first draw.
void ShaderVariantCollection::WarmUp() const {
  if (!Gl::HasContext()) return;
  for (const std::shared_ptr<Shader>& shader : shaders) {
    for (uint32_t pass = 0; shader && pass < shader->Passes().size(); ++pass) {
      shader->GetProgram({.pass = pass, .instanced = true});
    }
  }
}

void Shader::Describe(Type<Shader>& type) {
  // The global functions work on the same table and keyword set as engine code that calls
  // `Globals()` and `GlobalKeywords()`.
  type.Property("maximumLOD", &Shader::maximumLOD)
      .Static("Find", &Shader::Find)
      .Static("PropertyToID", [](std::string_view name) { return PropertyId(name); })
      .Static("SetGlobalFloat", [](PropertyId id, float value) { Globals().SetFloat(id, value); })
      .Static("SetGlobalVector", [](PropertyId id, Vector4 value) { Globals().SetVector(id, value); })
      .Static("SetGlobalColor", [](PropertyId id, Color value) { Globals().SetColor(id, value); })
      .Static("SetGlobalMatrix", [](PropertyId id, const Matrix4& value) { Globals().SetMatrix(id, value); })
      .Static("SetGlobalTexture",
              [](PropertyId id, std::shared_ptr<Texture> value) { Globals().SetTexture(id, std::move(value)); })
      .Static("SetGlobalFloatArray",
              [](PropertyId id, const std::vector<float>& values) { Globals().SetFloatArray(id, values); })
      .Static("GetGlobalFloat", [](PropertyId id) { return Globals().GetFloat(id); })
      .Static("GetGlobalVector", [](PropertyId id) { return Globals().GetVector(id); })
      .Static("GetGlobalColor", [](PropertyId id) { return Globals().GetColor(id); })
      .Static("GetGlobalMatrix", [](PropertyId id) { return Globals().GetMatrix(id); })
      .Static("GetGlobalFloatArray", [](PropertyId id) { return Globals().GetFloatArray(id); })
      .Static("EnableKeyword", [](PropertyId keyword) { GlobalKeywords().Set(keyword, true); })
      .Static("DisableKeyword", [](PropertyId keyword) { GlobalKeywords().Set(keyword, false); })
      .Static("IsKeywordEnabled", [](PropertyId keyword) { return GlobalKeywords().Contains(keyword); });
}

void ShaderVariantCollection::Describe(Type<ShaderVariantCollection>& type) {
  type.Field("shaders", &ShaderVariantCollection::shaders).Method("WarmUp", &ShaderVariantCollection::WarmUp);
}

}  // namespace Engine
