// A shader with its values, keywords and place in the drawing order.
#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/render/property_block.h"
#include "engine/render/render_state.h"

namespace Engine {

class Shader;

/// `SetFloat`, `GetColor` and the like come from `PropertyTable`, which starts with the shader's defaults.
class Material : public Asset, public PropertyTable {
 public:
  static void Describe(Type<Material>& type);

  /// With the built-in lit shader.
  Material();
  /// Throws with no shader.
  explicit Material(std::shared_ptr<Shader> shader);
  /// `Material::Create("Engine/Sprite")`. Throws when no shader has that name.
  static std::shared_ptr<Material> Create(std::string_view shader_name);
  /// The one material of a built-in shader that everybody shares: do not change it.
  static const std::shared_ptr<Material>& Builtin(std::string_view shader_name);
  std::shared_ptr<Material> Clone() const;

  const std::shared_ptr<Shader>& GetShader() const { return m_shader; }
  /// Keeps the values, and adds the defaults of those that are new.
  void SetShader(std::shared_ptr<Shader> shader);

  /// Whether the shader declares it as a property.
  bool HasProperty(PropertyId id) const;
  Color MainColor() const { return GetColor(PropertyId::MainColor()); }
  void SetMainColor(Color color) { SetColor(PropertyId::MainColor(), color); }
  std::shared_ptr<Texture> MainTexture() const { return GetTexture(PropertyId::MainTexture()); }
  void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(PropertyId::MainTexture(), std::move(texture)); }

  /// The halves of the vector `texture` + "_ST".
  Vector2 GetTextureScale(PropertyId texture) const;
  Vector2 GetTextureOffset(PropertyId texture) const;
  void SetTextureScale(PropertyId texture, Vector2 scale);
  void SetTextureOffset(PropertyId texture, Vector2 offset);

  void EnableKeyword(PropertyId keyword) { m_keywords.Set(keyword, true); }
  void DisableKeyword(PropertyId keyword) { m_keywords.Set(keyword, false); }
  bool IsKeywordEnabled(PropertyId keyword) const { return m_keywords.Contains(keyword); }

  int GetRenderQueue() const { return m_queue < 0 ? m_shaderQueue : m_queue; }
  /// -1 goes back to the shader's.
  void SetRenderQueue(int queue);
  /// The state of one of the shader's passes, after "_SrcBlend", "_DstBlend", "_ZWrite", "_ZTest" and "_Cull".
  RenderState StateOfPass(size_t pass) const;

  void OnLoaded() override { SetShader(m_shader); }

  /// Groups equal materials when drawing.
  uint32_t SortId() const { return m_sortId; }

  /// `CommandBuffer::DrawMeshInstanced` asks for it.
  bool enableInstancing = false;

 private:
  friend class Renderer;

  Vector4 TilingOf(PropertyId texture) const;

  std::shared_ptr<Shader> m_shader;
  KeywordSet m_keywords;
  int m_queue = -1;
  int m_shaderQueue = RenderQueue::kGeometry;
  uint32_t m_sortId = 0;
  int32_t m_owner = 0;  // The instance id of the renderer whose own copy this is.
};

}  // namespace Engine
