/*
 * Keeps at most one kind of weather going and moves it along with the main camera. A repeating
 * timer draws lots for rain and thunderstorms, while the view centre's position alone decides on
 * snow, which drives out the other two. Three flags hold the state; the effects are loaded
 * separately and put in place by Attach when they arrive, so a flag can be set before its effect
 * is there. Each step moves this object first, then settles the snow, then counts towards the next
 * flashes of a storm.
 */
#include "worldmap/weather/weather_manager.h"

#include "engine/base/random.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "framework/utils/client_utils.h"
#include "worldmap/camera/world_camera.h"
#include "worldmap/night/graphic_level.h"
#include "worldmap/night/light_manager.h"
#include "worldmap/streaming/fixed_assets.h"

namespace Client {
namespace {

using Engine::kVisibleToLua;
namespace Random = Engine::Random;

constexpr float kFirstRainDraw = 10;
constexpr float kRainDrawPeriod = 30;

// Longer than kLongestFlashDelay, so one group of flashes is over before the next is drawn.
constexpr float kShortestLull = 5;
constexpr float kLongestLull = 10;
constexpr int kFewestFlashes = 3;
constexpr int kMostFlashes = 5;
constexpr float kLongestFlashDelay = 2;

bool OneChanceInFive() { return Random::Range(0, 5) == 0; }

}  // namespace

void WeatherManager::Describe(Engine::Type<WeatherManager>& type) {
  SceneSingleton::Describe(type);
  type.Field("m_rain_particle", &WeatherManager::m_rain_particle, kVisibleToLua)
      .Field("m_snow_particle", &WeatherManager::m_snow_particle, kVisibleToLua)
      .Field("m_thunderstorm_particle", &WeatherManager::m_thunderstorm_particle, kVisibleToLua)
      .Field("m_thunder_ambient_color", &WeatherManager::m_thunder_ambient_color, kVisibleToLua)
      .Field("m_thunder_direction_Color", &WeatherManager::m_thunder_direction_Color, kVisibleToLua)
      .Field("m_thunder_in_time", &WeatherManager::m_thunder_in_time, kVisibleToLua)
      .Field("m_thunder_out_time", &WeatherManager::m_thunder_out_time, kVisibleToLua)
      .Field("m_thunder_intensity_min", &WeatherManager::m_thunder_intensity_min, kVisibleToLua)
      .Field("m_thunder_intensity_max", &WeatherManager::m_thunder_intensity_max, kVisibleToLua)
      .Field("m_snow_grid_width", &WeatherManager::m_snow_grid_width)
      .Field("m_snow_enable_range", &WeatherManager::m_snow_enable_range)
      .Field("m_particle_pos_offset", &WeatherManager::m_particle_pos_offset)
      .ReadOnly("m_is_rainning", &WeatherManager::m_is_rainning)
      .ReadOnly("m_is_snowing", &WeatherManager::m_is_snowing)
      .ReadOnly("m_is_thunderstorm", &WeatherManager::m_is_thunderstorm)
      .Method("StartUpdateRain", &WeatherManager::StartUpdateRain)
      .Method("StartRain", &WeatherManager::StartRain)
      .Method("StartThunderstorm", &WeatherManager::StartThunderstorm)
      .Method("StopRain", &WeatherManager::StopRain)
      .Method("StopThunderstorm", &WeatherManager::StopThunderstorm);
}

void WeatherManager::StartUpdateRain(bool enable_thunder) {
  enableThunder = enable_thunder;
  const Engine::Callback<void()> draw{this, &WeatherManager::UpdateRain};
  // Cancelling ends the draws, not the weather: rain that is already falling goes on until
  // something calls StopRain.
  if (!WorldMap::AffordsAmbience()) return CancelInvoke(draw);
  // A second call keeps the running timer and changes only whether thunder is allowed.
  if (!IsInvoking(draw)) InvokeRepeating(draw, kFirstRainDraw, kRainDrawPeriod);
}

void WeatherManager::StartRain() {
  if (!IsFair()) return;
  // Set even when the asset is missing, so the timer still counts it as rain and ends it later.
  m_is_rainning = true;
  if (WorldMap::HasFixedAsset(m_rain_particle, "show rain"))
    m_rain_particle_instance.Load(m_rain_particle, {this, &WeatherManager::Attach});
}

void WeatherManager::StartThunderstorm() {
  if (!IsFair()) return;
  m_is_thunderstorm = true;
  if (WorldMap::HasFixedAsset(m_thunderstorm_particle, "show a thunderstorm"))
    m_thunderstorm_particle_instance.Load(m_thunderstorm_particle, {this, &WeatherManager::Attach});
}

void WeatherManager::StopRain() {
  m_is_rainning = false;
  m_rain_particle_instance.Stop();
  m_rain_particle_instance.Recycle();
}

void WeatherManager::StopThunderstorm() {
  m_is_thunderstorm = false;
  m_thunderstorm_particle_instance.Stop();
  m_thunderstorm_particle_instance.Recycle();
}

void WeatherManager::Update() {
  // Only the position: effects are laid out along the world's axes.
  if (const auto camera = Engine::Camera::Main()) GetTransform().SetPosition(camera->GetTransform().Position());
  UpdateSnow();
  if (m_is_thunderstorm) UpdateThunderstorm();
}

void WeatherManager::OnDestroy() {
  SceneSingleton::OnDestroy();
  StopRain();
  StopThunderstorm();
  // Stopping the snow keeps its effect for the next snowfall, so it is given back only here.
  m_snow_particle_instance.Recycle();
}

void WeatherManager::UpdateRain() {
  // Four draws in five end the weather. With thunder on, one in five of the rest brings a storm:
  // 1/25 of all draws, against 4/25 for rain. A start that is drawn during any weather changes
  // nothing.
  if (!OneChanceInFive()) return m_is_rainning ? StopRain() : StopThunderstorm();
  if (enableThunder && OneChanceInFive()) return StartThunderstorm();
  StartRain();
}

void WeatherManager::UpdateSnow() {
  // With a width of 7200 and a range of 150 it snows from 7050 up: z = 14300 leaves 7100 and
  // snows, z = 7200 leaves 0 and does not. A negative z leaves a negative remainder, which is
  // below the limit.
  const float northing = std::fmod(WorldCamera::Instance()->viewCenter.z, m_snow_grid_width);
  const bool inRegion = northing >= m_snow_grid_width - m_snow_enable_range;
  if (inRegion == m_is_snowing) return;

  m_is_snowing = inRegion;
  if (!inRegion) return m_snow_particle_instance.Stop();
  // Snow does not wait for fair weather as the others do, so it has to end them itself.
  StopRain();
  StopThunderstorm();
  // Restarts the effect kept from an earlier snowfall; one that has yet to load is started by
  // Attach.
  m_snow_particle_instance.Play();
  if (WorldMap::HasFixedAsset(m_snow_particle, "show snow near the map's northern edge"))
    m_snow_particle_instance.Load(m_snow_particle, {this, &WeatherManager::Attach});
}

void WeatherManager::UpdateThunderstorm() {
  m_timer += Engine::Time::Delta();
  if (m_random_group_internal == 0) m_random_group_internal = Random::Range(kShortestLull, kLongestLull);
  if (m_timer <= m_random_group_internal) return;

  m_timer = m_random_group_internal = 0;
  for (int flashes = Random::Range(kFewestFlashes, kMostFlashes + 1); flashes > 0; --flashes) {
    Invoke({this, &WeatherManager::PlayThunder}, Random::Range(0.0f, kLongestFlashDelay));
  }
}

void WeatherManager::PlayThunder() {
  ClientUtils::SceneManager<LightManager>()->UpdateThunderLighting(
      m_thunder_ambient_color, m_thunder_direction_Color,
      Random::Range(m_thunder_intensity_min, m_thunder_intensity_max), m_thunder_in_time, m_thunder_out_time, 0);
}

void WeatherManager::Attach(Engine::GameObject& effect) {
  effect.GetTransform().SetParent(GetTransform());
  effect.GetTransform().SetPosition(GetTransform().Position() + GetTransform().Forward() * m_particle_pos_offset);
  m_rain_particle_instance.Play();
  m_thunderstorm_particle_instance.Play();
  // Snow's effect outlives its weather, so it may be here when the rain's arrives, or arrive
  // itself after the view has left the north.
  m_is_snowing ? m_snow_particle_instance.Play() : m_snow_particle_instance.Stop();
}

}  // namespace Client
