/*
 * Tracks whether an object is blocking the view, and signals the scripts through the host events
 * on each entry.
 */
#include "presentation/sprites/mat_ping_pong.h"

#include "engine/reflect/type.h"
#include "engine/render/renderer.h"
#include "presentation/host_events/host_events.h"

namespace Presentation {
namespace {

constexpr int kBlockOutEvent = 1;

}  // namespace

void MatPingPong::Describe(Engine::Type<MatPingPong>& type) {
  type.Method("EnterBlockOut", &MatPingPong::EnterBlockOut).Method("ExitBlockOut", &MatPingPong::ExitBlockOut);
}

void MatPingPong::EnterBlockOut() {
  // Taken once and then kept, so later entries do not ask the renderer again.
  if (!materials) {
    const auto& own = Engine::Require(GetComponent<Engine::Renderer>(), "the renderer").Materials();
    materials.emplace(own.begin(), own.end());
  }

  // The handler does nothing when called; both calls get the same one, so the removal names
  // exactly what was registered.
  const HostEventHandler handler = [](const Engine::LuaValue&, const Engine::LuaValue&, const Engine::LuaValue&) {};
  RegistEventToLua(kBlockOutEvent, handler);
  RemoveEventToLua(kBlockOutEvent, handler);
  isTransparent = true;
}

}  // namespace Presentation
