#include "worldmap/clouds/map_cloud.h"

#include <algorithm>
#include <cmath>

#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"

namespace WorldMap {
namespace {

using Engine::Vector3;

constexpr float kNaturalFadeOutTime = 1.5f;
constexpr float kShiftPerGrowth = 0.2f;
/// A cloud dies sooner past the top of the view than past its other edges.
constexpr float kTopMarginShare = 0.2f;

}  // namespace

void MapCloud::SetFadeOut(float fadeTime) {
  if (m_state <= CloudState::Idle) Enter(CloudState::FadeOut, fadeTime);
}

void MapCloud::UpdateCloud() {
  if (m_state == CloudState::None || m_state == CloudState::Destroy) return;
  m_stateTime += Engine::Time::Delta();
  const bool over = m_stateTime >= m_stateMaxTime;
  const float progress = over ? 1 : m_stateTime / m_stateMaxTime;
  const CloudState state = m_state;
  if (state == CloudState::FadeIn) {
    if (over) Enter(CloudState::Idle, m_idleTime);
    SetAlpha(progress);
  } else if (state == CloudState::FadeOut) {
    if (over) m_state = CloudState::Destroy;
    SetAlpha(1 - progress);
  } else if (over) {
    Enter(CloudState::FadeOut, kNaturalFadeOutTime);
    return;
  }
  UpdateMove();
  UpdateScale();
  if (state == CloudState::Idle && IsOutOfView()) m_state = CloudState::Destroy;
}

void MapCloud::UpdateMove() const {
  if (m_speed > 0) GetTransform().Translate({Engine::Time::Delta() * m_speed, 0, 0}, Engine::Transform::Space::World);
}

void MapCloud::UpdateScale() {
  if (m_scale >= 1) return;
  const float grown = std::min(m_scale + m_scaleSpeed * Engine::Time::Delta(), 1.0f);
  GetTransform().SetLocalScale(Vector3::One() * (m_scaleRate * grown));
  if (m_needAdjustScalePos) {
    GetTransform().Translate({m_size.x * (grown - m_scale) * m_scaleRate * kShiftPerGrowth, 0, 0},
                             Engine::Transform::Space::World);
  }
  m_scale = grown;
}

void MapCloud::Enter(CloudState state, float length) {
  m_state = state;
  m_stateMaxTime = length;
  m_stateTime = 0;
}

void MapCloud::SetAlpha(float alpha) const {
  if (const auto renderer = GetComponent<Engine::SpriteRenderer>()) renderer->color.a = alpha;
}

bool MapCloud::IsOutOfView() const {
  const auto camera = Engine::Camera::Main();
  if (!camera) return false;
  const Vector3 position = GetTransform().Position();
  const Vector3 seen = camera->WorldToViewportPoint(position);
  const float shrink = camera->nearClipPlane * std::cos(camera->fieldOfView / 2 * Engine::Mathf::kDeg2Rad) /
                       (camera->GetTransform().Position().y - position.y);
  const Engine::Vector2 margin = m_size * 0.5f * shrink;
  return seen.y < -margin.y || seen.x < -margin.x || seen.x > 1 + margin.x || seen.y > 1 + kTopMarginShare * margin.y;
}

}  // namespace WorldMap
