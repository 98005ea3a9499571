// The effect toolkit that scripts call: flights and tweens, camera rigs, materials, models, timelines and queries.
// Nearly all of it is for Lua alone, so each group of operations is private to the file that describes it.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/object.h"

namespace Engine {
class LuaValue;
class Transform;
}  // namespace Engine

namespace Presentation {

class LuaHelper {
 public:
  static void Describe(Engine::Type<LuaHelper>& type);

  /// `height` above the straight line at its middle. Outside 0 to 1 it stays at an end, and only the arc goes on.
  static Engine::Vector3 Parabola(Engine::Vector3 start, Engine::Vector3 end, float height, float t);
  /// Its control point lies halfway, `height` above the start.
  static Engine::Vector3 Bezier(Engine::Vector3 start, Engine::Vector3 end, float height, float t);

  /// Depth first; at each level a name or a path is tried before the children are entered.
  static Engine::Ref<Engine::Transform> FindChild(const Engine::Transform& transform, const std::string& childName);

 private:
  static void DescribeFlights(Engine::Type<LuaHelper>& type);
  static void DescribeCameras(Engine::Type<LuaHelper>& type);
  static void DescribeModels(Engine::Type<LuaHelper>& type);
};

/// Of a scene object or a transform; false for anything else.
Engine::Ref<Engine::Transform> TransformOf(Engine::Ref<Engine::Object> object);
/// The same for an argument that may be anything at all.
Engine::Ref<Engine::Transform> TransformIn(const Engine::LuaValue& value);

}  // namespace Presentation
