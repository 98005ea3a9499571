#include "engine/application/register.h"

#include "engine/application/application.h"
#include "engine/application/preferences.h"
#include "engine/application/settings.h"
#include "engine/assets/template.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/device/device.h"
#include "engine/reflect/type.h"
#include "engine/scene/frame.h"
#include "engine/scene/layers.h"

namespace Engine {
namespace {

/// Loading it names the layers.
class LayerSettings : public Asset {
 public:
  static void Describe(Type<LayerSettings>& type) { type.Field("names", &LayerSettings::m_names); }

  void OnLoaded() override {
    for (const auto& [name, layer] : m_names) Layers::Define(name, layer);
  }

 private:
  OrderedMap<std::string, int> m_names;
};

/// How a script puts a text on the clipboard.
struct TextEditor : Shared {
  static void Describe(Type<TextEditor>& type) {
    type.Property("text", &TextEditor::text).Method("Copy", &TextEditor::Copy);
  }

  void Copy() const { Device::Current().SetClipboard(text); }

  std::string text;
};

void RegisterAssets() {
  Register<Asset>("Engine.Asset");
  Register<TextAsset, Asset>("Engine.TextAsset");
  Register<Template, Asset>("Engine.Template");
  Register<SceneAsset, Asset>("Engine.SceneAsset");
  Register<LayerSettings, Asset>("Engine.Layers");

  struct SettingsClass {};
  Register<SettingsClass>("Engine.Settings").Static("Load", [](std::string_view name, const TypeInfo* type) {
    return Settings::Load(name, type ? *type : TypeOf<Asset>());
  });
}

void RegisterTime() {
  RegisterEnum<Clock>("Engine.Clock", {{"Scaled", Clock::Scaled}, {"Unscaled", Clock::Unscaled}});
  struct TimeClass {};
  Register<TimeClass>("Engine.Time")
      .StaticProperty("time", Pick<>(&Time::Now))
      .StaticProperty("unscaledTime", &Time::UnscaledNow)
      .StaticProperty("timeSinceLevelLoad", &Time::SinceSceneLoad)
      .StaticProperty("realtimeSinceStartup", &Time::Real)
      .StaticProperty("deltaTime", Pick<>(&Time::Delta))
      .StaticProperty("unscaledDeltaTime", &Time::UnscaledDelta)
      .StaticProperty("fixedTime", &Time::FixedNow)
      .StaticProperty("fixedDeltaTime", &Time::FixedDelta, &Time::SetFixedDelta)
      .StaticProperty("frameCount", &Time::FrameCount)
      .StaticProperty("timeScale", &Time::Scale, &Time::SetScale);
}

void RegisterLog() {
  RegisterEnum<LogType>("Engine.LogType", {{"Error", LogType::Error},
                                           {"Assert", LogType::Assert},
                                           {"Warning", LogType::Warning},
                                           {"Log", LogType::Log},
                                           {"Exception", LogType::Exception}});
  struct LogClass {};
  Register<LogClass>("Engine.Log")
      .Static("Info", [](std::string_view message) { Log::Write(LogType::Log, message); })
      .Static("Warning", [](std::string_view message) { Log::Write(LogType::Warning, message); })
      .Static("Error", [](std::string_view message) { Log::Write(LogType::Error, message); })
      .Static("AddListener", &Log::AddListener)
      .Static("RemoveListener", &Log::RemoveListener)
      .StaticProperty("filter", &Log::Filter, &Log::SetFilter)
      .StaticProperty("enabled", &Log::IsEnabled, &Log::SetEnabled)
      .StaticProperty("errorCount", &Log::ErrorCount);
}

void RegisterPreferences() {
  struct PreferencesClass {};
  Register<PreferencesClass>("Engine.Preferences")
      .Static("HasKey", &Preferences::HasKey)
      .Static("GetInt", &Preferences::GetInt, {0})
      .Static("GetFloat", &Preferences::GetFloat, {0})
      .Static("GetString", &Preferences::GetString, {""})
      .Static("SetInt", &Preferences::SetInt)
      .Static("SetFloat", &Preferences::SetFloat)
      .Static("SetString", &Preferences::SetString)
      .Static("DeleteKey", &Preferences::DeleteKey)
      .Static("DeleteAll", &Preferences::DeleteAll)
      .Static("Save", &Preferences::Save);
  Frame::On(Frame::Phase::End).Add(&Preferences::Save);
}

}  // namespace

void RegisterApplication() {
  RegisterAssets();
  RegisterTime();
  RegisterLog();
  RegisterPreferences();
  Register<TextEditor>("Engine.TextEditor");

  struct RandomClass {};
  Register<RandomClass>("Engine.Random")
      .Static("Seed", &Random::Seed)
      .Static("Range", Pick<float, float>(&Random::Range))
      .Static("Range", Pick<int, int>(&Random::Range))
      .StaticProperty("value", &Random::Value);

  struct ApplicationClass {};
  Register<ApplicationClass>("Engine.Application")
      .Static("Quit", &Application::Quit, {0})
      .StaticProperty("targetFrameRate", &Application::TargetFrameRate, &Application::SetTargetFrameRate)
      .StaticProperty("version", &Application::Version)
      .StaticProperty("isPlaying", [] { return !Application::IsQuitting(); })
      .StaticProperty("dataPath", &Application::DataPath)
      .StaticProperty("contentPath", &Application::ContentPath)
      .StaticProperty("persistentDataPath", &Application::PersistentDataPath)
      .StaticProperty("temporaryCachePath", &Application::TemporaryCachePath);
}

}  // namespace Engine
