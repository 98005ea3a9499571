// The look of a close-up scene: colour grading and height fog, as global shader values.
#pragma once

#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/scene/behaviour.h"

namespace CityLife {

/// Turns hues by `hue` half turns, and scales saturation and value by one more than their offsets. A row is an output
/// channel. For three zeros it is only nearly the identity.
Engine::Matrix4 HsvMatrix(float hue, float sat, float val);

/// A change of its fields shows within a frame. Destroying it restores the neutral matrix and ends the fog.
class RPGMapSetting : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<RPGMapSetting>& type);

  /// The one made last; none once any has been destroyed.
  static Engine::Ref<RPGMapSetting> Instance() { return s_instance; }

  void ChangeHSV(Engine::Vector3 hsv_offset);
  void OpenFog(bool is_open);
  /// Does nothing; scripts call it.
  void SetFog() {}

  void OnCreate() override;
  void Update() override;
  void OnDestroy() override;

  static constexpr Engine::Vector4 kDefaultFogParams{0, 0, 10000, 10000};
  static constexpr Engine::Color kDefaultFogColor{0.5f, 0.5f, 0.5f, 1};

  float h = 0;
  float s = 0;
  float v = 0;
  bool useFog = false;
  Engine::Vector4 FogHeightParams = kDefaultFogParams;
  /// Each feeds the shader value of the other's name; scenes and scripts are set up for that.
  Engine::Color FogFarColor = kDefaultFogColor;
  Engine::Color FogNearColor = kDefaultFogColor;

 private:
  void SetHSVOffset(float hue, float sat, float val);
  void ChangeFogParams() const;
  bool FogChanged() const;

  static inline Engine::Ref<RPGMapSetting> s_instance;

  float oldh = 0;
  float olds = 0;
  float oldv = 0;
  bool oldUseFog = false;
  Engine::Vector4 oldFogHeightParams = kDefaultFogParams;
  Engine::Color oldFogFarColor = kDefaultFogColor;
  Engine::Color oldFogNearColor = kDefaultFogColor;
  Engine::Matrix4 _hsvMatrix;
};

}  // namespace CityLife
