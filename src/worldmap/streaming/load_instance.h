// Instance loads that are always answered. The resource manager itself never calls back on a failure.
#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/scene/game_object.h"

namespace WorldMap {

/// Calls `answer` once: with the instance, or with none when the template is not listed or fails to load. An instance
/// whose `answer` has lost its owner is given back.
void LoadInstanceOrNone(const std::string& path, Engine::Callback<void(Engine::Ref<Engine::GameObject>)> answer);

}  // namespace WorldMap
