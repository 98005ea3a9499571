/*
 * Reads and writes shader values through one of two stores, chosen in `Inits`: a local property
 * block for an instanced material, or the renderer's own material. The getters and setters reach
 * either one through `TableOf`, and skip the access when it returns null. Changes to the block
 * reach the renderer at `Flush`; changes to the material need no such step.
 */
#include "presentation/tween/material_object.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Yelk {

using Engine::PropertyId;
namespace Log = Engine::Log;

void MaterialObject::Inits() {
  _renderer = GetComponent<Engine::Renderer>();
  if (!_renderer) return Log::Error("[MaterialObject.Inits] Renderer Component needed!");
  const auto shared = _renderer->SharedMaterial();
  if (!shared) return Log::Error("[MaterialObject.Inits] Renderer's material is empty!");
  // The flag is read from the shared material, because `GetMaterial` would already have made a
  // copy.
  _instancing = shared->enableInstancing;
  if (_instancing) {
    // Starts from the renderer's present values, since `Flush` later replaces the whole block and
    // would otherwise drop them.
    _matPropBlock = _renderer->PropertyBlock();
  } else {
    _mat = _renderer->GetMaterial();
  }
}

Engine::PropertyTable* MaterialObject::TableOf(PropertyId id) {
  // This case has to come before the check: `Inits` sets no `_mat` for an instanced material, so
  // `IsValidProperty` would turn the property down.
  if (_instancing) return &_matPropBlock;
  return IsValidProperty(id) ? _mat.get() : nullptr;
}

Engine::Color MaterialObject::GetColor(PropertyId id) {
  const auto* table = TableOf(id);
  return table ? table->GetColor(id) : Engine::Color::Black();
}

Engine::Vector4 MaterialObject::GetVector(PropertyId id) {
  const auto* table = TableOf(id);
  return table ? table->GetVector(id) : Engine::Vector4{};
}

float MaterialObject::GetFloat(PropertyId id) {
  const auto* table = TableOf(id);
  return table ? table->GetFloat(id) : 0;
}

void MaterialObject::SetColor(PropertyId id, Engine::Color value) {
  if (auto* table = TableOf(id)) table->SetColor(id, value);
}

void MaterialObject::SetVector(PropertyId id, Engine::Vector4 value) {
  if (auto* table = TableOf(id)) table->SetVector(id, value);
}

void MaterialObject::SetFloat(PropertyId id, float value) {
  if (auto* table = TableOf(id)) table->SetFloat(id, value);
}

void MaterialObject::Flush() const {
  if (_instancing && _renderer) _renderer->PropertyBlock() = _matPropBlock;
}

bool MaterialObject::IsValidProperty(PropertyId id) const {
  if (_mat && _mat->HasProperty(id)) return true;
  if (_mat) {
    Log::Warning("[MaterialObject], property({0}) is not exist.", id.Number());
  } else {
    Log::Warning("[MaterialObject], material is invalid ({0}).", id.Number());
  }
  return false;
}

bool MaterialObject::IsValidProperty(const std::string& name) const {
  if (_mat && _mat->HasProperty(name)) return true;
  Log::Warning("[MaterialObject], material is invalid ({0}).", name);
  return false;
}

}  // namespace Yelk
