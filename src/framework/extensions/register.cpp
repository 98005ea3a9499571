/*
 * Registers the extension classes with the engine's reflection under bare names, without their
 * namespace. `ObjectCommon`, the two vector classes and `ColorX` also declare a `Describe` that
 * lists what can be called.
 */
#include "framework/extensions/register.h"

#include "engine/reflect/type.h"
#include "framework/extensions/object_common.h"
#include "framework/extensions/object_extensions.h"
#include "framework/extensions/value_extensions.h"

namespace Framework {

void RegisterExtensions() {
  Engine::Register<ObjectCommon>("ObjectCommon");
  Engine::Register<TransformX>("TransformX");
  Engine::Register<GameObjectX>("GameObjectX");
  Engine::Register<EngineObjectExtension>("EngineObjectExtension");
  Engine::Register<Vector2X>("Vector2X");
  Engine::Register<Vector3X>("Vector3X");
  Engine::Register<ColorX>("ColorX");
}

}  // namespace Framework
