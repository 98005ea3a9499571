/*
 * Registers the tool's three settings, open to Lua, and `SetRunNode`, whose body is empty, so that
 * a call to it is accepted without effect.
 */
#include "citylife/bridges/story_debugger.h"

#include "engine/reflect/type.h"

namespace CityLife {

void StoryDebugger::Describe(Engine::Type<StoryDebugger>& type) {
  type.Field("targetTypeName", &StoryDebugger::targetTypeName, Engine::kVisibleToLua)
      .Field("storyAssetPath", &StoryDebugger::storyAssetPath, Engine::kVisibleToLua)
      .Field("storyAsset", &StoryDebugger::storyAsset, Engine::kVisibleToLua)
      .Method("SetRunNode", &StoryDebugger::SetRunNode);
}

}  // namespace CityLife
