/*
 * Gives scripts and content the application's side of the engine: assets, time, log, preferences,
 * random numbers, the clipboard and the run itself. RegisterApplication calls the helpers in turn.
 * Groups of plain functions have no C++ class to register, so an empty local struct stands in as
 * the type that carries their static members. Besides registering, the code hooks the saving of
 * preferences to the end of the frame.
 */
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
  // The map is private, and the content's "names" field is the way it gets filled before OnLoaded
  // runs.
  static void Describe(Type<LayerSettings>& type) { type.Field("names", &LayerSettings::m_names); }

  void OnLoaded() override {
    // Follows the order of the map, one Define for each pair of name and layer number.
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

  // Copies the text as it is at the time of the call; setting the property alone leaves the
  // clipboard as it was.
  void Copy() const { Device::Current().SetClipboard(text); }

  std::string text;
};

void RegisterAssets() {
  Register<Asset>("Engine.Asset");
  Register<TextAsset, Asset>("Engine.TextAsset");
  Register<Template, Asset>("Engine.Template");
  Register<SceneAsset, Asset>("Engine.SceneAsset");
  // Content knows this type as "Engine.Layers", not by its C++ name.
  Register<LayerSettings, Asset>("Engine.Layers");

  // Never instantiated: it only gives the static Load a type to hang on.
  struct SettingsClass {};
  Register<SettingsClass>("Engine.Settings").Static("Load", [](std::string_view name, const TypeInfo* type) {
    // Without a type, the settings are loaded as a plain Asset. TypeOf needs that type, which is
    // registered at the top of this function.
    return Settings::Load(name, type ? *type : TypeOf<Asset>());
  });
}

void RegisterTime() {
  RegisterEnum<Clock>("Engine.Clock", {{"Scaled", Clock::Scaled}, {"Unscaled", Clock::Unscaled}});
  struct TimeClass {};
  // Each Doc describes the entry just before it, so a new property has to go after the Doc of the
  // one above it. Pick<> chooses the overload without parameters, since the address of an
  // overloaded function is ambiguous by itself. Only fixedDeltaTime and timeScale are given a
  // setter; the other clocks can only be read.
  Register<TimeClass>("Engine.Time")
      .Summary("The clocks, in seconds.")
      .StaticProperty("time", Pick<>(&Time::Now))
      .Doc("Scaled time at the start of this frame.")
      .StaticProperty("unscaledTime", &Time::UnscaledNow)
      .Doc("The same, which `timeScale` does not slow.")
      .StaticProperty("timeSinceLevelLoad", &Time::SinceSceneLoad)
      .Doc("Scaled time since the last scene load that replaced the others.")
      .StaticProperty("realtimeSinceStartup", &Time::Real)
      .Doc("Real time since start-up, read live: it moves within a frame.")
      .StaticProperty("deltaTime", Pick<>(&Time::Delta))
      .Doc(
          "The scaled length of this frame, a third of a second at most (in a fixed step, the step's): move by "
          "`speed * deltaTime`.")
      .StaticProperty("unscaledDeltaTime", &Time::UnscaledDelta)
      .Doc("The same, which `timeScale` does not slow.")
      .StaticProperty("fixedTime", &Time::FixedNow)
      .Doc("Scaled time of the last fixed step.")
      .StaticProperty("fixedDeltaTime", &Time::FixedDelta, &Time::SetFixedDelta)
      .Doc("The length of a fixed step, in which physics moves.")
      .StaticProperty("frameCount", &Time::FrameCount)
      .Doc("1 in the first frame.")
      .StaticProperty("timeScale", &Time::Scale, &Time::SetScale)
      .Doc("How fast scaled time runs: 0 stops it, 1 is real time; held between 0 and 100.");
}

void RegisterLog() {
  // All five kinds are named, although the functions below write only three of them: a filter or a
  // listener may have to name the others as well.
  RegisterEnum<LogType>("Engine.LogType", {{"Error", LogType::Error},
                                           {"Assert", LogType::Assert},
                                           {"Warning", LogType::Warning},
                                           {"Log", LogType::Log},
                                           {"Exception", LogType::Exception}});
  struct LogClass {};
  // Log::Write takes the kind as an argument; each lambda fixes one, so that scripts pass only the
  // message. "Info" writes the kind that is called Log in the enum.
  Register<LogClass>("Engine.Log")
      .Static("Info", [](std::string_view message) { Log::Write(LogType::Log, message); })
      .Doc("Writes a line to the client log.", {"message"})
      .Static("Warning", [](std::string_view message) { Log::Write(LogType::Warning, message); })
      .Doc("Writes a warning to the client log.", {"message"})
      .Static("Error", [](std::string_view message) { Log::Write(LogType::Error, message); })
      .Doc("Writes an error to the client log.", {"message"})
      .Static("AddListener", &Log::AddListener)
      .Static("RemoveListener", &Log::RemoveListener)
      .StaticProperty("filter", &Log::Filter, &Log::SetFilter)
      .StaticProperty("enabled", &Log::IsEnabled, &Log::SetEnabled)
      .StaticProperty("errorCount", &Log::ErrorCount);
}

void RegisterPreferences() {
  struct PreferencesClass {};
  // The values in braces repeat the default fallbacks of the header, because a pointer to a
  // function does not carry its default arguments. A default changed in preferences.h has to be
  // changed here too.
  Register<PreferencesClass>("Engine.Preferences")
      .Summary("Values kept on the device from run to run, in preferences.json of the writable data folder.")
      .Static("HasKey", &Preferences::HasKey)
      .Doc("Whether the key holds a value.", {"key"})
      .Static("GetInt", &Preferences::GetInt, {0})
      .Doc("The integer that the key holds, or `fallback` when it holds none or another kind of value.",
           {"key", "fallback"})
      .Static("GetFloat", &Preferences::GetFloat, {0})
      .Doc("The number that `SetFloat` stored, or `fallback`.", {"key", "fallback"})
      .Static("GetString", &Preferences::GetString, {""})
      .Doc("The text that the key holds, or `fallback`.", {"key", "fallback"})
      .Static("SetInt", &Preferences::SetInt)
      .Doc("Replaces whatever the key held.", {"key", "value"})
      .Static("SetFloat", &Preferences::SetFloat)
      .Doc("Replaces whatever the key held; an error for an infinite number or NaN.", {"key", "value"})
      .Static("SetString", &Preferences::SetString)
      .Doc("Replaces whatever the key held.", {"key", "value"})
      .Static("DeleteKey", &Preferences::DeleteKey)
      .Doc("Forgets the key.", {"key"})
      .Static("DeleteAll", &Preferences::DeleteAll)
      .Doc("Forgets every key.")
      .Static("Save", &Preferences::Save)
      .Doc("Writes the file now, if anything changed; the client does so at the end of every frame anyway.");
  // This is what saves the preferences in every frame. It costs little, as Save returns at once
  // when nothing was set or deleted since the last time.
  Frame::On(Frame::Phase::End).Add(&Preferences::Save);
}

}  // namespace

// RegisterAssets comes first, which puts Asset ahead of the types in this file that derive from
// it.
void RegisterApplication() {
  RegisterAssets();
  RegisterTime();
  RegisterLog();
  RegisterPreferences();
  Register<TextEditor>("Engine.TextEditor");

  struct RandomClass {};
  // Range is registered twice under one name, and the two differ at the upper end: with the
  // numbers 1 and 4, the float form may give 4.0, while the integer form gives 1, 2 or 3.
  Register<RandomClass>("Engine.Random")
      .Static("Seed", &Random::Seed)
      .Doc("Makes the sequence the same from run to run; until then it differs.", {"seed"})
      .Static("Range", Pick<float, float>(&Random::Range))
      .Doc("A number between the two ends, both included.", {"a", "b"})
      .Static("Range", Pick<int, int>(&Random::Range))
      .Doc("An integer from `from` toward `to`, which is excluded.", {"from", "to"})
      .StaticProperty("value", &Random::Value)
      .Doc("A number from 0 to 1, both included.");

  struct ApplicationClass {};
  // The folders and the version have getters alone, so a script cannot move them. isPlaying turns
  // IsQuitting around: it stays true after a call to Quit, through the rest of that frame, and
  // becomes false when Shutdown begins. The 0 for Quit repeats the default status of the header,
  // which is lost when the function's address is taken.
  Register<ApplicationClass>("Engine.Application")
      .Summary("The run as a whole: its end, its pace and its folders.")
      .Static("Quit", &Application::Quit, {0})
      .Doc("Ends the run after this frame, with that exit status.", {"status"})
      .StaticProperty("targetFrameRate", &Application::TargetFrameRate, &Application::SetTargetFrameRate)
      .StaticProperty("version", &Application::Version)
      .StaticProperty("isPlaying", [] { return !Application::IsQuitting(); })
      .StaticProperty("dataPath", &Application::DataPath)
      .StaticProperty("contentPath", &Application::ContentPath)
      .StaticProperty("persistentDataPath", &Application::PersistentDataPath)
      .StaticProperty("temporaryCachePath", &Application::TemporaryCachePath);
}

}  // namespace Engine
