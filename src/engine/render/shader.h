// Shaders, found by name, and the values and keywords that all of them share.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/property_block.h"
#include "engine/render/shader_source.h"

namespace Engine {

namespace Gl {
class Program;
}

class Shader : public Asset {
 public:
  static void Describe(Type<Shader>& type);

  /// Which of a pass's programs a draw needs.
  struct Variant {
    uint32_t pass = 0;
    uint32_t keywords = 0;  // A bit for each of `Keywords()`.
    bool instanced = false;
    bool shadows = false;
    bool depth_only = false;
    friend bool operator==(const Variant&, const Variant&) = default;
  };

  /// From the text of a shader file. `Find` knows it while it lives. Throws on a faulty directive; faulty GLSL shows
  /// when it is first drawn, and is logged with `path`.
  static std::shared_ptr<Shader> Create(std::string_view text, std::string_view path = {});
  /// A built-in shader (`BuiltinShaders::kLit`, ...) or a loaded one; null when there is none of that name.
  static std::shared_ptr<Shader> Find(std::string_view name);

  /// `Shader::Globals().SetFloat("_TreeScale", 1)`
  static PropertyTable& Globals();
  static KeywordSet& GlobalKeywords();

  Shader(ShaderSource source, std::string_view path);
  ~Shader() override;

  int Queue() const { return m_source.queue; }
  const std::vector<ShaderSource::Pass>& Passes() const { return m_source.passes; }
  const std::vector<PropertyId>& PassTags() const { return m_passTags; }
  const std::vector<PropertyId>& Keywords() const { return m_keywords; }
  /// What a new material holds.
  const PropertyTable& Defaults() const { return m_defaults; }
  /// What is drawn for a global value that nobody set, or a texture that is null.
  const PropertyTable& Fallbacks() const { return m_fallbacks; }
  bool ReadsShadows() const { return m_readsShadows; }
  bool ReadsSceneDepth() const { return m_readsSceneDepth; }

  /// For the painter: compiled on first use. Null once any variant has failed.
  const Gl::Program* GetProgram(const Variant& variant) const;

  /// Only kept for scripts: a shader has one level of detail.
  int maximumLOD = -1;

 private:
  void AddDefault(const ShaderSource::Property& property);
  std::unique_ptr<Gl::Program> Compile(const Variant& variant) const;

  ShaderSource m_source;
  std::string m_file;
  std::vector<PropertyId> m_passTags;
  std::vector<PropertyId> m_keywords;
  PropertyTable m_defaults;
  PropertyTable m_fallbacks;
  bool m_readsShadows = false;
  bool m_readsSceneDepth = false;
  mutable bool m_broken = false;
  mutable std::vector<std::pair<Variant, std::unique_ptr<Gl::Program>>> m_programs;
};

/// Keeps shaders loaded, so that they can be found by name.
class ShaderVariantCollection : public Asset {
 public:
  static void Describe(Type<ShaderVariantCollection>& type);

  /// Compiles the plain variant of each, when there is a GL context.
  void WarmUp() const;

  std::vector<std::shared_ptr<Shader>> shaders;
};

}  // namespace Engine
