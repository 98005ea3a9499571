// The plain shapes that need no model file.
#pragma once

#include <memory>

#include "engine/base/ref.h"

namespace Engine {

class GameObject;
class Mesh;

/// Centred on the origin and one unit across. Capsule and cylinder are 2 high, the plane is 10 x 10 and faces up, and
/// the quad is upright and faces -z.
enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

/// A new mesh with normals and uvs.
std::shared_ptr<Mesh> PrimitiveMesh(PrimitiveType type);

/// An object named after the shape, which draws it with the default material. It has no collider.
Ref<GameObject> CreatePrimitive(PrimitiveType type);

}  // namespace Engine
