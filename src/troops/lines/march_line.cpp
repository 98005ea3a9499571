/*
 * Shows a route through a line renderer and fades it by rewriting the alpha every frame. Fade
 * starts the timer, and Update runs it until the end.
 */
#include "troops/lines/march_line.h"

#include "engine/reflect/type.h"
#include "engine/render/line_renderer.h"

namespace Troop {

void MarchLine::OnCreate() { m_renderer = GetComponent<Engine::LineRenderer>(); }

void MarchLine::Update() {
  if (m_fadeState == FadeState::NORMAL) return;
  // Halfway through, 0.25 of 0.5 seconds gives 0.5. A fade time of zero gives 1 at once, without
  // dividing.
  const float progress = m_fadeTimer < s_fade_time ? m_fadeTimer / s_fade_time : 1;
  SetColor(m_color.r, m_color.g, m_color.b, m_fadeState == FadeState::Rising ? progress : 1 - progress);
  if (progress >= 1) m_fadeState = FadeState::NORMAL;
  // Advanced after use, so the first frame shows the starting alpha.
  m_fadeTimer += Engine::Time::Delta();
}

void MarchLine::SetPoints(std::vector<Engine::Vector3> points) { m_renderer->positions = std::move(points); }

void MarchLine::SetColor(float r, float g, float b, float a) {
  m_color = {r, g, b, a};
  m_renderer->startColor = m_color;
  m_renderer->endColor = m_color;
}

void MarchLine::Fade(bool flag) {
  m_fadeTimer = 0;
  m_fadeState = flag ? FadeState::Falling : FadeState::Rising;
}

void MarchLine::Describe(Engine::Type<MarchLine>& type) {
  type.Property("ResGuid", &MarchLine::ResGuid)
      .StaticProperty("s_fade_time", &MarchLine::s_fade_time)
      .Method("SetColor", &MarchLine::SetColor)
      .Method("Fade", &MarchLine::Fade)
      .Method("LoadArrow", &MarchLine::LoadArrow);
}

}  // namespace Troop
