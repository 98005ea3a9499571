#include "framework/host/quil_gen_config.h"

#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "engine/scene/game_object.h"
#include "engine/toolkit/widget.h"

namespace Framework {
namespace {

// By name, because some belong to later subsystems.
constexpr std::string_view kCalledFromLua =
    "Vector2 Vector3 Vector4 Quaternion Color Ray Ray2D Bounds Keyframe Object GameObject Component Behaviour "
    "Transform Time Settings TextAsset AnimationCurve AnimationClip ParticleSystem SkinnedMeshRenderer Renderer Light "
    "Mathf Log RenderImage RenderImageMgr AttributionService AnalyticsParameter AnalyticsService LogManager TextEditor "
    "DrawMask LoadingVideo AppConfig CameraBrain CameraBlend Rigidbody";

template <class... Signatures>
QuilGenConfig::TypeList CallbackTypes() {
  return {&Engine::TypeOf<Engine::Callback<Signatures>>()...};
}

}  // namespace

void QuilGenConfig::Describe(Engine::Type<QuilGenConfig>& type) {
  type.StaticProperty("LuaCallHost", &LuaCallHost, [](TypeList list) { LuaCallHost() = std::move(list); })
      .StaticProperty("HostCallLua", &HostCallLua, [](TypeList list) { HostCallLua() = std::move(list); });
}

QuilGenConfig::TypeList& QuilGenConfig::LuaCallHost() {
  static TypeList types = [] {
    TypeList found{&Engine::TypeOf<std::vector<int>>(), &Engine::TypeOf<Engine::Callback<void(std::string)>>()};
    for (const std::string_view name : Engine::Split(kCalledFromLua, ' ')) {
      found.push_back(&Engine::Require(Engine::TypeInfo::Find(name), name));
    }
    return found;
  }();
  return types;
}

QuilGenConfig::TypeList& QuilGenConfig::HostCallLua() {
  using Text = std::string;
  using Object = Engine::Ref<Engine::GameObject>;
  using Widget = std::shared_ptr<Engine::Toolkit::Widget>;
  // The engine's no-argument event callback is `void()` here too. A Lua function cannot stand for a routine in this
  // client, and the toolkit has no tree widget, so neither of those has an entry.
  static TypeList types =
      CallbackTypes<void(), double(double, double), void(Text), void(double), void(Text, Object),
                    void(int, int, Text, Object), void(Text, Text, Engine::LogType), void(int, Widget), Text(int)>();
  return types;
}

}  // namespace Framework
