// The process: its options, its folders, and its run from the first scene to the last frame.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/event.h"

namespace Engine {

/// What the command line says.
struct LaunchOptions {
  std::string app_folder;
  std::string data_folder;
  bool headless = false;
  std::optional<int> frames;
  std::optional<double> fixed_step;
  std::optional<uint64_t> seed;
  std::string screenshot;  // Empty for none.
  std::string script;      // Empty for the entry module.
};

namespace Application {

/// Takes the folders, the clock, the seed and the layer names from the options. Call it before anything else here.
void Configure(LaunchOptions options);
const LaunchOptions& Options();

/// None of the four ends in "/". The installed application, read-only: it holds "Settings" and the content folder.
const std::string& DataPath();
/// The package's read-only content: "Content" in `DataPath`.
const std::string& ContentPath();
/// Writable, and kept from run to run.
const std::string& PersistentDataPath();
/// Writable scratch space.
const std::string& TemporaryCachePath();

/// The client's own version, from the build.
std::string Version();

/// 0 or less sets no limit. A stepped clock is never paced.
int TargetFrameRate();
void SetTargetFrameRate(int frames_per_second);
/// Whether the run waited for this frame's turn at the target frame rate, the frame before having ended early.
bool WaitedForFrame();

/// How much room background loading may claim beside the frames. Content loads within the content driver's own time
/// budget on the main thread, so nothing reads this yet: it is kept for a loader that gets a thread of its own.
enum class ThreadPriority { Low, BelowNormal, Normal, High };
ThreadPriority BackgroundLoadingPriority();
void SetBackgroundLoadingPriority(ThreadPriority priority);

/// Ends the run after this frame.
void Quit(int status = 0);
/// What the last `Quit` asked for; none before one.
std::optional<int> QuitStatus();
/// True from the end of the last frame on, while objects are told to quit and are destroyed.
bool IsQuitting();

/// In the order in which they come.
enum class Stage {
  Open,  // The window and devices. A failure here ends the run with its message.
  BeforeFirstScene,
  FirstScene,
  AfterFirstScene,  // Its components exist, and have not had a frame.
  // Then the frames.
  LastFrameDrawn,
  // Then `OnApplicationQuit`, and every object is destroyed.
  Stop,   // Stop threads, and drop what statics hold.
  Close,  // The window and devices.
};

Event<void()>& On(Stage stage);

/// The stages before the first frame.
void Start();
/// Everything after the last frame. Later calls do nothing.
void Shutdown();
/// Starts, runs frames until `Quit` or the frame limit, and shuts down. Answers the exit status.
int Run();

}  // namespace Application
}  // namespace Engine
