/*
 * Fades a mesh's material in or out over several frames, and builds the single mesh of a city's
 * building footprints. `Fade` takes hold of the shared material and restarts the clock; `Update`
 * then turns the elapsed time into alpha, goes idle when the time is over and, after a fade-out,
 * recycles the object. The total time comes through a virtual accessor, so each derived class
 * supplies its own.
 */
#include "worldmap/overlays/fading_mesh.h"

#include "content/resources/assets_util.h"
#include "engine/base/time.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "worldmap/coords/map_frames.h"
#include "worldmap/streaming/fixed_assets.h"

namespace WorldMap {
namespace {

using Engine::Vector3;
using Tolvane::AssetsUtil;

const char* const kFootprintTemplate = "Assets/GameRes/Scene/Map_building/map_building/building_move_bottom.prefab";
constexpr float kFootprintHeight = 0.01f;
constexpr float kFootprintYaw = -45;

// Returns null when the template, its mesh filter or its mesh is missing. The loaded object serves
// only to reach the mesh, and is recycled once the shared pointer holds that mesh.
std::shared_ptr<Engine::Mesh> LoadFootprint() {
  if (!HasFixedAsset(kFootprintTemplate, "draw the footprints of the cities' buildings")) return nullptr;
  std::shared_ptr<Tolvane::ResourceItem> item;
  const int64_t guid = AssetsUtil::LoadGameObject(kMapApplicant, kFootprintTemplate, &item);
  if (guid == 0) return nullptr;
  const auto filter = item->GetGameObject()->GetComponent<Engine::MeshFilter>();
  auto mesh = filter ? filter->SharedMesh() : nullptr;
  AssetsUtil::Recycle(guid);
  return mesh;
}

/// An enumeration has one name in Lua, so each class gets a type of its own with the values of `FadingMesh::STATE`.
template <class Fading>
void DescribeFading(Engine::Type<Fading>& type) {
  enum class Own { NORMAL, FADE_IN, FADE_OUT };
  type.template Enum<Own>("STATE", {{"NORMAL", Own::NORMAL}, {"FADE_IN", Own::FADE_IN}, {"FADE_OUT", Own::FADE_OUT}})
      .Method("CombineMeshes", &Fading::CombineMeshes);
}

}  // namespace

void FadingMesh::Describe(Engine::Type<FadingMesh>& type) {
  type.Method("Fade", &FadingMesh::Fade).Method("SetColor", &FadingMesh::SetColor);
}

void FadingMesh::Fade(bool fadeIn) {
  // The material is looked up until one is found and then kept. Its own colour becomes the base
  // whose alpha the fade changes.
  if (const auto renderer = GetComponent<Engine::MeshRenderer>(); renderer && !m_material) {
    m_material = renderer->SharedMaterial();
    if (m_material) m_color = m_material->MainColor();
  }
  const STATE wanted = fadeIn ? STATE::FADE_IN : STATE::FADE_OUT;
  if (m_state == wanted) return;
  m_state = wanted;
  m_fade_time = 0;
  FadeTotalTime() = fadeIn ? kFadeInTime : kFadeOutTime;
}

void FadingMesh::SetColor(Engine::Color color) {
  m_color = color;
  if (m_material) m_material->SetMainColor(color);
}

void FadingMesh::Update() {
  if (m_state == STATE::NORMAL) return;
  // Progress is taken before the clock advances, so the first frame of a fade-in has alpha 0. At
  // 0.125 s of a 0.5 s fade-out, progress is 0.25 and alpha 0.75.
  const float progress = m_fade_time / FadeTotalTime();
  const bool fadingOut = m_state == STATE::FADE_OUT;
  const bool over = progress > 1;
  m_fade_time += Engine::Time::Delta();
  if (over) m_state = STATE::NORMAL;
  // A class that does not end clear skips this on the last frame of a fade-out, so its shared
  // material keeps the alpha of the frame before.
  if (!fadingOut || !over || EndsClear()) {
    SetColor(m_color.WithAlpha(Engine::Mathf::Clamp01(fadingOut ? 1 - progress : progress)));
  }
  if (fadingOut && over) AssetsUtil::RecycleInstanceID(GetGameObject().InstanceId());
}

void GridLines::Describe(Engine::Type<GridLines>& type) { DescribeFading(type); }

void CityMesh::Describe(Engine::Type<CityMesh>& type) { DescribeFading(type); }

void CityMesh::CombineMeshes(const std::vector<float>& pos, int length) const {
  const auto footprint = LoadFootprint();
  // Without a footprint the object keeps its mesh and is not activated.
  if (!footprint) return;
  std::vector<Engine::CombineInstance> parts;
  // The division drops an odd last value: a length of 5 gives two pairs, from indices 0 to 3.
  for (int pair = 0; pair < length / 2; ++pair) {
    const Vector3 position{Engine::At(pos, 2LL * pair), kFootprintHeight, Engine::At(pos, 2LL * pair + 1)};
    parts.push_back(
        {footprint, Engine::Matrix4::TRS(position, Engine::Quaternion::Euler(0, kFootprintYaw, 0), Vector3::One())});
  }
  const auto mesh = std::make_shared<Engine::Mesh>();
  mesh->CombineMeshes(parts);
  if (const auto filter = GetComponent<Engine::MeshFilter>()) filter->SetMesh(mesh);
  GetGameObject().SetActive(true);
}

}  // namespace WorldMap
