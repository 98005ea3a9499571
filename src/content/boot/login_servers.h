// The one piece of game data that the boot hands over: the login servers of the version document.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace App {

/// Null until the version document has been read, and so always in development mode. Scripts know it as
/// `ClientUtils.loginIP`.
inline std::shared_ptr<std::vector<std::string>> loginIP;

}  // namespace App
