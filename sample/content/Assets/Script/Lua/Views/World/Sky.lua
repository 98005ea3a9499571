-- Night and weather, with their buttons. The client switches the cities' lights and shows what falls; the colour of
-- the daylight is the script's to choose.

local Map = require("Views.World.Map")
local Travel = require("Views.World.Travel")
local Widgets = require("UI.Widgets")

local ClientUtils = Host.Client.ClientUtils
local Engine = Host.Engine
local Color, RenderSettings = Engine.Color, Engine.RenderSettings

local DAY, NIGHT = Color(1, 1, 1, 1), Color(0.33, 0.41, 0.7, 1)
local RAINY, STORMY, SNOWY = Color(0.76, 0.8, 0.88, 1), Color(0.52, 0.56, 0.7, 1), Color(0.9, 0.93, 1.12, 1)
local FADE_SECONDS = 1.2
local AMBIENT_SHARE, SUN_SHARE = 0.4, 0.8 -- the map's tint is the ambient light and three quarters of the sun's
local SECONDS_UNTIL_CHANCE = 20
local LIGHTS = "Assets/Arts/land/Prefabs/lights_%s.prefab"
local NORTH = { x = 4308, z = 6455, dxf = 3600 }

local Sky = {}

local light, weather, sea, buttons
local fade -- { from, to, elapsed }
local shown -- the state that the buttons and the fade stand for

local function Tint(color)
  RenderSettings.ambientLight = color * AMBIENT_SHARE
  RenderSettings.sun.color = color * SUN_SHARE
  light:SetCameraFillBaseColor(sea * color)
  light:SetfadeAlpha(1)
end

local function TintNow() return Color.Lerp(fade.from, fade.to, fade.elapsed / FADE_SECONDS) end

local function Overcast()
  if weather.m_is_thunderstorm then return STORMY end
  if weather.m_is_rainning then return RAINY end
  return weather.m_is_snowing and SNOWY or DAY
end

local function Show(state)
  shown = state
  fade = { from = TintNow(), to = (light.isNight and NIGHT or DAY) * Overcast(), elapsed = 0 }
  for i, on in ipairs({ light.isNight, weather.m_is_rainning, weather.m_is_thunderstorm, weather.m_is_snowing }) do
    Widgets.SetColor(buttons[i], on and "gold" or "blue")
  end
end

--- A button's action: ends the weather that there is, and starts its own unless that was it.
local function Toggle(scope, flag, start)
  return function()
    local wasOn = weather[flag]
    weather:StopRain()
    weather:StopThunderstorm()
    if wasOn then return end
    start(weather)
    scope:After(SECONDS_UNTIL_CHANCE, function() weather:StartUpdateRain(true) end)
  end
end

function Sky.Enter(scope)
  for rank, city in ipairs(Map.cities) do
    scope:Spawn(LIGHTS:format(rank == 1 and "capital" or "town"), city.object.transform)
  end
  scope:Spawn("Assets/GameRes/Weather/weather.prefab")
  light, weather = ClientUtils.lightingManager, ClientUtils.weatherMgr
  sea = Map.camera:GetCamera().backgroundColor
  fade, shown = { from = DAY, to = DAY, elapsed = FADE_SECONDS }, nil

  local ambient = RenderSettings.ambientLight
  scope:OnLeave(function()
    light:SetIsNight(false)
    RenderSettings.ambientLight = ambient
    Engine.Shader.SetGlobalColor("_SpriteColor", DAY)
  end)

  buttons = select(2, Widgets.Buttons(Widgets.Screen(scope), {
    anchor = "BottomRight", x = 20, y = 20,
    { text = "Night", onClick = function() light:SetIsNight(not light.isNight) end },
    { text = "Rain", onClick = Toggle(scope, "m_is_rainning", weather.StartRain) },
    { text = "Storm", onClick = Toggle(scope, "m_is_thunderstorm", weather.StartThunderstorm) },
    { text = "Snow", onClick = function() Travel.FlyTo(NORTH) end },
  }))
end

function Sky.Tick()
  local overcast, night = Overcast(), light.isNight
  if not shown or shown.night ~= night or not rawequal(shown.overcast, overcast) then
    Show({ night = night, overcast = overcast })
  end
  if fade.elapsed < FADE_SECONDS then
    fade.elapsed = fade.elapsed + Engine.Time.deltaTime
    Tint(TintNow())
  end
end

return Sky
