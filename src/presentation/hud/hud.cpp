/*
 * Places a widget over a world point by projecting the point through a camera and converting the
 * result to interface units. Subclasses supply the point through `HostPos`, and `UpdatePos` does
 * the arithmetic for them all. It runs when the manager calls it or, for a pin on a transform,
 * when the wrapper notifies it.
 */
#include "presentation/hud/hud.h"

#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/toolkit/stage.h"
#include "framework/defer/observable_transform.h"

namespace Presentation {

using Engine::Toolkit::Stage;
using Engine::Toolkit::Widget;

void HUD::Describe(Engine::Type<HUD>& type) {
  type.Constructor<std::shared_ptr<Widget>, bool>({false})
      .Property("FGO", &HUD::FGO)
      .Property("UIHeight", &HUD::UIHeight)
      .Property("Camera", &HUD::Camera)
      .Property("UIOffset", &HUD::UIOffset)
      .Property("Offset", &HUD::Offset)
      .Property("Manual", &HUD::Manual)
      .Property("HostPos", &HUD::HostPos)
      .Method("UpdatePos", &HUD::UpdatePos)
      .Method("Release", &HUD::Release);
}

HUD::HUD(std::shared_ptr<Widget> widget, bool manual) : FGO(std::move(widget)), Manual(manual) {
  // The height is copied once, so a later change of the design height does not reach a pin that
  // already exists.
  const auto scaler = Stage::GetGameObject()->GetComponent<Engine::Toolkit::ContentScaler>();
  UIHeight = Engine::Require(scaler, "the stage's content scaler").designHeight;
}

void HUD::Release() {
  FGO = nullptr;
  Camera = nullptr;
}

void HUD::UpdatePos() {
  if (!Camera || !FGO) return;
  const Engine::Vector2 point = Camera->WorldToScreenPoint(HostPos() + Offset).XY() / Stage::ContentScaleFactor();
  // Screen y grows upward and the widget's y downward, hence the subtraction. With a height of 750
  // and a scale factor of 2, screen point (400, 300) becomes (200, 150) and then (200, 600),
  // before the offset is added.
  FGO->position = Engine::Vector2{point.x, static_cast<float>(UIHeight) - point.y} + UIOffset * FGO->scale.x;
}

void NormalHUD::Describe(Engine::Type<NormalHUD>& type) {
  type.Factory(&Create, {false})
      .Property("ObservableTransform", &NormalHUD::ObservableTransform, &NormalHUD::SetObservableTransform);
}

std::shared_ptr<NormalHUD> NormalHUD::Create(std::shared_ptr<Framework::ObservableTransform> host,
                                             std::shared_ptr<Widget> widget, bool manual) {
  auto hud = std::make_shared<NormalHUD>(std::move(widget), manual);
  hud->SetObservableTransform(std::move(host));
  return hud;
}

void NormalHUD::SetObservableTransform(std::shared_ptr<Framework::ObservableTransform> host) {
  ObservableTransform = std::move(host);
  if (ObservableTransform) ObservableTransform->Subcribe({this, &HUD::UpdatePos});
}

// The wrapper can remain after its transform has gone, so both are tested.
bool NormalHUD::HasHost() const { return ObservableTransform && ObservableTransform->Transform; }

Engine::Vector3 NormalHUD::HostPos() const {
  return Engine::Require(ObservableTransform, "the pin's transform").Position();
}

void NormalHUD::Release() {
  // With the camera and widget dropped, `UpdatePos` returns at its first check. A wrapper that
  // still notifies this pin therefore never reaches `HostPos`, which would throw without a
  // wrapper.
  HUD::Release();
  ObservableTransform = nullptr;
}

void PosHUD::Describe(Engine::Type<PosHUD>& type) {
  type.Constructor<Engine::Vector3, std::shared_ptr<Widget>>().Property("Pos", &PosHUD::Pos);
}

}  // namespace Presentation
