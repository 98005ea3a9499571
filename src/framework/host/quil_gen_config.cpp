#include "framework/host/quil_gen_config.h"

#include "engine/reflect/type.h"
#include "engine/scene/game_object.h"
#include "engine/toolkit/widget.h"

namespace Framework {
namespace {

// By name, because some belong to later subsystems.
constexpr std::array kCalledFromLua = {"Vector2",        "Vector3",
                                       "Vector4",        "Quaternion",
                                       "Color",          "Ray",
                                       "Bounds",         "Keyframe",
                                       "Object",         "GameObject",
                                       "Component",      "Behaviour",
                                       "Transform",      "Time",
                                       "Settings",       "TextAsset",
                                       "AnimationCurve", "AnimationClip",
                                       "ParticleSystem", "SkinnedMeshRenderer",
                                       "Renderer",       "Light",
                                       "Mathf",          "Log",
                                       "Rigidbody",      "AttributionSdk",
                                       "AnalyticsSdk",   "LogManager",
                                       "LoadingVideo",   "AppConfig",
                                       "RenderImage",    "RenderImageMgr",
                                       "DrawMask",       "CameraBrain",
                                       "CameraBlend"};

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
    for (const char* name : kCalledFromLua) {
      if (const Engine::TypeInfo* type = Engine::TypeInfo::Find(name)) found.push_back(type);
    }
    return found;
  }();
  return types;
}

QuilGenConfig::TypeList& QuilGenConfig::HostCallLua() {
  using Text = std::string;
  using Object = Engine::Ref<Engine::GameObject>;
  using Widget = std::shared_ptr<Engine::Toolkit::Widget>;
  static TypeList types =
      CallbackTypes<void(), double(double, double), void(Text), void(double), void(Text, Object),
                    void(int, int, Text, Object), void(Text, Text, Engine::LogType), void(int, Widget), Text(int)>();
  return types;
}

}  // namespace Framework
