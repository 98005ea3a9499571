#include "citylife/battle/rpg_controller.h"

#include <utility>

#include "citylife/battle/rpg_host_controller.h"
#include "engine/application/application.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "framework/events/event_center.h"
#include "framework/events/zubo_event.h"
#include "presentation/quality/quality_setting.h"

namespace CityLife {
namespace {

namespace Application = Engine::Application;
using Engine::Require;
using Presentation::QualitySettingControl;
using Presentation::QualitySettingingEnum;

constexpr int kCloseUpFrameRate = 30;

}  // namespace

void RPGController::Describe(Engine::Type<RPGController>& type) {
  using Engine::kVisibleToLua;
  type.Field("DemoCharacter", &RPGController::DemoCharacter, kVisibleToLua)
      .Field("HostContainer", &RPGController::HostContainer, kVisibleToLua)
      .Field("MobileUI", &RPGController::MobileUI, kVisibleToLua)
      .Field("CameraRoot", &RPGController::CameraRoot, kVisibleToLua)
      .Field("CameraMain", &RPGController::CameraMain, kVisibleToLua)
      .Field("CharacterCamera", &RPGController::CharacterCamera, kVisibleToLua)
      .Field("isActiviteHostContainer", &RPGController::isActiviteHostContainer, kVisibleToLua)
      .Method("EnterRPG", &RPGController::EnterRPG)
      .Method("ExitRPG", &RPGController::ExitRPG)
      .Method("EnterFight", &RPGController::EnterFight)
      .Method("ExitFight", &RPGController::ExitFight)
      .Method("SetRenderFeatureEnable", &RPGController::SetRenderFeatureEnable)
      .Method("DisableRenderFeature", &RPGController::DisableRenderFeature);
}

void RPGController::EnterRPG() {
  // Read before the next line overwrites it. A map at 60 is saved as 60, runs at 30 in the
  // close-up, and returns to 60 in `ExitRPG`. Calls must alternate: a second entry without an exit
  // would save 30.
  m_mapFrameRate = Application::TargetFrameRate();
  Application::SetTargetFrameRate(kCloseUpFrameRate);
  Engine::Log::Info("RPGController:EnterRPG 设置帧率30: slg帧率:{} 垂直同步:{}", m_mapFrameRate,
                    Engine::Screen::vSyncCount);
  QualitySettingControl::Instance()->SetRenderQuality(QualitySettingingEnum::RPG3D_High);
}

void RPGController::ExitRPG() {
  Engine::Log::Info("RPGController:ExitRPG 还原帧率");
  Application::SetTargetFrameRate(m_mapFrameRate);
  // Unlike the frame rate, the quality from before is not remembered; leaving always sets this
  // level.
  QualitySettingControl::Instance()->SetRenderQuality(QualitySettingingEnum::Map2D_High);
}

void RPGController::SetRenderFeatureEnable(bool enable) const {
  using Event = Framework::ZuboEvent::UltimateAbilityRenderFeatureEvent;
  // Changes nothing itself: it raises an event, and the effect is up to whoever listens.
  Zubo::EventSystem::EventCenter::TriggerEvent(enable ? Event::Enable : Event::Disable);
}

void RPGController::Update() {
  // Lowered before the work, so one request gives one swap, and a missing reference throws once
  // and not on every frame.
  if (!std::exchange(isActiviteHostContainer, false)) return;
  const Engine::Transform& standIn = Require(DemoCharacter, "DemoCharacter");
  standIn.GetGameObject().SetActive(false);
  Require(HostContainer, "HostContainer")
      .Acitvite(standIn.LocalPosition(), Require(CharacterCamera, "CharacterCamera"));
}

}  // namespace CityLife
