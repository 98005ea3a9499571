// The shapes that casts hit, bodies rest on and triggers watch. Their fields may be written at any time.
#pragma once

#include <memory>

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class ColliderProxy;
class Mesh;
class Rigidbody;

/// A collider's shape about its centre, with its object's scale applied.
struct ColliderShape {
  enum class Kind { None, Box, Sphere, Capsule, Mesh };

  Kind kind = Kind::None;
  Vector3 halfSize;  // The radius is its x; for a mesh it is the scale.
  const Mesh* mesh = nullptr;
  uint64_t meshStamp = 0;  // Differs for another mesh, and after a change.

  friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

/// Takes part while it is active and enabled, and its pose and size are finite.
class Collider : public Behaviour {
 public:
  static void Describe(Type<Collider>& type);

  ~Collider() override;

  /// The body on its object or the nearest one above; none for scenery.
  Ref<Rigidbody> AttachedRigidbody() const;
  Vector3 WorldCenter() const { return GetTransform().TransformPoint(center); }
  virtual ColliderShape ScaledShape() const = 0;

  void OnEnable() override;
  void OnDisable() override;

  /// For the rest of this folder.
  ColliderProxy& Proxy() const { return *m_proxy; }

  Vector3 center;
  /// A trigger stops nothing, and reports to `TriggerListener`s.
  bool isTrigger = false;

 protected:
  Collider();
  Vector3 AbsoluteScale() const;

 private:
  std::unique_ptr<ColliderProxy> m_proxy;
};

class BoxCollider : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);
  ColliderShape ScaledShape() const override;

  Vector3 size = Vector3::One();
};

class SphereCollider : public Collider {
 public:
  static void Describe(Type<SphereCollider>& type);
  ColliderShape ScaledShape() const override;

  float radius = 0.5f;
};

/// Stands along its object's y axis.
class CapsuleCollider : public Collider {
 public:
  static void Describe(Type<CapsuleCollider>& type);
  ColliderShape ScaledShape() const override;

  float radius = 0.5f;
  float height = 2;  // With both caps.
};

/// For scenery: it gives no shape to a body that falls.
class MeshCollider : public Collider {
 public:
  static void Describe(Type<MeshCollider>& type);
  ColliderShape ScaledShape() const override;

  /// With no mesh, it takes that of its object's `MeshFilter`.
  void OnCreate() override;

  std::shared_ptr<Mesh> sharedMesh;
};

/// For a component that wants to hear of trigger contacts, on the object of either collider. One of the two must be a
/// trigger, and one must belong to a `Rigidbody`. The calls come in the fixed steps, `OnTriggerStay` in each one after
/// the entry. A collider that is switched off hears no more, and no exit is reported for it.
class TriggerListener {
 public:
  virtual ~TriggerListener() = default;
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace Engine
