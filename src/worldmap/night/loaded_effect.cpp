/*
 * Loads one effect through a state shared with the load's callback. The callback touches that
 * state and not the owner, so the owner may go first; `Recycle` marks the state abandoned and a
 * late arrival is handed back.
 */
#include "worldmap/night/loaded_effect.h"

#include <utility>

#include "content/resources/assets_util.h"
#include "engine/particles/particle_system.h"
#include "worldmap/coords/map_frames.h"

namespace WorldMap {

using Tolvane::AssetsUtil;

void LoadedEffect::Load(const std::string& path, Arrived arrived) {
  // A load that fails never calls back, but it does let go of its callback, and with that of the state.
  const bool waits = m_state.use_count() > 1 && m_state->guid == 0;
  // A count above 1 with no guid means the callback still holds the state. After a failure the
  // count is back to 1, so a new load may start.
  if (waits || (m_state && m_state->instance)) return;

  Recycle();
  // Set before the request, as the callback may run inside it.
  m_state = std::make_shared<State>();
  AssetsUtil::LoadGameObjectAsync(kMapApplicant, path,
                                  [state = m_state, arrived = std::move(arrived)](Tolvane::ResourceItem& item) {
                                    if (state->abandoned || !arrived.IsAlive() || !item.GetGameObject()) {
                                      AssetsUtil::Recycle(item.guid);
                                      return;
                                    }
                                    // Filled in before `arrived` runs, so that it can already call
                                    // `Play` or `Recycle`.
                                    state->instance = item.GetGameObject();
                                    state->guid = item.guid;
                                    arrived(*state->instance);
                                  });
}

void LoadedEffect::Recycle() {
  // Detaches the state first, so a second call finds nothing to give back.
  const std::shared_ptr<State> state = std::exchange(m_state, nullptr);
  if (!state) return;
  state->abandoned = true;
  if (state->guid != 0) AssetsUtil::Recycle(state->guid);
}

void LoadedEffect::Play() const {
  if (const auto particles = Particles()) particles->Play();
}

void LoadedEffect::Stop() const {
  if (const auto particles = Particles()) particles->Stop();
}

Engine::Ref<Engine::ParticleSystem> LoadedEffect::Particles() const {
  return m_state && m_state->instance ? m_state->instance->GetComponent<Engine::ParticleSystem>() : nullptr;
}

}  // namespace WorldMap
