// What the player and the log are told when the boot cannot reach the game: no boot scene, or a start scene that does
// not load or does not start the Lua host.
#pragma once

#include <string>

#include "engine/base/callback.h"

namespace Ostrel {
class Scene;
}

namespace App::StartFailure {

/// Filled by the owner of the client log file, which otherwise opens only in the start scene: a start that fails
/// before that still leaves its file.
inline Engine::Callback<void()> openLog;
/// Filled by the Lua host: whether the start scene has started it. Unset, a start scene is not asked.
inline Engine::Callback<bool()> hostStarted;

/// Where the player is told.
enum class Shown {
  InTheDialog,  // when its template loads and has its parts; else in plain text
  InPlainText,  // for a failure of the dialog itself
};

/// Logs `problem` and `remedy` as an error, to the standard error stream and the client log file, and shows `problem`
/// to the player: in the boot dialog, whose button quits with status 1, or in plain text on the screen. Only the first
/// failure is shown; later ones are logged.
void Report(const std::string& problem, const std::string& remedy, Shown where = Shown::InTheDialog);

/// Loads the boot scene of the application's built-in content, or reports what is missing.
void LoadBootScene();

/// The update screen's last step: reports a start scene that failed to load, or that loaded and did not start the Lua
/// host, naming the scene that was asked for. Answers whether the game has started.
bool CheckStartScene(const Ostrel::Scene& loaded);

}  // namespace App::StartFailure
