#include "framework/diagnostics/gm_gestures.h"

#include "content/boot/app_config.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/lua/lua_env.h"
#include "engine/reflect/type.h"
#include "engine/render/screen.h"
#include "framework/host/globals.h"

namespace Framework {

using Engine::Input;

void GMGestures::Describe(Engine::Type<GMGestures>& type) {
  type.Field("numOfCircleToShow", &GMGestures::numOfCircleToShow, Engine::kVisibleToLua);
}

void GMGestures::ShowGMPanel() {
  const auto lua = Globals::GetLuaEnv();
  if (lua) Engine::Guarded([&] { lua->DoString("require('UI.Utils.FuncUtils').ShowGMMainPanel()", "chunk"); });
}

void GMGestures::Start() { SetEnabled(App::AppConfig::Get().development); }

void GMGestures::Update() {
  const Engine::Platform platform = Engine::Device::Current().GetPlatform();
  platform == Engine::Platform::Android || platform == Engine::Platform::IOS ? FollowFinger() : FollowMouse();
  if (m_gesture.CloseLoop(Engine::Screen::Width(), Engine::Screen::Height()) &&
      m_gesture.Count() >= numOfCircleToShow) {
    ShowGMPanel();
  }
}

void GMGestures::FollowFinger() {
  if (Input::TouchCount() != 1) return m_gesture.Reset();
  const Engine::Touch touch = Input::GetTouch(0);
  if (touch.IsOver()) m_gesture.EndStroke();
  if (touch.phase == Engine::TouchPhase::Moved) m_gesture.AddPoint(touch.position);
}

void GMGestures::FollowMouse() {
  if (Input::GetMouseButtonUp(0)) return m_gesture.Reset();
  if (Input::GetMouseButton(0)) m_gesture.AddPoint(Input::MousePosition());
}

}  // namespace Framework
