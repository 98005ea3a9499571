/*
 * Describes two components that only hold values, and implements a third that limits shader
 * levels. `LODTool` applies a level either by a direct call to `SetLodValue` or through `Update`,
 * which watches `currValue` while testing is on.
 */
#include "worldmap/lod/lod_tools.h"

#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/transform.h"

namespace WorldMap {

void LodMeshHelper::Describe(Engine::Type<LodMeshHelper>& type) {
  type.Field("weight", &LodMeshHelper::weight).Field("keepBorder", &LodMeshHelper::keepBorder);
}

void LodTileMaterialHelper::Describe(Engine::Type<LodTileMaterialHelper>& type) {
  type.Field("lod2", &LodTileMaterialHelper::lod2)
      .Field("lod3", &LodTileMaterialHelper::lod3)
      .Field("lod4", &LodTileMaterialHelper::lod4)
      .Field("lod5", &LodTileMaterialHelper::lod5);
}

void LODTool::Describe(Engine::Type<LODTool>& type) {
  using enum LodValueType;
  type.Enum<LodValueType>("LodValueType", {{"lod100", lod100}, {"lod200", lod200}, {"lod300", lod300}})
      .Field("currValue", &LODTool::currValue, Engine::kVisibleToLua)
      .Field("isOpenTest", &LODTool::isOpenTest, Engine::kVisibleToLua)
      .Method("SetLodValue", &LODTool::SetLodValue)
      .Method("Update", &LODTool::Update);
}

void LODTool::SetLodValue(int level) {
  using enum LodValueType;
  Engine::Log::Info("设置lod {}", level);
  // Only 100, 200 and 300 are recorded. A level of 150 still reaches the shaders below but leaves
  // both fields alone. Setting the two together keeps `Update` from applying the same level again.
  if (const auto named = static_cast<LodValueType>(level); named == lod100 || named == lod200 || named == lod300) {
    currValue = value = named;
  }
  for (const Engine::Transform& child : GetTransform().Children()) {
    const auto renderer = child.GetComponent<Engine::SkinnedMeshRenderer>();
    if (!renderer) continue;
    for (const auto& material : renderer->SharedMaterials()) {
      // The limit belongs to the shader, so it also affects objects elsewhere that use the same
      // one.
      if (material) material->GetShader()->maximumLOD = level;
    }
  }
}

void LODTool::Update() {
  // `value` is the level last applied. If `currValue` turns from 100 to 200 while testing is off,
  // the change waits here until testing is on.
  if (!isOpenTest || currValue == value) return;
  value = currValue;
  SetLodValue(static_cast<int>(currValue));
}

}  // namespace WorldMap
