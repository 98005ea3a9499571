// Camera shake.
#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {

/// A shake holds its strength for `sustainTime` seconds, and then dies down in `decayTime`.
struct ImpulseDefinition {
  static void Describe(Type<ImpulseDefinition>& type);

  /// The camera's offset, along its own axes, that long after the start.
  Vector3 OffsetAt(float seconds) const;
  bool IsOverAt(float seconds) const { return !(seconds < sustainTime + decayTime); }

  float sustainTime = 0.2f;
  float decayTime = 0.3f;
  float amplitudeGain = 1;
  float frequencyGain = 1;
};

/// Its impulses shake the main camera, and add up. Only the picture is shaken: the camera is back in its place before
/// any script or component looks at it again.
class ImpulseSource : public Behaviour {
 public:
  static void Describe(Type<ImpulseSource>& type);

  /// For the frame loop: before and after drawing.
  static void ShakeMainCamera();
  static void SteadyMainCamera();

  void GenerateImpulse() const;

  ImpulseDefinition definition;
};

}  // namespace Engine
