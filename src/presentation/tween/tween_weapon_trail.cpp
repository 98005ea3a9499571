/*
 * Keeps a list of timed world positions, newest first, and turns it into a ribbon mesh. `Iterate`
 * adds to the front; `UpdateTrail` drops expired sections from the back, rebuilds the mesh and
 * then eases `time` towards its goal. `InitMesh` has to come first, since there is no mesh to fill
 * before it.
 */
#include "presentation/tween/tween_weapon_trail.h"

#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace Yelk {
namespace {

using Engine::Vector3;

constexpr float kInitialTime = 2;

}  // namespace

void TweenWeaponTrail::InitMesh(Engine::MeshFilter& filter) {
  time = kInitialTime;
  // Taking both goals from the settings undoes an earlier `FadeOut`. With the defaults, `time`
  // goes from 2 to 0.5 in 1.5 seconds of easing.
  m_goalTime = desiredTime;
  m_goalSpeed = timeTransitionSpeed;
  mesh = filter.GetMesh();
}

void TweenWeaponTrail::FadeOut(float seconds) {
  m_goalTime = 0;
  // A `time` of 2 and a fade of 0.5 seconds give a speed of 4. With no seconds to fade in, the
  // next easing step goes all the way.
  if (time > 0) m_goalSpeed = seconds > 0 ? time / seconds : Engine::Mathf::kInfinity;
}

void TweenWeaponTrail::ClearTrail() {
  time = 0;
  // Keeps the easing from growing `time` again; only `InitMesh` starts a new trail.
  m_goalTime = 0;
  sections.clear();
  if (mesh) mesh->Clear();
}

Vector3 TweenWeaponTrail::UpDirection(const Engine::Transform& transform) const {
  if (alwaysUp) return Vector3::Up();
  // The billboard needs an earlier section to tell the direction of travel, so the first one takes
  // the object's own up.
  const auto camera = billboard && !sections.empty() ? Engine::Camera::Main() : nullptr;
  if (!camera) return transform.Up();
  const Vector3 position = transform.Position();
  // At right angles to both the line of sight and the travel, so that the ribbon's face turns to
  // the camera.
  return Normalized(Cross(position - camera->GetTransform().Position(), position - sections.front().point));
}

void TweenWeaponTrail::Iterate(double iterateTime, const Engine::Transform& transform) {
  const Vector3 position = transform.Position();
  // A repeated point would add a strip of no length, and give the billboard no direction of
  // travel.
  if (!sections.empty() && sections.front().point == position) return;
  sections.insert(sections.begin(), {position, iterateTime, UpDirection(transform)});
}

// The times fall towards the back, so checking the last section is enough: with a `time` of 0.5,
// one stamped 3 goes once the clock passes 3.5. A ribbon needs two sections; with fewer, the mesh
// stays empty and `time` is not eased.
void TweenWeaponTrail::UpdateTrail(double currentTime, float deltaTime, const Engine::Matrix4& localSpaceTransform) {
  while (!sections.empty() && sections.back().time + time < currentTime) sections.pop_back();
  if (!mesh) return;
  mesh->Clear();
  if (sections.size() < 2) return;
  BuildMesh(currentTime, localSpaceTransform);
  time = Engine::Mathf::MoveTowards(time, m_goalTime, m_goalSpeed * deltaTime);
}

void TweenWeaponTrail::BuildMesh(double currentTime, const Engine::Matrix4& toLocal) {
  vertices.clear();
  colors.clear();
  uv.clear();
  m_triangles.clear();
  const auto count = static_cast<int>(sections.size());
  for (int i = 0; i < count; ++i) {
    const TrailSection& currentSection = sections[i];
    // Expects `time` above zero, which the controller checks before it updates the trail.
    const float age = i == 0 ? 0 : Engine::Mathf::Clamp01(static_cast<float>(currentTime - currentSection.time) / time);
    // With 4 sections the curve is read at 1, 0.75, 0.5 and 0.25, so by place in the list and not
    // by age.
    const float u = enableUVCurve ? uvCurve.Evaluate(1 - static_cast<float>(i) / static_cast<float>(count)) : age;
    const Engine::Color color = enableGradient ? gradientColor.Evaluate(0.5f) : Lerp(startColor, endColor, age);
    for (const float v : {0.0f, 1.0f}) {
      // The points are in the world but the mesh is drawn in the object's space, so they are
      // converted anew at each rebuild; otherwise the ribbon would move along with the object.
      vertices.push_back(toLocal.MultiplyPoint(currentSection.point + currentSection.upDir * (height * (v - 0.5f))));
      colors.push_back(color);
      uv.push_back({u, v});
    }
    if (i + 1 == count) break;
    // Section `i` owns vertices `2 * i` and `2 * i + 1`, so the strip from section 1 to 2 is 2, 3,
    // 4 and 4, 3, 5. The last section has no next one to join.
    for (const int corner : {0, 1, 2, 2, 1, 3}) m_triangles.push_back(2 * i + corner);
  }
  mesh->SetVertices(vertices);
  mesh->SetColors(colors);
  mesh->SetUv(uv);
  mesh->SetTriangles(m_triangles);
}

void TweenWeaponTrail::Describe(Engine::Type<TweenWeaponTrail>& type) {
  type.Field("height", &TweenWeaponTrail::height)
      .Field("alwaysUp", &TweenWeaponTrail::alwaysUp)
      .Field("billboard", &TweenWeaponTrail::billboard)
      .Field("startColor", &TweenWeaponTrail::startColor)
      .Field("endColor", &TweenWeaponTrail::endColor)
      .Field("enableGradient", &TweenWeaponTrail::enableGradient)
      .Field("gradientColor", &TweenWeaponTrail::gradientColor)
      .Field("enableUVCurve", &TweenWeaponTrail::enableUVCurve)
      .Field("uvCurve", &TweenWeaponTrail::uvCurve)
      .Field("time", &TweenWeaponTrail::time)
      .Field("desiredTime", &TweenWeaponTrail::desiredTime)
      .Field("fadeTime", &TweenWeaponTrail::fadeTime)
      .Field("timeTransitionSpeed", &TweenWeaponTrail::timeTransitionSpeed);
}

}  // namespace Yelk
