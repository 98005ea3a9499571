// Small components on things that lie or stand on the map's ground.
#pragma once

#include <array>
#include <optional>

#include "engine/math/vector.h"
#include "engine/render/property_block.h"
#include "engine/scene/behaviour.h"

namespace Engine {
class MeshRenderer;
}

namespace WorldMap {

/// The ground rectangle of a group of trees.
class GroveTree : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<GroveTree>& type);

  /// Over the vertices of all its meshes, in their own coordinates. With none, the corners are crossed and huge.
  void CalculateRect();
  Engine::Vector3 ToVector3(Engine::Vector2 vec2) const { return OnGround(vec2); }

  Engine::Vector2 LeftBottom;
  Engine::Vector2 RightTop;
};

/// Keeps two objects above the same point of the ground.
class Flow3DPos : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<Flow3DPos>& type);
  void Update() override;

  /// Set, the target follows this object; clear, this object follows the target.
  bool invert = true;
  Engine::Ref<Engine::Transform> m_target;
};

/// Which way a river's surface runs.
class FlowDirection : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<FlowDirection>& type);

  /// Replaces the plane's property block with one that holds only "_FlowDirection".
  void SetFlowDirection(float direction);
  /// Back to how the template has it.
  void RestoreFlowDirection();

  Engine::Ref<Engine::GameObject> m_plane;

 private:
  Engine::Ref<Engine::MeshRenderer> PlaneRenderer() const;

  std::optional<Engine::MaterialPropertyBlock> m_originalBlock;
};

/// Hands the ground shader the tiling of its sixteen textures: every renderer's, or only that of its own object.
class YelkSplatTiling : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<YelkSplatTiling>& type);

  void ApplyTiling() const;
  void Start() override { ApplyTiling(); }

  bool isGlobal = true;
  std::array<float, 16> tiling{};
};

}  // namespace WorldMap
