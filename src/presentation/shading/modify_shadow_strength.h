// Fades a light's shadows while a target stands in one of some zones.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/behaviour.h"

namespace Engine {
class Light;
}

namespace Zubo_Render {

/// A fade always starts from its own end value, so turning back halfway jumps.
class ModifyShadowStrength : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<ModifyShadowStrength>& type);

  /// A polygon in the component's own x-z plane.
  struct Line {
    static void Describe(Engine::Type<Line>& type);

    std::vector<Engine::Vector2> posList;
  };

  /// By the even-odd rule. A polygon holds its low edges and not its high ones.
  static bool IsPointInPolygon(Engine::Vector2 p, std::span<const Engine::Vector2> vertexs);

  void Start() override;
  void LateUpdate() override;

 private:
  bool Contains() const;

  Engine::Ref<Engine::Light> light;
  Engine::Ref<Engine::Transform> target;
  float ShadowStrength = 0;  // Inside a zone.
  float Durtion = 1;         // Seconds of scaled time.
  std::vector<Line> lineList;

  float oldShadowStrength = 0;
  float time = 0;
  bool inTrigger = false;
  bool outTrigger = false;
};

}  // namespace Zubo_Render
