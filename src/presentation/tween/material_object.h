// Reads and writes the shader values of its object's renderer without touching a shared material.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/property_block.h"
#include "engine/scene/behaviour.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Yelk {

/// An instanced material is written through a property block, in which a value that was never set reads as zero. Any
/// other is copied; a property that it lacks is skipped with a warning.
class MaterialObject : public Engine::Behaviour {
 public:
  void OnCreate() override { Inits(); }
  /// Logs an error when there is no renderer or material.
  void Inits();
  /// Nothing to do: a preview, too, writes only to a block or a copy.
  void SetSimulate(bool /*sim*/) {}

  Engine::Color GetColor(Engine::PropertyId id);
  Engine::Vector4 GetVector(Engine::PropertyId id);
  float GetFloat(Engine::PropertyId id);
  void SetColor(Engine::PropertyId id, Engine::Color value);
  void SetVector(Engine::PropertyId id, Engine::Vector4 value);
  void SetFloat(Engine::PropertyId id, float value);
  /// Hands the block to the renderer.
  void Flush() const;

  bool IsValidProperty(Engine::PropertyId id) const;
  bool IsValidProperty(const std::string& name) const;

 private:
  /// Null when the property is not valid.
  Engine::PropertyTable* TableOf(Engine::PropertyId id);

  bool _instancing = false;
  std::shared_ptr<Engine::Material> _mat;
  Engine::MaterialPropertyBlock _matPropBlock;
  Engine::Ref<Engine::Renderer> _renderer;
};

}  // namespace Yelk
