/*
 * Keeps the glow's renderer off until night, and turns it on only if the graphics level affords
 * it.
 */
#include "worldmap/night/nighting_glow_plane.h"

#include "engine/render/mesh_renderer.h"
#include "worldmap/night/graphic_level.h"

namespace WorldMap {

void NightingGlowPlane::OnCreate() {
  m_glow_plane = GetComponent<Engine::MeshRenderer>();
  m_glow_plane->SetEnabled(false);
}

void NightingGlowPlane::DoSetLightOnNow(bool b) {
  // Switching off skips the level check, so a glow lit before the level was lowered still goes
  // out.
  if (!b || AffordsAmbience()) m_glow_plane->SetEnabled(b);
}

}  // namespace WorldMap
