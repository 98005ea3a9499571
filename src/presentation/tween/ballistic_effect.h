// The root of a projectile: flies its visual to a point, shows the hit there, and goes back to the pool.
#pragma once

#include <string>

#include "presentation/tween/tween_bezier.h"

namespace Tolvane {
class ObjectPoolItem;
}

namespace Client::Effect {

enum class BallisticType { Line, Bezier };

class BallisticEffect : public Yelk::TweenBezier {
 public:
  static void Describe(Engine::Type<BallisticEffect>& description);

  void OnCreate() override;

  /// Starts a flight between two world positions. The root itself goes to the world's origin.
  void BuildPath(Engine::Vector3 begin, Engine::Vector3 end);

  BallisticType type = BallisticType::Line;
  float height = 0;         // By how much the inner points of an arch are raised.
  float speed = 5;          // Units a second along the straight line; with none, the flight takes no time.
  std::string smokeEffect;  // For whoever launches it to load.
  std::string hitEffect;
  float hitEffectRadius = 0;  // The hit effect's scale; 0 leaves that alone.
  float destoryDelay = 0;     // Seconds from the hit to the pool.

 private:
  Engine::Routine FlightRoutine();
  void ShowHit() const;

  Engine::Ref<Tolvane::ObjectPoolItem> m_poolItem;  // With none, it stays where it lands.
  bool m_showsHit = false;                          // Fixed at creation.
};

}  // namespace Client::Effect
