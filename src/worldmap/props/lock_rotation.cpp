/*
 * Hands an object's turn to its material as a shader value, and can put back the value from before
 * the first turn.
 */
#include "worldmap/props/lock_rotation.h"

#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace Client {
namespace {

constexpr const char* kTreeRot = "_TreeRot";

Engine::Material& OwnMaterialOf(const Engine::Component& part) {
  return *part.GetComponent<Engine::MeshRenderer>()->GetMaterial();
}

}  // namespace

void LockAngle45::Describe(Engine::Type<LockAngle45>& type) { type.Method("LockAngle", &LockAngle45::LockAngle); }

void LockRotate180::Describe(Engine::Type<LockRotate180>& type) {
  type.Method("UpdateRotation", &LockRotate180::UpdateRotation);
}

void LockRotate180::UpdateRotation(float euler) {
  Engine::Material& material = OwnMaterialOf(*this);
  // Saved on the first turn only; a later save would record an already turned value as the
  // original.
  if (!m_originalRadians) m_originalRadians = material.GetFloat(kTreeRot);
  // The shader value is in radians: 90 degrees becomes about 1.571.
  material.SetFloat(kTreeRot, euler * Engine::Mathf::kPi / 180);
}

void LockRotate180::RestoreRotation() {
  if (m_originalRadians) OwnMaterialOf(*this).SetFloat(kTreeRot, *m_originalRadians);
}

}  // namespace Client
