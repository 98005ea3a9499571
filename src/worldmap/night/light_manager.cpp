/*
 * Tells registered objects about day and night, derives the sprites' tint from the scene's lights,
 * and draws lightning. Flashes queue in a list. Each `LateUpdate` advances them and starts a
 * routine that adds the brightest one's light and takes it away at the end of the frame. Tint,
 * fade alpha and fill colour are static, so they outlast any one manager.
 */
#include "worldmap/night/light_manager.h"

#include <algorithm>
#include <utility>

#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/shader.h"
#include "worldmap/night/nighting_object.h"

namespace Client {
namespace {

using Engine::Camera;
using Engine::Color;
using Engine::RenderSettings;
using Engine::Shader;

constexpr float kSunShareOfTint = 0.75f;
constexpr float kFlashOnAmbient = 0.25f;
constexpr float kFlashOnSun = 0.3f;

Engine::PropertyId SpriteColor() {
  static const Engine::PropertyId kId("_SpriteColor");
  return kId;
}

/// Adds light to the scene for as long as it lives.
class AddedLight {
 public:
  // The initialisers save the present values before the body changes them. A tint nobody has set
  // yet counts as white. Added colours have their alpha zeroed, so a flash leaves the fade alpha
  // alone.
  AddedLight(Color ambient, Engine::Ref<Engine::Light> sun, Color sunlight)
      : m_ambient(RenderSettings::ambientLight),
        m_tint(Shader::Globals().Find(SpriteColor()) ? Shader::Globals().GetColor(SpriteColor()) : Color::White()),
        m_sun(sun),
        m_sunColor(sun ? sun->color : Color()) {
    RenderSettings::ambientLight = m_ambient + ambient.WithAlpha(0);
    Shader::Globals().SetColor(SpriteColor(), m_tint + ambient.WithAlpha(0));
    if (m_sun) m_sun->color = m_sunColor + sunlight.WithAlpha(0);
  }
  // A copy would put the saved values back a second time, perhaps over newer ones.
  AddedLight(const AddedLight&) = delete;

  ~AddedLight() {
    RenderSettings::ambientLight = m_ambient;
    Shader::Globals().SetColor(SpriteColor(), m_tint);
    // Looked up again, because the light may have been destroyed since the constructor ran.
    if (Engine::Light* sun = m_sun.Get()) sun->color = m_sunColor;
  }

 private:
  Color m_ambient;
  Color m_tint;
  Engine::Ref<Engine::Light> m_sun;
  Color m_sunColor;
};

}  // namespace

// Rises in a straight line to the intensity, then falls to 0. With intensity 2, fade-in 0.1 and
// fade-out 0.4, the timer gives 1 at 0.05, 2 at 0.1 and 1 again at 0.3. A fade-in of 0 never
// reaches the division, as the timer is not below it.
float Lighting::Brightness() const {
  if (m_timer < m_fadein_time) return m_intensity * m_timer / m_fadein_time;
  return m_intensity * Engine::Mathf::InverseLerp(m_fadein_time + m_fadeout_time, m_fadein_time, m_timer);
}

void LightManager::Describe(Engine::Type<LightManager>& type) {
  SceneSingleton::Describe(type);
  type.ReadOnly("isNight", &LightManager::isNight)
      .Method("SetIsNight", &LightManager::SetIsNight)
      .Method("RegisterNightObject", &LightManager::RegisterNightObject)
      .Method("GetfadeAlpha", &LightManager::GetfadeAlpha)
      .Method("SetfadeAlpha", &LightManager::SetfadeAlpha)
      .Method("GetCameraFillBaseColor", &LightManager::GetCameraFillBaseColor)
      .Method("SetCameraFillBaseColor", &LightManager::SetCameraFillBaseColor)
      .Method("UpdateThunderLighting", &LightManager::UpdateThunderLighting)
      // Scripts call it, and it has no effect.
      .Method("UpdateLighting", [](LightManager&, Color, Color, float, Color, Color, float, float, float) {});
}

// Looked up once. A light that appears later is not picked up.
void LightManager::Init() { m_direction_light = Engine::FindObjectOfType<Engine::Light>(); }

void LightManager::SetIsNight(bool is_night) {
  // The new state is stored before any object is told, and setting the same state again tells
  // nobody.
  if (std::exchange(isNight, is_night) == is_night) return;

  // An object that registers during the walk reads the new state for itself.
  const auto objects = m_night_object_list;
  for (const auto& [id, object] : objects) {
    if (object) {
      object->SetLightOn(is_night);
    } else {
      // Drops objects that have been destroyed. The walk runs over the copy, so changing the list
      // itself does not disturb it.
      m_night_object_list.Remove(id);
    }
  }
}

void LightManager::RegisterNightObject(WorldMap::NightingObject& obj) {
  // Keyed by instance id, so an object that registers twice is still told once.
  m_night_object_list.Set(obj.InstanceId(), obj);
}

void LightManager::SetfadeAlpha(float value) {
  m_sprite_color.a = m_fade_alpha = value;
  Shader::Globals().SetColor(SpriteColor(), m_sprite_color);
}

void LightManager::SetCameraFillBaseColor(Color value) {
  m_camera_fill_base_color = value;
  if (const auto camera = Camera::Main()) {
    m_sprite_color = SceneTint();
    camera->backgroundColor = value;
  }
}

void LightManager::UpdateSpriteColor() {
  if (!m_direction_light) return;
  m_sprite_color = SceneTint();
  // `SceneTint` has just overwritten the alpha. This puts the fade alpha back and publishes the
  // tint, and must precede the background, which multiplies by it.
  SetfadeAlpha(m_fade_alpha);
  if (const auto camera = Camera::Main()) camera->backgroundColor = m_sprite_color * m_camera_fill_base_color;
}

void LightManager::UpdateThunderLighting(Color new_ambient_color, Color new_direction_color,
                                         float new_direction_intensity, float fade_in_time, float fade_out_time,
                                         float /*passed_time*/) {
  // The colours are shared by all flashes: a new call also recolours those still running.
  m_thunder_ambient_color = new_ambient_color;
  m_thunder_direction_color = new_direction_color;
  AddThunder(new_direction_intensity, fade_in_time, fade_out_time);
}

void LightManager::AddThunder(float intensity, float fadein, float fadeout) {
  m_thunderList.emplace_back(intensity, fadein, fadeout);
}

Color LightManager::SceneTint() const {
  const Engine::Light& sun = Engine::Require(m_direction_light, "the scene's light");
  // With ambient red 0.2, sun red 0.8 and intensity 0.5, the tint's red is 0.2 + 0.8 * 0.375 =
  // 0.5.
  return RenderSettings::ambientLight + sun.color * (kSunShareOfTint * sun.intensity);
}

void LightManager::LateUpdate() {
  // The flashes advance before the routine starts, since its argument is worked out first.
  if (!m_thunderList.empty()) StartRoutine(ShowFlash(AdvanceFlashes()));
}

Engine::Routine LightManager::ShowFlash(float brightness) {
  // Lives in the routine's frame across the wait, and its destructor restores the lights. At
  // brightness 2, a thunder red of 0.4 adds 0.2 to the ambient light and 0.24 to the sun.
  const AddedLight flash(m_thunder_ambient_color * (brightness * kFlashOnAmbient), m_direction_light,
                         m_thunder_direction_color * (brightness * kFlashOnSun));
  co_await Engine::EndOfFrame();
}

/// Answers the brightness of the brightest.
float LightManager::AdvanceFlashes() {
  // Overlapping flashes do not add up: 0.5 and 0.8 give 0.8. Starting from 0 keeps the answer from
  // being negative.
  float brightest = 0;
  for (Lighting& flash : m_thunderList) {
    flash.m_timer += Engine::Time::Delta();
    brightest = std::max(brightest, flash.Brightness());
  }
  // Comes after the loop, so a flash that ends in this frame has still been counted.
  std::erase_if(m_thunderList, [](const Lighting& flash) { return flash.IsOver(); });
  return brightest;
}

}  // namespace Client
