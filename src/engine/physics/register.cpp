/*
 * Makes the physics classes and enumerations known by name to the reflection layer, then ties the
 * physics world to the frame's fixed step. A single function does both, in that order, and
 * simulates nothing itself. The callback it leaves behind is what advances the world from then on.
 */
#include "engine/physics/register.h"

#include "engine/physics/bullet/world.h"
#include "engine/physics/character_body.h"
#include "engine/physics/nav_mesh.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type.h"
#include "engine/scene/frame.h"

namespace Engine {

void RegisterPhysics() {
  Register<Physics>("Engine.Physics");
  Register<RaycastHit>("Engine.RaycastHit");
  // Collider comes ahead of the four shapes that name it as their base.
  Register<Collider, Behaviour>("Engine.Collider");
  Register<BoxCollider, Collider>("Engine.BoxCollider");
  Register<SphereCollider, Collider>("Engine.SphereCollider");
  Register<CapsuleCollider, Collider>("Engine.CapsuleCollider");
  Register<MeshCollider, Collider>("Engine.MeshCollider");
  Register<Rigidbody, Behaviour>("Engine.Rigidbody");
  Register<CharacterBody, Behaviour>("Engine.CharacterBody");
  Register<NavMesh>("Engine.NavMesh");
  Register<NavMeshSurface, Behaviour>("Engine.NavMeshSurface");

  // The enumerator carries the number, and the numbers do not follow the order of the list:
  // Acceleration is 5, Impulse is 1.
  RegisterEnum<ForceMode>("Engine.ForceMode", {{"Force", ForceMode::Force},
                                               {"Acceleration", ForceMode::Acceleration},
                                               {"Impulse", ForceMode::Impulse},
                                               {"VelocityChange", ForceMode::VelocityChange}});
  using enum RigidbodyConstraints;
  // The last three names are unions of the bits above them: FreezePosition is 2 + 4 + 8 = 14,
  // FreezeRotation is 16 + 32 + 64 = 112, and FreezeAll is 14 + 112 = 126.
  RegisterEnum<RigidbodyConstraints>("Engine.RigidbodyConstraints", {{"None", None},
                                                                     {"FreezePositionX", FreezePositionX},
                                                                     {"FreezePositionY", FreezePositionY},
                                                                     {"FreezePositionZ", FreezePositionZ},
                                                                     {"FreezeRotationX", FreezeRotationX},
                                                                     {"FreezeRotationY", FreezeRotationY},
                                                                     {"FreezeRotationZ", FreezeRotationZ},
                                                                     {"FreezePosition", FreezePosition},
                                                                     {"FreezeRotation", FreezeRotation},
                                                                     {"FreezeAll", FreezeAll}});

  // The world and the step length are both looked up when the callback runs, so a changed fixed
  // delta counts from the next step.
  Frame::On(Frame::Phase::FixedStep).Add([] { PhysicsWorld::Get().Step(Time::FixedDelta()); });
}

}  // namespace Engine
