// The light of a scene: one sun, and the ambient colours.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace Engine {

/// Shines along its object's forward axis.
class Light : public Behaviour {
 public:
  static void Describe(Type<Light>& type);

  /// The brightest that is active and enabled, which is the one that lights the scene; or none.
  static Ref<Light> Sun();

  Color color = Color::White();
  float intensity = 1;
  bool shadows = false;
  /// From 0 to 1: how much of the light a shadow takes away.
  float shadowStrength = 1;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// `Flat` lights every side with the sky colour.
enum class AmbientMode { Trilight = 1, Flat = 3 };

/// `RenderSettings::ambientLight = color;`
struct RenderSettings {
  static void Describe(Type<RenderSettings>& type);

  static inline AmbientMode ambientMode = AmbientMode::Flat;
  static inline Color ambientSkyColor{0.45f, 0.47f, 0.52f, 1};
  static inline Color ambientEquatorColor{0.38f, 0.38f, 0.38f, 1};
  static inline Color ambientGroundColor{0.25f, 0.23f, 0.2f, 1};
  /// The flat colour, which is the sky's under another name.
  static inline Color& ambientLight = ambientSkyColor;
};

}  // namespace Engine
