/*
 * Builds pins of several kinds, keeps them in one list and repositions them on each update. The
 * adding methods differ in the point they follow, the camera they use and the manual flag, then
 * all end in `Add`. A pin leaves the list through `RemoveHUD`, through `Release`, or during
 * `Update` when its transform has gone.
 */
#include "presentation/hud/hud_manager.h"

#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/toolkit/widget.h"
#include "framework/defer/observable_transform.h"

namespace Presentation {
namespace {

using Engine::Vector2;
using Host = Engine::Ref<Engine::Transform>;

// Without the hook the result is null. The pin is still added, but its widget is not moved, and
// filling the hook later does not give that pin a camera.
Engine::Ref<Engine::Camera> MapCamera() {
  return HUDManager::findWorldCamera ? HUDManager::findWorldCamera() : nullptr;
}

std::shared_ptr<HUD> Following(Host host, HUDManager::WidgetPtr widget, bool manual) {
  return NormalHUD::Create(std::make_shared<Framework::ObservableTransform>(host), std::move(widget), manual);
}

/// The Lua form of an adding operation, whose offset may be left out.
template <auto Add>
std::shared_ptr<HUD> WithOptionalOffset(HUDManager& self, Host host, HUDManager::WidgetPtr widget,
                                        std::optional<Vector2> ui_offset) {
  return (self.*Add)(host, std::move(widget), ui_offset.value_or(Vector2()));
}

}  // namespace

void HUDManager::Describe(Engine::Type<HUDManager>& type) {
  SceneSingleton::Describe(type);
  type.Method("AddHUD", &WithOptionalOffset<&HUDManager::AddHUD>, {nullptr})
      .Method("AddRpgHUD", &WithOptionalOffset<&HUDManager::AddRpgHUD>, {nullptr})
      .Method("AddManualHUD", &WithOptionalOffset<&HUDManager::AddManualHUD>, {nullptr})
      .Method("AddPosHUD", &HUDManager::AddPosHUD)
      .Method("RemoveHUD", &HUDManager::RemoveHUD)
      .Method("Release", &HUDManager::Release)
      .Method("OnDestroy", &HUDManager::OnDestroy);
}

std::shared_ptr<HUD> HUDManager::AddHUD(Host host, WidgetPtr widget, Vector2 ui_offset) {
  return Add(Following(host, std::move(widget), false), MapCamera(), ui_offset);
}

std::shared_ptr<HUD> HUDManager::AddRpgHUD(Host host, WidgetPtr widget, Vector2 ui_offset) {
  // The lookup happens once, when the pin is added. If the tag later moves to another object, this
  // pin keeps the camera it was given.
  const auto& viewer =
      Engine::Require(Engine::GameObject::FindWithTag("MainCamera"), "an object tagged \"MainCamera\"");
  return Add(Following(host, std::move(widget), false), viewer.GetComponent<Engine::Camera>(), ui_offset);
}

std::shared_ptr<HUD> HUDManager::AddManualHUD(Host host, WidgetPtr widget, Vector2 ui_offset) {
  return Add(Following(host, std::move(widget), true), MapCamera(), ui_offset);
}

std::shared_ptr<HUD> HUDManager::AddPosHUD(Engine::Vector3 position, WidgetPtr widget) {
  return Add(std::make_shared<PosHUD>(position, std::move(widget)), MapCamera(), {});
}

void HUDManager::RemoveHUD(HUD* hud) {
  if (!hud) return;
  // Releasing comes before erasing, so a pin that a script still holds lets go of its widget and
  // camera and can no longer move anything. A pin that is not in the list is released too.
  hud->Release();
  std::erase(huds, Engine::Share(*hud));
}

void HUDManager::Release() {
  for (const auto& hud : std::exchange(huds, {})) hud->Release();
}

void HUDManager::Update() {
  // Runs from the end because `RemoveHUD` erases from the list in mid-loop. Removing the pin at
  // index 3 shifts those from 4 up, which have had their turn, and leaves 0 to 2 in place.
  for (size_t i = huds.size(); i-- > 0;) {
    if (i >= huds.size()) continue;  // A listener of the log may have removed pins.
    HUD& hud = *huds[i];
    if (hud.Manual) continue;
    // A `PosHUD` fails the cast and so is never dropped here. After the removal `hud` may refer to
    // a destroyed object, so the loop must move on at once.
    if (const auto* following = dynamic_cast<NormalHUD*>(&hud); following && !following->HasHost()) {
      RemoveHUD(&hud);
      continue;
    }
    // An exception from one pin is logged and the remaining pins still move. The failing pin stays
    // listed and is tried again at the next update.
    try {
      hud.UpdatePos();
    } catch (const std::exception& error) {
      Engine::Log::Error("{}  HUD.UpdatePos", error.what());
    }
  }
}

void HUDManager::OnDestroy() {
  SceneSingleton::OnDestroy();
  Release();
}

std::shared_ptr<HUD> HUDManager::Add(std::shared_ptr<HUD> hud, Engine::Ref<Engine::Camera> camera, Vector2 ui_offset) {
  hud->Camera = camera;
  hud->UIOffset = ui_offset;
  // The caller receives a second owner. Dropping it does not remove the pin, which the list goes
  // on holding.
  return huds.emplace_back(std::move(hud));
}

}  // namespace Presentation
