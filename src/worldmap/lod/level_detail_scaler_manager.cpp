/*
 * Evaluates five curves at the current zoom whenever `UpdateLod` runs. Two results go to global
 * shader values, two are kept for callers to read, and the last is kept in `uiScale` and pushed to
 * the registered interface components. The crowd count is independent of the zoom: scripts report
 * it and it is only compared with its threshold.
 */
#include "worldmap/lod/level_detail_scaler_manager.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "engine/render/shader.h"
#include "engine/toolkit/widget.h"
#include "framework/utils/common.h"

namespace WorldMap {

using Engine::Toolkit::Widget;

void LevelDetailScalerManager::Describe(Engine::Type<LevelDetailScalerManager>& type) {
  using Self = LevelDetailScalerManager;
  type.Field("m_tree_scale_curve", &Self::m_tree_scale_curve, Engine::kVisibleToLua)
      .Field("m_unit_scale_curve", &Self::m_unit_scale_curve, Engine::kVisibleToLua)
      .Field("m_unitModel_scale_curve", &Self::m_unitModel_scale_curve, Engine::kVisibleToLua)
      .Field("m_fog_shade_curve", &Self::m_fog_shade_curve, Engine::kVisibleToLua)
      .Field("m_ui_scale_curve", &Self::m_ui_scale_curve, Engine::kVisibleToLua)
      .Field("squares_num_in_screen_threshold", &Self::squares_num_in_screen_threshold)
      .Property("unitScale", &Self::m_unit_scale)
      .Property("unitModelScale", &Self::m_unitModel_scale)
      .Property("uiScale", &Self::uiScale)
      .StaticProperty("instance", &instance)
      .Method("SynSquresNumInScreen", &Self::SynSquresNumInScreen)
      .Method("isGreatManySqureInScreen", &Self::isGreatManySqureInScreen)
      .Method("AddLodUI", &Self::AddLodUI)
      .Method("RemoveLodUI", &Self::RemoveLodUI);
}

// The comparison is strict: with a threshold of 20, 20 formations are not yet a crowd and 21 are.
void LevelDetailScalerManager::SynSquresNumInScreen(int num, int threshold) {
  squares_num_in_screen = num;
  squares_num_in_screen_threshold = threshold;
}

void LevelDetailScalerManager::AddLodUI(const std::shared_ptr<Widget>& ui) {
  // Scales the component at once, so that it need not wait for the next zoom update. A null one
  // throws here, before it can enter the list that `UpdateLod` dereferences.
  Engine::Require(ui, "the interface component").scale = {uiScale, uiScale};
  uiObjects.push_back(ui);
}

void LevelDetailScalerManager::RemoveLodUI(const std::shared_ptr<Widget>& ui) {
  // Takes out one entry, so a component added twice must be removed twice. An unknown one is
  // ignored.
  if (const auto found = std::ranges::find(uiObjects, ui); found != uiObjects.end()) uiObjects.erase(found);
}

void LevelDetailScalerManager::UpdateLod() {
  static const Engine::PropertyId kTreeScale("_TreeScale");
  static const Engine::PropertyId kFogShade("_FogShade");
  const float dxf = Client::Common::GetLodDistance();
  Engine::Shader::Globals().SetFloat(kTreeScale, m_tree_scale_curve.Evaluate(dxf));
  Engine::Shader::Globals().SetFloat(kFogShade, m_fog_shade_curve.Evaluate(dxf));
  m_unit_scale = m_unit_scale_curve.Evaluate(dxf);
  m_unitModel_scale = m_unitModel_scale_curve.Evaluate(dxf);
  // Must come before the loop, which hands this value out.
  uiScale = m_ui_scale_curve.Evaluate(dxf);
  for (const auto& ui : uiObjects) ui->scale = {uiScale, uiScale};
}

void LevelDetailScalerManager::Start() {
  LevelDetailBase::Start();
  // `uiScale` starts at 0, at which a component would have no size. Components added from here on
  // get the curve's value.
  uiScale = m_ui_scale_curve.Evaluate(Client::Common::GetLodDistance());
}

}  // namespace WorldMap
