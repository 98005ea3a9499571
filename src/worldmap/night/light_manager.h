// Day and night: switches the objects that change with them, holds the sprites' tint, and shows lightning.
#pragma once

#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/math/color.h"
#include "framework/singleton/scene_singleton.h"

namespace Engine {
class Light;
}
namespace WorldMap {
class NightingObject;
}

namespace Client {

/// One lightning flash.
struct Lighting {
  Lighting(float intensity, float fadein, float fadeout)
      : m_intensity(intensity), m_fadein_time(fadein), m_fadeout_time(fadeout) {}

  float Brightness() const;
  bool IsOver() const { return !(m_timer < m_fadein_time + m_fadeout_time); }

  float m_intensity;
  float m_fadein_time;
  float m_fadeout_time;
  float m_timer = 0;
};

/// The colours of the scene's lights are the scripts' to set: the switch changes none.
class LightManager : public Tolvane::SceneSingleton<LightManager> {
 public:
  static void Describe(Engine::Type<LightManager>& type);

  using Color = Engine::Color;

  /// After every script and tween that may set the lights.
  static constexpr int kStepOrder = 2000;

  void Init() override;
  void LateUpdate() override;

  bool IsNight() const { return isNight; }
  void SetIsNight(bool is_night);
  void RegisterNightObject(WorldMap::NightingObject& obj);

  /// The alpha of the tint. Setting it publishes the tint as the global colour "_SpriteColor".
  float GetfadeAlpha() const { return m_fade_alpha; }
  void SetfadeAlpha(float value);
  /// Setting it fills the main camera's background, and works the tint out from the lights without publishing it. That
  /// throws in a scene that had no light when the manager was made.
  Color GetCameraFillBaseColor() const { return m_camera_fill_base_color; }
  void SetCameraFillBaseColor(Color value);
  /// Works the tint out and publishes it, and tints the background too.
  void UpdateSpriteColor();

  /// A flash brightens the lights and the tint only while a frame is drawn, so scripts never see them changed.
  void UpdateThunderLighting(Color new_ambient_color, Color new_direction_color, float new_direction_intensity,
                             float fade_in_time, float fade_out_time, float passed_time);
  void AddThunder(float intensity, float fadein, float fadeout);
  size_t FlashCount() const { return m_thunderList.size(); }

 private:
  Color SceneTint() const;
  Engine::Routine ShowFlash(float brightness);
  float AdvanceFlashes();

  static inline Color m_camera_fill_base_color{0.5255f, 0.6314f, 0.3216f, 1};
  static inline float m_fade_alpha = 1;
  static inline Color m_sprite_color = Color::Clear();

  Engine::Ref<Engine::Light> m_direction_light;
  bool isNight = false;
  Engine::OrderedMap<int32_t, Engine::Ref<WorldMap::NightingObject>> m_night_object_list;  // By instance id.
  std::vector<Lighting> m_thunderList;
  Color m_thunder_ambient_color = Color::Black();
  Color m_thunder_direction_color = Color::Black();
};

}  // namespace Client
