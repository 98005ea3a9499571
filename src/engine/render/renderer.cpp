/*
 * Keeps the list of enabled renderers, and the materials of each one. Materials stay shared until
 * `GetMaterial` or `Materials` is called; these replace them, through `Own`, with copies that
 * belong to this renderer. Drawing goes through `DrawnMaterial`, which puts the default in an
 * empty place without storing it.
 */
#include "engine/render/renderer.h"

#include "engine/base/lasting.h"
#include "engine/reflect/content_field.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/material.h"

namespace Engine {
namespace {

/// One that leaves makes a gap, so that the others keep their order, and with it their order among equal depths.
struct EnabledRenderers {
  // Not owned. The entry of a renderer stands at its `m_listIndex`; the others are null, and
  // `gaps` counts them.
  std::vector<Renderer*> renderers;
  size_t gaps = 0;
};

}  // namespace

// Replaces the first material only; any further ones keep their places.
void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (m_materials.empty()) m_materials.emplace_back();
  m_materials.front() = std::move(material);
}

const std::shared_ptr<Material>& Renderer::GetMaterial() {
  if (m_materials.empty() || !m_materials.front()) SetSharedMaterial(DefaultMaterial().Clone());
  Own(m_materials.front());
  return m_materials.front();
}

// Each place gets a copy of its own, so a list of A, null, A becomes two separate copies of A with
// null between them.
const Renderer::MaterialList& Renderer::Materials() {
  for (std::shared_ptr<Material>& material : m_materials) Own(material);
  return m_materials;
}

// `material` is the place in the list itself, so the assignment swaps the copy in. Cloning comes
// first, or the shared original would be renamed. The owner's number makes later calls return at
// once, while a copy handed to another renderer is cloned again there.
void Renderer::Own(std::shared_ptr<Material>& material) const {
  if (!material || material->m_owner == InstanceId()) return;
  material = material->Clone();
  material->SetName(material->Name() + " (Instance)");
  material->m_owner = InstanceId();
}

// `index` must not be negative.
const Material& Renderer::DrawnMaterial(int index) const {
  return index < std::ssize(m_materials) && m_materials[index] ? *m_materials[index] : DefaultMaterial();
}

const Material& Renderer::DefaultMaterial() const {
  static const Material& material = *Material::Builtin(BuiltinShaders::kSprite);
  return material;
}

const std::vector<Renderer*>& Renderer::All() { return Lasting<EnabledRenderers>().renderers; }

void Renderer::OnEnable() {
  auto& [renderers, gaps] = Lasting<EnabledRenderers>();
  // With 10 entries and 6 gaps, 6 > 5, so the list shrinks to 4 and this renderer gets index 4.
  // With 5 gaps it only grows.
  if (gaps > renderers.size() / 2) {
    std::erase(renderers, nullptr);
    gaps = 0;
    // `OnDisable` clears by index, so the moved renderers need their new ones.
    for (int32_t index = 0; Renderer * renderer : renderers) renderer->m_listIndex = index++;
  }
  m_listIndex = static_cast<int32_t>(renderers.size());
  renderers.push_back(this);
}

// An index of -1 means not listed, which makes a second call harmless.
void Renderer::OnDisable() {
  if (m_listIndex < 0) return;
  EnabledRenderers& enabled = Lasting<EnabledRenderers>();
  enabled.renderers[std::exchange(m_listIndex, -1)] = nullptr;
  ++enabled.gaps;
}

void Renderer::Describe(Type<Renderer>& type) {
  ContentField(type, "sharedMaterial", [](Renderer& self, const Reader& value) {
    self.SetSharedMaterial(ReadValue<std::shared_ptr<Material>>(value));
  });
  type.Field("sharedMaterials", &Renderer::m_materials, kVisibleToLua)
      .Field("sortingOrder", &Renderer::sortingOrder, kVisibleToLua)
      .Field("renderingLayerMask", &Renderer::renderingLayerMask, kVisibleToLua)
      .Field("castShadows", &Renderer::castShadows, kVisibleToLua)
      .Field("receiveShadows", &Renderer::receiveShadows, kVisibleToLua)
      .Property("sharedMaterial", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial)
      .Property("material", &Renderer::GetMaterial, &Renderer::SetMaterial)
      .Property("materials", &Renderer::Materials, &Renderer::SetSharedMaterials)
      .Property("bounds", &Renderer::WorldBounds)
      .Method("GetPropertyBlock", [](const Renderer& self) { return self.m_properties; })
      .Method("SetPropertyBlock", [](Renderer& self, const std::optional<MaterialPropertyBlock>& block) {
        // No block clears all values. `GetPropertyBlock` returns a copy, so changes to it count
        // only once set here.
        self.m_properties = block.value_or(MaterialPropertyBlock());
      });
}

}  // namespace Engine
