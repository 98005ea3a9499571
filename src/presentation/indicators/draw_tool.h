// Shows a skill's area as a flat shape around its own object, with no template.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"
#include "presentation/indicators/draw_type.h"

namespace Engine {
class Material;
class MeshFilter;
class MeshRenderer;
}  // namespace Engine

namespace Presentation {

/// Replaces `points` with the corners of a shape's triangle fan, for something that stands at `position`.
void OutlineArea(DrawType shape, const AreaSizes& sizes, Engine::Vector3 position, Engine::Quaternion rotation,
                 std::vector<Engine::Vector3>& points);

/// Rebuilds the shape every frame, in world space, so its object should have a scale of 1.
class DrawTool : public Engine::Behaviour, public AreaSizes {
 public:
  static void Describe(Engine::Type<DrawTool>& type);

  /// `type` is 1 for a sector, 2 a circle, 3 a rectangle; any other keeps the shape. The last two have no effect.
  void LuaCallStartDraw(int type, float angle, float radius, float length, float width,
                        Engine::Ref<Engine::Transform> parent, int enemy);
  void LuaCallStopDraw();
  /// Shows a fan of world points, once the material has arrived. While drawing, fewer than two throw.
  void CreateMesh(const std::vector<Engine::Vector3>& vertices);
  /// Removes the mesh object, and gives the material back.
  void destroy();

  Engine::Color32 color{217, 0, 27, 80};
  Engine::Ref<Engine::GameObject> meshGo;
  Engine::Ref<Engine::MeshFilter> mf;
  Engine::Ref<Engine::MeshRenderer> mr;
  std::shared_ptr<Engine::Material> material;
  bool isStopDraw = true;
  DrawType drawType = DrawType::DrawSectorSolid;

 private:
  void Update() override;
  void OnDestroy() override { destroy(); }
  void MakeMeshObject();

  int64_t m_materialGuid = 0;
  std::vector<Engine::Vector3> m_points;
  std::vector<int> m_triangles;
};

}  // namespace Presentation
