#include "worldmap/camera_helpers/occlusion.h"

#include <algorithm>
#include <utility>

#include "engine/physics/physics.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "presentation/sprites/mat_ping_pong.h"

namespace WorldMap {
namespace {

using Engine::GameObject;
using Engine::kVisibleToLua;
using Engine::Material;
using Engine::Physics;
using Engine::PropertyId;
using Engine::Ref;
using Presentation::MatPingPong;

/// How a material is drawn; the blend factors are numbered as in shaders.
struct Blending {
  int queue;
  float zWrite;
  float source;
  float destination;
};
constexpr Blending kSeeThrough{3500, 0, 5, 10};
constexpr Blending kSolid{-1, 1, 1, 0};

Engine::Ray Ahead(const Engine::Transform& eye) { return {eye.Position(), eye.Forward()}; }

Ref<MatPingPong> HookOf(const Ref<GameObject>& object) {
  return object ? object->GetComponent<MatPingPong>() : nullptr;
}

void ForEachMaterial(const Ref<GameObject>& object, Engine::FunctionRef<void(Material&)> change) {
  const Ref<Engine::Renderer> renderer = object ? object->GetComponent<Engine::Renderer>() : nullptr;
  if (!renderer) return;
  renderer->GetMaterial();  // One that draws with the default material gets a copy of that.
  for (const auto& material : renderer->Materials()) {
    if (material) change(*material);
  }
}

void SetBlending(Material& material, const Blending& blending) {
  static const PropertyId kZWrite("_ZWrite");
  static const PropertyId kSource("_SrcBlend");
  static const PropertyId kDestination("_DstBlend");
  material.SetRenderQueue(blending.queue);
  material.SetFloat(kZWrite, blending.zWrite);
  material.SetFloat(kSource, blending.source);
  material.SetFloat(kDestination, blending.destination);
}

}  // namespace

void CameraOcclusion::Describe(Engine::Type<CameraOcclusion>& type) {
  type.Field("renderingLayer", &CameraOcclusion::renderingLayer)
      .Field("sphereRadius", &CameraOcclusion::sphereRadius)
      .Field("maxDistance", &CameraOcclusion::maxDistance)
      .Field("layerMask", &CameraOcclusion::layerMask)
      .Field("isOpenGizmos", &CameraOcclusion::isOpenGizmos);
}

void CameraOcclusion::Update() {
  if (isCamMoving()) TraceTest();
}

void CameraOcclusion::TraceTest() {
  const auto hits = Physics::SphereCastAll(Ahead(GetTransform()), sphereRadius, maxDistance, layerMask);
  Objects tracIngObjects;
  for (const Engine::RaycastHit& hit : hits) tracIngObjects.emplace_back(hit.collider->GetGameObject());

  for (const Ref<GameObject>& object : tracEdObjects) {
    const auto hook = HookOf(object);
    if (hook && std::ranges::count(tracIngObjects, object) == 0) hook->ExitBlockOut();
  }
  for (const Ref<GameObject>& object : tracIngObjects) {
    if (const auto hook = HookOf(object)) hook->EnterBlockOut();
    if (object) Engine::Log::Info("检查到的物体---------:{}", object->Name());
  }

  tracEdObjects = std::move(tracIngObjects);
  SaveTransform();
  hitDistance = hits.empty() ? maxDistance : hits.back().distance;
}

void CameraOcclusion::SaveTransform() {
  camPos = GetTransform().Position();
  camRot = GetTransform().Rotation();
}

bool CameraOcclusion::isCamMoving() const {
  return GetTransform().Position() != camPos || GetTransform().Rotation() != camRot;
}

void OcclusionFade::Describe(Engine::Type<OcclusionFade>& type) {
  type.Field("currentHitObject", &OcclusionFade::currentHitObject, kVisibleToLua)
      .Field("sphereRadius", &OcclusionFade::sphereRadius, kVisibleToLua)
      .Field("maxDistance", &OcclusionFade::maxDistance, kVisibleToLua)
      .Field("layerMask", &OcclusionFade::layerMask, kVisibleToLua);
}

void OcclusionFade::Update() {
  const auto hit = Physics::SphereCast(Ahead(GetTransform()), sphereRadius, maxDistance, layerMask);
  hitDistance = hit ? hit->distance : maxDistance;
  const Ref<GameObject> previous = std::exchange(currentHitObject, hit ? &hit->collider->GetGameObject() : nullptr);
  if (previous != currentHitObject)
    ForEachMaterial(previous, [](Material& material) { SetBlending(material, kSolid); });

  ForEachMaterial(currentHitObject, [this](Material& material) {
    static const PropertyId kAlpha("_Alpha");
    static const PropertyId kRadius("_Radius");
    SetBlending(material, kSeeThrough);
    material.SetFloat(kAlpha, 0);
    material.SetFloat(kRadius, sphereRadius);
  });
}

}  // namespace WorldMap
