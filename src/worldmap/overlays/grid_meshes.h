// Meshes that scripts lay over the ground.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"

namespace Engine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace Engine

namespace WorldMap {

/// One mesh repeated at many points.
class AreaGrids : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<AreaGrids>& type);

  /// Does nothing when the mesh or the positions are missing.
  void SetGridMeshes(const std::shared_ptr<Engine::Mesh>& mesh,
                     const std::optional<std::vector<Engine::Vector3>>& positions, float scale) const;
  void OnCreate() override;

 private:
  Engine::Ref<Engine::MeshFilter> mf;
  Engine::Ref<Engine::MeshRenderer> mr;
};

/// A flat square of `segment` by `segment` cells, with its corner at the origin.
class SquareMesh : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<SquareMesh>& type);

  static constexpr int kMostSegments = 1024;

  /// Throws unless `segment` is from 1 to `kMostSegments`.
  static std::shared_ptr<Engine::Mesh> CreateMesh(float width, int segment);
  void Set(float width, int segment) const;
  void SetColor(Engine::Color col) const;
  void OnCreate() override;

  std::shared_ptr<Engine::Material> Mat;
  Engine::Ref<Engine::MeshFilter> MF;
  Engine::Ref<Engine::MeshRenderer> MR;
};

}  // namespace WorldMap
