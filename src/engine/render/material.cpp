/*
 * Pairs a shader with the values, keywords and queue it is drawn with. A material made in code
 * goes through `SetShader`, which adds the shader's defaults at once; one read from content has
 * its fields set first and gets the defaults in `OnLoaded`. When a pass is drawn, `StateOfPass`
 * lays the material's own values over the blend, depth and cull state that the shader declares.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <map>

#include "engine/base/error.h"
#include "engine/base/lasting.h"
#include "engine/reflect/content_field.h"
#include "engine/render/property_binding.h"
#include "engine/render/shader.h"

namespace Engine {
namespace {

struct BuiltinMaterials {
  std::map<std::string, std::shared_ptr<Material>, std::less<>> by_shader;
};

uint32_t NextSortId() {
  static uint32_t last = 0;
  return ++last;
}

// Only a float overrides; with no value, or one of another type, the pass keeps its own state. The
// number is clamped before the cast: for "_ZWrite", whose last state is true, 3 becomes 1 and -2
// becomes 0.
template <class State>
void Override(State& state, const PropertyTable& values, PropertyId id, State last) {
  if (const float* number = std::get_if<float>(values.Find(id))) {
    state = static_cast<State>(std::clamp(Mathf::ToInt(*number), 0, static_cast<int>(last)));
  }
}

// A text is tried as a shader's name first; if none has that name, the general reader gets the
// same value.
std::shared_ptr<Shader> ReadShader(const Reader& value) {
  const std::shared_ptr<Shader> named = value.Kind() == ValueKind::Text ? Shader::Find(value.Text()) : nullptr;
  return named ? named : ReadValue<std::shared_ptr<Shader>>(value);
}

std::optional<std::vector<float>> TryReadNumbers(const Reader& value) {
  try {
    return ReadValue<std::vector<float>>(value);
  } catch (const Error&) {
    return std::nullopt;
  }
}

// The kind decides the type: a number is a float, a text with '#' a colour, a table of numbers a
// vector or, past four, a list of floats. Anything else is read as a texture. {1, 0.5, 0} becomes
// (1, 0.5, 0, 1), and {2, 3} becomes (2, 3, 0, 0).
PropertyValue ReadPropertyValue(const Reader& value) {
  if (value.Kind() == ValueKind::Integer || value.Kind() == ValueKind::Number) return ReadValue<float>(value);
  if (value.Kind() == ValueKind::Text && value.Text().starts_with('#')) {
    const auto color = ReadValue<Color>(value);
    return Vector4{color.r, color.g, color.b, color.a};
  }
  std::optional<std::vector<float>> numbers = value.Kind() == ValueKind::Table ? TryReadNumbers(value) : std::nullopt;
  if (!numbers) return ReadValue<std::shared_ptr<Texture>>(value);
  if (numbers->size() > 4) return *std::move(numbers);
  if (numbers->size() == 3) numbers->push_back(1);  // A colour with no alpha is opaque.
  numbers->resize(4);
  return Vector4{(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
}

}  // namespace

Material::Material() : Material(Shader::Find(BuiltinShaders::kLit)) {}

Material::Material(std::shared_ptr<Shader> shader) : m_sortId(NextSortId()) {
  SetShader(std::move(shader));
  // `SetShader` has refused a null shader by now, so the name can be read.
  SetName(m_shader->Name());
}

std::shared_ptr<Material> Material::Create(std::string_view shader_name) {
  std::shared_ptr<Shader> shader = Shader::Find(shader_name);
  if (!shader) throw Error("there is no shader named '{}'", shader_name);
  return std::make_shared<Material>(std::move(shader));
}

const std::shared_ptr<Material>& Material::Builtin(std::string_view shader_name) {
  auto& materials = Lasting<BuiltinMaterials>().by_shader;
  const auto found = materials.find(shader_name);
  // Later insertions into a map do not move its entries, so the returned reference survives them.
  // `Create` runs before anything is inserted, and a name it throws for leaves no entry behind.
  return (found != materials.end() ? found : materials.emplace(shader_name, Create(shader_name)).first)->second;
}

std::shared_ptr<Material> Material::Clone() const {
  // The copy brings along the sort id and the owner, which are both replaced: the clone sorts
  // apart from its original and belongs to no renderer.
  auto copy = std::make_shared<Material>(*this);
  copy->m_sortId = NextSortId();
  copy->m_owner = 0;
  return copy;
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
  // Read before the next line moves the pointer away.
  m_shaderQueue = Require(shader, "a material's shader").Queue();
  m_shader = std::move(shader);
  AddMissing(m_shader->Defaults());
}

bool Material::HasProperty(PropertyId id) const { return m_shader->Defaults().Find(id) != nullptr; }

// Scale lies in x and y, offset in z and w. A missing vector counts as scale 1 and offset 0.
Vector4 Material::TilingOf(PropertyId texture) const {
  const auto* tiling = std::get_if<Vector4>(Find(texture.Tiling()));
  return tiling ? *tiling : Vector4{1, 1, 0, 0};
}

Vector2 Material::GetTextureScale(PropertyId texture) const { return TilingOf(texture).XYZ().XY(); }

Vector2 Material::GetTextureOffset(PropertyId texture) const {
  const Vector4 tiling = TilingOf(texture);
  return {tiling.z, tiling.w};
}

// Both halves share one vector, so the offset is read and written back: from (1, 1, 0.5, 0), a
// scale of (2, 2) makes (2, 2, 0.5, 0).
void Material::SetTextureScale(PropertyId texture, Vector2 scale) {
  const Vector2 offset = GetTextureOffset(texture);
  SetVector(texture.Tiling(), {scale.x, scale.y, offset.x, offset.y});
}

void Material::SetTextureOffset(PropertyId texture, Vector2 offset) {
  const Vector2 scale = GetTextureScale(texture);
  SetVector(texture.Tiling(), {scale.x, scale.y, offset.x, offset.y});
}

void Material::SetRenderQueue(int queue) { m_queue = std::clamp(queue, -1, RenderQueue::kLast); }

RenderState Material::StateOfPass(size_t pass) const {
  static const PropertyId kSourceBlend("_SrcBlend");
  static const PropertyId kDestinationBlend("_DstBlend");
  static const PropertyId kDepthWrite("_ZWrite");
  static const PropertyId kDepthTest("_ZTest");
  static const PropertyId kCull("_Cull");

  // A copy, so that the overrides do not reach the shader, which other materials may share. `pass`
  // must be below the shader's pass count, as `Painter::DrawPass` ensures.
  RenderState state = m_shader->Passes()[pass].state;
  Override(state.source, *this, kSourceBlend, BlendMode::OneMinusSrcAlpha);
  Override(state.destination, *this, kDestinationBlend, BlendMode::OneMinusSrcAlpha);
  Override(state.depthWrite, *this, kDepthWrite, true);
  Override(state.depthTest, *this, kDepthTest, DepthTest::Always);
  Override(state.cull, *this, kCull, CullMode::Back);
  return state;
}

void Material::Describe(Type<Material>& type) {
  // A material in content gets its defaults last, when its shader is known.
  TypeOf<Material>().make_shared = []() -> std::shared_ptr<Shared> {
    auto material = std::make_shared<Material>();
    // The constructor has added the lit shader's defaults. If they stayed, they would pass for
    // values already set and keep out those of the shader named in the content.
    material->Clear();
    return material;
  };
  // Sets the pointer alone; `OnLoaded` later calls `SetShader` with it for the queue and the
  // defaults.
  ContentField(type, "shader", [](Material& self, const Reader& value) { self.m_shader = ReadShader(value); });
  ContentField(type, "renderQueue",
               [](Material& self, const Reader& value) { self.SetRenderQueue(ReadValue<int>(value)); });
  ContentField(type, "keywords", [](Material& self, const Reader& value) {
    value.Elements([&](const Reader& keyword) { self.EnableKeyword(keyword.Text()); });
  });
  ContentField(type, "properties", [](Material& self, const Reader& value) {
    value.Entries([&](const Reader& name, const Reader& entry) { self.Set(name.Text(), ReadPropertyValue(entry)); });
  });
  DescribePropertyTable(type);
  type.Field("enableInstancing", &Material::enableInstancing, kVisibleToLua)
      .Factory([](Shader& shader) { return std::make_shared<Material>(Share(shader)); })
      .Factory([](const Material& original) { return original.Clone(); })
      .Property("shader", &Material::GetShader, &Material::SetShader)
      .Property("color", &Material::MainColor, &Material::SetMainColor)
      .Property("mainTexture", &Material::MainTexture, &Material::SetMainTexture)
      .Property("renderQueue", &Material::GetRenderQueue, &Material::SetRenderQueue)
      .Method("HasProperty", &Material::HasProperty)
      .Method("GetTextureScale", &Material::GetTextureScale)
      .Method("GetTextureOffset", &Material::GetTextureOffset)
      .Method("SetTextureScale", &Material::SetTextureScale)
      .Method("SetTextureOffset", &Material::SetTextureOffset)
      .Method("EnableKeyword", &Material::EnableKeyword)
      .Method("DisableKeyword", &Material::DisableKeyword)
      .Method("IsKeywordEnabled", &Material::IsKeywordEnabled);
}

}  // namespace Engine
