// One route line of the world map, drawn by the line renderer on its object.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace Engine {
class LineRenderer;
}

namespace Troop {

class MarchLine : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<MarchLine>& type);

  /// Seconds that every fade takes.
  static inline float s_fade_time = 0.5f;

  void OnCreate() override;
  void Update() override;

  void SetPoints(std::vector<Engine::Vector3> points);
  /// A fade under way goes on with the alpha.
  void SetColor(float r, float g, float b, float a);
  /// True fades out from opaque, false in from nothing.
  void Fade(bool flag);
  void LoadArrow() {}

  int64_t ResGuid = 0;  // The handle that its object was loaded under.

 private:
  enum class FadeState { NORMAL, Rising, Falling };

  Engine::Ref<Engine::LineRenderer> m_renderer;
  Engine::Color m_color{1, 0, 0, 1};
  FadeState m_fadeState = FadeState::NORMAL;
  float m_fadeTimer = 0;
};

}  // namespace Troop
