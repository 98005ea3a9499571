// Weather that follows the camera: rain and thunderstorms that come and go at random, and snow in the far north.
#pragma once

#include <string>

#include "engine/math/color.h"
#include "framework/singleton/scene_singleton.h"
#include "worldmap/night/loaded_effect.h"

namespace Client {

class WeatherManager : public Tolvane::SceneSingleton<WeatherManager> {
 public:
  static void Describe(Engine::Type<WeatherManager>& type);

  static constexpr const char* WeatherPATH = "Assets/GameRes/Weather/";

  /// Starts the timer that brings and ends rain; below the medium graphics level it cancels it instead.
  void StartUpdateRain(bool enable_thunder);

  /// What the timer does by chance. Nothing starts while there is any weather.
  void StartRain();
  void StartThunderstorm();
  void StopRain();
  void StopThunderstorm();

  bool IsRaining() const { return m_is_rainning; }
  bool IsSnowing() const { return m_is_snowing; }
  bool IsThunderstorm() const { return m_is_thunderstorm; }

  /// After the world camera has moved.
  static constexpr int kStepOrder = 1;

  void Update() override;
  void OnDestroy() override;

  std::string m_rain_particle = std::string(WeatherPATH) + "Rain_01.prefab";
  std::string m_snow_particle = std::string(WeatherPATH) + "snow_01.prefab";
  std::string m_thunderstorm_particle = std::string(WeatherPATH) + "thunderstorm_01.prefab";
  Engine::Color m_thunder_ambient_color = Engine::Color::White();
  Engine::Color m_thunder_direction_Color = Engine::Color::White();
  float m_thunder_in_time = 0.2f;
  float m_thunder_out_time = 0.2f;
  float m_thunder_intensity_min = 0.1f;
  float m_thunder_intensity_max = 2;

 private:
  bool IsFair() const { return !m_is_rainning && !m_is_snowing && !m_is_thunderstorm; }
  void UpdateRain();
  void UpdateSnow();
  void UpdateThunderstorm();
  void PlayThunder();
  /// Hangs an effect that has arrived in front of this object, and plays or stops each effect as its weather is.
  void Attach(Engine::GameObject& effect);

  WorldMap::LoadedEffect m_rain_particle_instance;
  WorldMap::LoadedEffect m_snow_particle_instance;  // Kept from one snowfall to the next.
  WorldMap::LoadedEffect m_thunderstorm_particle_instance;
  bool m_is_rainning = false;
  bool m_is_snowing = false;
  bool m_is_thunderstorm = false;
  bool enableThunder = false;
  /// It snows while the view centre's z, wrapped into the grid width, lies within the range of its northern end.
  float m_snow_grid_width = 7200;
  float m_snow_enable_range = 150;
  float m_particle_pos_offset = 2;
  float m_random_group_internal = 0;  // Seconds between two groups of flashes; 0 until it is drawn.
  float m_timer = 0;
};

}  // namespace Client
