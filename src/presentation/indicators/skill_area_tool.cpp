/*
 * Loads and drives one ground indicator for each shape a skill can have. LuaCallStartDraw stores
 * the sizes and marks the shape as wanted, then either shows the loaded object at once or goes
 * through Load, whose callback places the object and shows it later. Show copies the stored sizes
 * into the template's components, which apply them in their own updates, and then colours it. The
 * wanted flag links the two halves: a stop during a load clears it, and the arrival then stays
 * hidden.
 */
#include "presentation/indicators/skill_area_tool.h"

#include "content/resources/assets_util.h"
#include "content/resources/fixed_asset.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "presentation/indicators/dynamic_line.h"
#include "presentation/indicators/indicator_parts.h"

namespace Presentation {
namespace {

using Engine::GameObject;
using Engine::kVisibleToLua;
using Engine::Ref;
using Engine::Transform;
using Tolvane::AssetsUtil;

constexpr int kApplicant = 0;
// Picked by the number of the DrawType, as are kShapes and m_indicators, so the three must keep
// the same order and length.
constexpr std::array kTemplates{"DynamicSector.prefab", "Range.prefab", "DynamicDirection.prefab"};
constexpr std::array kShapes{"sector (type 1, with Cone and Projector_Sector_Scale)",
                             "circle (type 2, with Projector_Scale)", "rectangle (type 3, with DynamicLine)"};
constexpr Engine::Color kEnemyColor{1, 0, 0, 1};

// Looks through the children as well, since the component may sit on one of them, and throws with
// the type's name when it is absent.
template <class Part>
Part& PartOf(const GameObject& indicator) {
  return Engine::Require(indicator.GetComponent<Part>(Engine::Search::AllChildren), Engine::TypeOf<Part>().Name());
}

}  // namespace

void SkillAreaTool::Describe(Engine::Type<SkillAreaTool>& type) {
  type.Field("drawType", &SkillAreaTool::drawType, kVisibleToLua)
      .Field("angle", &SkillAreaTool::angle, kVisibleToLua)
      .Field("radius", &SkillAreaTool::radius, kVisibleToLua)
      .Field("length", &SkillAreaTool::length, kVisibleToLua)
      .Field("width", &SkillAreaTool::width, kVisibleToLua)
      .Field("isEnemy", &SkillAreaTool::isEnemy, kVisibleToLua)
      .Field("path", &SkillAreaTool::path)
      .Field("defColor", &SkillAreaTool::defColor)
      .Method("LuaCallStartDraw", &SkillAreaTool::LuaCallStartDraw)
      .Method("LuaCallStopDraw", &SkillAreaTool::LuaCallStopDraw)
      .Method("destroy", &SkillAreaTool::destroy);
}

void SkillAreaTool::LuaCallStartDraw(int type, float angle, float radius, float length, float width,
                                     Ref<Transform> parent, int enemy) {
  AreaSizes::operator=({angle, radius, length, width});
  isEnemy = enemy == 1;
  const std::optional<DrawType> shape = DrawTypeOf(type);
  // An unknown type leaves the shapes as they are: one already on show stays, with its old size.
  if (!shape) return;
  drawType = *shape;
  Indicator& indicator = IndicatorOf(*shape);
  indicator.wanted = true;
  if (indicator.object) return Show(*shape, *indicator.object);
  Load(*shape, parent);
}

void SkillAreaTool::Load(DrawType shape, Ref<Transform> parent) {
  const auto index = static_cast<size_t>(shape);
  const std::string name = path + kTemplates.at(index);
  const std::string missing = fmt::format(
      "add this object template to the content for the {} indicator of SkillAreaTool; until then that shape does not "
      "show.",
      kShapes.at(index));
  // Show reads the sizes when the template arrives, not when it was asked for, so a start made in
  // between decides them.
  const auto arrive = [shape, parent](SkillAreaTool& self, Tolvane::ResourceItem& item) {
    Indicator& indicator = self.IndicatorOf(shape);
    indicator.object = item.GetGameObject();
    indicator.guid = item.guid;
    Transform& transform = indicator.object->GetTransform();
    transform.SetParent(parent);
    transform.SetLocalPosition({0, 0, shape == DrawType::DrawSectorSolid ? 1.0f : 0.0f});
    if (indicator.wanted) return self.Show(shape, *indicator.object);
    indicator.object->SetActive(false);
  };
  int64_t& guid = IndicatorOf(shape).guid;
  // A start during a load gives up the pending request and asks again, which also takes over the
  // new parent.
  AssetsUtil::Recycle(std::exchange(guid, 0));
  // With no template the guid stays 0 and the object null, so the next start checks again.
  if (!Tolvane::HasFixedAsset(name, missing)) return;
  guid = AssetsUtil::LoadGameObjectAsync(kApplicant, name, {this, arrive});
}

void SkillAreaTool::Show(DrawType shape, GameObject& object) const {
  object.SetActive(true);
  if (shape != DrawType::DrawCircleSolid) object.GetTransform().SetLocalRotation({});
  switch (shape) {
    case DrawType::DrawSectorSolid:
      PartOf<Cone>(object).angle = angle;
      PartOf<Projector_Sector_Scale>(object).Scale = radius;
      break;
    case DrawType::DrawCircleSolid:
      PartOf<Projector_Scale>(object).Scale = radius;
      break;
    case DrawType::DrawRectangleSolid:
      PartOf<DynamicLine>(object).range = length;
      PartOf<DynamicLine>(object).width = width;
      break;
  }
  SetColor(object.GetTransform());
}

// Colours the renderers of the children; one on the shape's own object is left alone.
void SkillAreaTool::SetColor(const Transform& shape) const {
  for (const Transform& child : shape.Children()) {
    const auto renderer = child.GetComponent<Engine::MeshRenderer>();
    if (!renderer) continue;
    Engine::Material& material = *renderer->GetMaterial();
    for (const char* property : {"_FillColor", "_SecondaryColor"}) {
      if (material.HasProperty(property)) material.SetColor(property, isEnemy ? kEnemyColor : defColor);
    }
  }
}

void SkillAreaTool::LuaCallStopDraw() {
  for (Indicator& indicator : m_indicators) {
    indicator.wanted = false;
    if (indicator.object) indicator.object->SetActive(false);
  }
}

void SkillAreaTool::OnDestroy() {
  // A shape that is still loading would arrive with nobody to place or hide it.
  for (const Indicator& indicator : m_indicators) {
    if (!indicator.object) AssetsUtil::Recycle(indicator.guid);
  }
}

void SkillAreaTool::destroy() {
  // Swapping in empty records first lets a later start load the shapes afresh.
  for (const Indicator& indicator : std::exchange(m_indicators, {})) AssetsUtil::Recycle(indicator.guid);
}

}  // namespace Presentation
