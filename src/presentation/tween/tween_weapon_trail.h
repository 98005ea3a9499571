// The ribbon that a swung weapon leaves behind: timed sections, and the mesh made of them.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/transform.h"

namespace Engine {
class Mesh;
class MeshFilter;
}  // namespace Engine

namespace Yelk {

struct TrailSection {
  Engine::Vector3 point;  // In the world.
  double time = 0;
  Engine::Vector3 upDir = {};  // Across the ribbon.
};

class TweenWeaponTrail {
 public:
  static void Describe(Engine::Type<TweenWeaponTrail>& type);

  /// Begins a trail of two seconds in the filter's own mesh, which eases from there to `desiredTime`.
  void InitMesh(Engine::MeshFilter& filter);
  /// Shrinks the trail to nothing within `seconds`.
  void FadeOut(float seconds);
  /// Adds a section where the object is, unless the newest one is there.
  void Iterate(double iterateTime, const Engine::Transform& transform);
  /// Drops the sections that are too old, and rebuilds the mesh from the others.
  void UpdateTrail(double currentTime, float deltaTime, const Engine::Matrix4& localSpaceTransform);
  void ClearTrail();

  float height = 1;
  bool alwaysUp = false;
  bool billboard = false;
  Engine::Color startColor = Engine::Color::White();
  Engine::Color endColor = Engine::Color::White();
  bool enableGradient = false;
  Engine::Gradient gradientColor;  // Only its middle is used.
  bool enableUVCurve = false;
  Engine::AnimationCurve uvCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float time = 2;  // Seconds that a section lasts now.
  float desiredTime = 0.5f;
  float fadeTime = 0.5f;          // Not used.
  float timeTransitionSpeed = 1;  // Seconds a second.

  std::vector<TrailSection> sections;  // The newest first.

 private:
  Engine::Vector3 UpDirection(const Engine::Transform& transform) const;
  void BuildMesh(double currentTime, const Engine::Matrix4& toLocal);

  // Where `time` is going, and how fast. A fade changes these, so that the next play finds the settings as they were.
  float m_goalTime = 0;
  float m_goalSpeed = 0;

  std::shared_ptr<Engine::Mesh> mesh;
  std::vector<Engine::Vector3> vertices;
  std::vector<Engine::Color> colors;
  std::vector<Engine::Vector2> uv;
  std::vector<int> m_triangles;
};

}  // namespace Yelk
