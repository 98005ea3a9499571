/*
 * Turns the arguments into launch options. The two default folders are filled in first; then CLI11
 * binds each option to a field and overwrites the ones that were given. The answer is the filled
 * options, or an exit status when parsing stops early.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>

namespace App {
namespace {

// In seconds. The range check takes in both ends, so a step of 60 passes and 60.5 is refused.
constexpr double kLongestStep = 60;

/// The build leaves the packed sample beside the program.
std::string PackedSample() { return std::filesystem::canonical("/proc/self/exe").parent_path() / "sample" / "app"; }

// An empty XDG_DATA_HOME counts as unset. With HOME=/home/me alone, the answer is
// /home/me/.local/share/marchland; without HOME either, the path is relative to the working
// directory.
std::string UserDataFolder() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home && *data_home) return std::string(data_home) + "/marchland";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/marchland";
}

}  // namespace

std::variant<Engine::LaunchOptions, int> ParseCommandLine(int argc, const char* const* argv) {
  Engine::LaunchOptions options;
  options.app_folder = PackedSample();
  options.data_folder = UserDataFolder();

  CLI::App cli("Marchland: updates a game's content, runs its Lua scripts, and draws what they order.", "marchland");
  cli.add_option("--app", options.app_folder, "The application folder that marchland-pack made (default: the sample)")
      ->check(CLI::ExistingDirectory.description(""))
      ->type_name("DIR");
  cli.add_option("--data", options.data_folder,
                 "Where downloads, logs and preferences go (default: ~/.local/share/marchland)")
      ->type_name("DIR");
  cli.add_flag("--headless", options.headless, "Draw off screen, with no display");
  cli.add_option("--frames", options.frames, "Quit after N frames, with status 1 if an error was logged")
      ->check(CLI::PositiveNumber.description(""))
      ->type_name("N");
  cli.add_option("--fixed-step", options.fixed_step, "Step every clock by this much each frame, and do not wait")
      ->check(CLI::Range(0.0, kLongestStep).description(""))
      ->type_name("SECONDS");
  cli.add_option("--seed", options.seed, "Seed the random source")->type_name("N");
  cli.add_option("--screenshot", options.screenshot, "Save the last frame")->type_name("PNG");
  cli.add_option("--script", options.script, "Boot as usual, but run this file in place of the entry module")
      ->check(CLI::ExistingFile.description(""))
      ->type_name("LUA");
  cli.set_version_flag("--version", Engine::Application::Version());
  cli.footer("The sample opens the view that SAMPLE_VIEW names: world, troops, effects, city or battle.");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 reports --help and --version by throwing as well, so they also end here: `exit` prints
    // their text and returns 0, and returns another number for a real error.
    return cli.exit(error);
  }
  return options;
}

}  // namespace App
