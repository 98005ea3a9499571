/*
 * Runs the process from its options to its exit status. Configure must come first, since the
 * folders, the clock and the settings depend on it; Run then calls Start, draws frames until a
 * quit or the frame limit, and calls Shutdown. Other parts hook into the run through the events
 * that On returns, and all of it shares one State.
 */
#include "engine/application/application.h"

#include <array>
#include <filesystem>

#include "engine/application/frame_pacer.h"
#include "engine/application/preferences.h"
#include "engine/application/settings.h"
#include "engine/base/lasting.h"
#include "engine/base/random.h"
#include "engine/scene/frame.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"

namespace Engine::Application {
namespace {

struct State {
  LaunchOptions options;
  std::string content_path;
  std::string cache_path;
  // One event for each stage, indexed by its value. Close must stay the last enumerator, or At
  // would be out of range for those after it.
  std::array<Event<void()>, static_cast<size_t>(Stage::Close) + 1> stages;
  int target_frame_rate = -1;
  ThreadPriority loading_priority = ThreadPriority::Normal;
  std::optional<int> quit_status;
  bool quitting = false;
  bool waited_for_frame = false;
};

State& Self() { return Lasting<State>(); }

std::string Absolute(const std::string& folder) {
  std::string path = std::filesystem::absolute(folder).lexically_normal().string();
  // Normalizing keeps a trailing slash: "app/../game/" under "/tmp" becomes "/tmp/game/", and then
  // "/tmp/game". The root "/" is left whole.
  if (path.size() > 1 && path.ends_with('/')) path.pop_back();
  return path;
}

}  // namespace

void Configure(LaunchOptions options) {
  options.app_folder = Absolute(options.app_folder);
  options.data_folder = Absolute(options.data_folder);
  Self().content_path = options.app_folder + "/Content";
  Self().cache_path = options.data_folder + "/Cache";
  std::filesystem::create_directories(Self().cache_path);
  if (options.fixed_step) Time::UseFixedStep(*options.fixed_step);
  if (options.seed) Random::Seed(*options.seed);
  Self().options = std::move(options);
  // DataPath reads the stored options, so this has to follow the line that stores them.
  Settings::Open(DataPath());
}

const LaunchOptions& Options() { return Self().options; }
const std::string& DataPath() { return Options().app_folder; }
const std::string& ContentPath() { return Self().content_path; }
const std::string& PersistentDataPath() { return Options().data_folder; }
const std::string& TemporaryCachePath() { return Self().cache_path; }
std::string Version() { return MARCHLAND_VERSION; }
int TargetFrameRate() { return Self().target_frame_rate; }
void SetTargetFrameRate(int frames_per_second) { Self().target_frame_rate = frames_per_second; }
bool WaitedForFrame() { return Self().waited_for_frame; }
ThreadPriority BackgroundLoadingPriority() { return Self().loading_priority; }
void SetBackgroundLoadingPriority(ThreadPriority priority) { Self().loading_priority = priority; }
// Only notes the status. Run looks at it between frames, so the current frame is finished, and a
// later call replaces the status of an earlier one.
void Quit(int status) { Self().quit_status = status; }
std::optional<int> QuitStatus() { return Self().quit_status; }
bool IsQuitting() { return Self().quitting; }
Event<void()>& On(Stage stage) { return Self().stages.at(static_cast<size_t>(stage)); }

void Start() {
  // Fired without a guard, so that a failure leaves Start and makes Run give up. A failure in the
  // stages below does not.
  On(Stage::Open)();
  for (const Stage stage : {Stage::BeforeFirstScene, Stage::FirstScene, Stage::AfterFirstScene})
    On(stage).FireGuarded();
}

void Shutdown() {
  if (std::exchange(Self().quitting, true)) return;
  Frame::SendQuit();
  Scenes::DestroyEverything();
  On(Stage::Stop).FireGuarded();
  Lifecycle::FreeDestroyed();
  // Comes after the quit messages and the Stop stage, so that preferences changed there are still
  // written. The guard lets Close run even if the write fails.
  Guarded(Preferences::Save);
  On(Stage::Close).FireGuarded();
}

int Run() {
  if (!Guarded(Start)) {
    // What had been opened before the failure is still closed in the usual order.
    Shutdown();
    return 1;
  }
  FramePacer pacer(FramePacer::Clock::now());
  const std::optional<int> frames = Options().frames;
  while (!QuitStatus() && (!frames || Time::FrameCount() < *frames)) {
    Frame::Run();
    // With a stepped clock the pacer is not even asked, and the flag is false.
    Self().waited_for_frame = !Time::IsStepped() && pacer.Wait(TargetFrameRate());
  }
  On(Stage::LastFrameDrawn).FireGuarded();
  Shutdown();
  const int status = QuitStatus().value_or(0);
  // A run with a frame limit fails if it logged errors: 3 errors and no status of its own give 1.
  // A status other than 0 passed to Quit is kept.
  return status == 0 && frames && Log::ErrorCount() > 0 ? 1 : status;
}

}  // namespace Engine::Application
