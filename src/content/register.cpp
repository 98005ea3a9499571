/*
 * Makes the content types known to the engine under fixed names and hooks the content code into
 * the application's start. `RegisterSubsystem` is the way in: it registers the types at once,
 * while the three callbacks it adds wait for their stages.
 */
#include "content/register.h"

#include "content/boot/register.h"
#include "content/boot/start_failure.h"
#include "content/cipher/encrypt_settings.h"
#include "content/loadables/scene.h"
#include "content/packs/asset_pack_initializer.h"
#include "content/resources/register.h"
#include "content/runtime/updater.h"
#include "content/versions/player_settings.h"
#include "content/versions/startup.h"
#include "content/video/loading_video.h"
#include "engine/application/application.h"
#include "engine/reflect/type.h"

namespace Content {
namespace {

// A field's registered name is a string of its own, so renaming the C++ member does not change it,
// and changing the string does change what the engine knows the field by.
void RegisterSettings() {
  using Ostrel::AssetPackInfo;
  using Ostrel::AssetPacksPlayerSettings;
  using Ostrel::PlayerSettings;
  Engine::Register<PlayerSettings, Engine::Asset>("Ostrel.PlayerSettings")
      .Field("assets", &PlayerSettings::assets)
      .Field("manifests", &PlayerSettings::manifests);
  // It has no asset base because it is the element type of the `packs` list registered next.
  Engine::Register<AssetPackInfo>("Ostrel.AssetPackInfo")
      .Field("name", &AssetPackInfo::name)
      .Field("bundles", &AssetPackInfo::bundles);
  // This is the name of the type. The asset that `AssetPackInitializer` loads goes by
  // "AssetPacksPlayerSettings", without the prefix.
  Engine::Register<AssetPacksPlayerSettings, Engine::Asset>("Ostrel.AssetPacksPlayerSettings")
      .Field("packs", &AssetPacksPlayerSettings::packs);
  Engine::Register<EncryptSettings, Engine::Asset>("EncryptSettings")
      .Field("key", &EncryptSettings::key)
      .Field("salt", &EncryptSettings::salt)
      .Field("iv", &EncryptSettings::iv);
}

// `using enum` lets the tables name the values bare, which works as long as the two enums have no
// value name in common.
void RegisterRuntime() {
  using enum Ostrel::LoadableStatus;
  using enum Ostrel::LoadMode;
  Engine::Register<Ostrel::Updater, Engine::Behaviour>("Ostrel.Updater");
  Engine::Register<Ostrel::Startup, Engine::Behaviour>("Ostrel.Startup");
  Engine::Register<Ostrel::Scene>("Ostrel.Scene");
  // The table is kept by hand, so a new status needs its own entry to have a name here.
  Engine::RegisterEnum<Ostrel::LoadableStatus>("Ostrel.LoadableStatus", {{"Wait", Wait},
                                                                         {"Loading", Loading},
                                                                         {"DependentLoading", DependentLoading},
                                                                         {"SuccessToLoad", SuccessToLoad},
                                                                         {"FailedToLoad", FailedToLoad},
                                                                         {"Unloaded", Unloaded},
                                                                         {"CheckVersion", CheckVersion},
                                                                         {"Downloading", Downloading}});
  // The prefix is "App" although the type is in `Ostrel`; registered names need not follow the
  // namespaces.
  Engine::RegisterEnum<Ostrel::LoadMode>("App.LoadMode", {{"LoadByName", LoadByName},
                                                          {"LoadByNameWithoutExtension", LoadByNameWithoutExtension},
                                                          {"LoadByCustom", LoadByCustom}});
}

}  // namespace

void RegisterSubsystem() {
  RegisterSettings();
  RegisterRuntime();
  RegisterResources();
  RegisterBoot();
  Engine::Register<LoadingVideo, Engine::Behaviour>("LoadingVideo");
  Engine::Register<VideoPlayerInfo>("VideoPlayerInfo");

  using Engine::Application::Stage;
  Engine::Application::On(Stage::BeforeFirstScene).Add(&Ostrel::AssetPackInitializer::InitializeOnLoad);
  Engine::Application::On(Stage::FirstScene).Add(&App::StartFailure::LoadBootScene);
  // `AssetPackInitializer` adds its update callback at an earlier stage, so the updater has to
  // accept callbacks before this runs.
  Engine::Application::On(Stage::AfterFirstScene).Add(&Ostrel::Updater::InitializeOnLoad);
}

}  // namespace Content
