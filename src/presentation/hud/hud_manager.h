// Makes pins, and moves them every frame.
#pragma once

#include <vector>

#include "framework/singleton/scene_singleton.h"
#include "presentation/hud/hud.h"

namespace Presentation {

class HUDManager : public Tolvane::SceneSingleton<HUDManager> {
 public:
  static void Describe(Engine::Type<HUDManager>& type);

  /// After the cameras and the units have moved, so that a pin never trails them by a frame.
  static constexpr int kStepOrder = 1000;

  /// The world map fills this hook when it registers.
  static inline Engine::Ref<Engine::Camera> (*findWorldCamera)() = nullptr;

  using WidgetPtr = std::shared_ptr<Engine::Toolkit::Widget>;

  std::shared_ptr<HUD> AddHUD(Engine::Ref<Engine::Transform> host, WidgetPtr widget, Engine::Vector2 ui_offset = {});
  /// Seen by the camera of the object tagged "MainCamera"; throws when there is no such object.
  std::shared_ptr<HUD> AddRpgHUD(Engine::Ref<Engine::Transform> host, WidgetPtr widget, Engine::Vector2 ui_offset = {});
  std::shared_ptr<HUD> AddManualHUD(Engine::Ref<Engine::Transform> host, WidgetPtr widget,
                                    Engine::Vector2 ui_offset = {});
  std::shared_ptr<HUD> AddPosHUD(Engine::Vector3 position, WidgetPtr widget);
  void RemoveHUD(HUD* hud);
  void Release();

  /// Also removes the pins whose transform is gone, unless they are manual.
  void Update() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<HUD> Add(std::shared_ptr<HUD> hud, Engine::Ref<Engine::Camera> camera, Engine::Vector2 ui_offset);

  std::vector<std::shared_ptr<HUD>> huds;
};

}  // namespace Presentation
