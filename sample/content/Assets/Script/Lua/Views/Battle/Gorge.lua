-- The scene and its look: the close-up mode, the dusk, the colour grading, and the light of the figures.

local Engine = Host.Engine
local LuaHelper = Host.LuaHelper
local Color, Vector3 = Engine.Color, Engine.Vector3

local DUSK = {
  ambientMode = Engine.AmbientMode.Trilight,
  ambientSkyColor = Color(0.5, 0.5, 0.68, 1),
  ambientEquatorColor = Color(0.46, 0.41, 0.55, 1),
  ambientGroundColor = Color(0.3, 0.26, 0.38, 1),
}
local MOODS = { -- offsets of hue, saturation and value
  calm = Vector3(0, 0.05, 0),
  fight = Vector3(-0.03, 0.2, -0.06),
  victory = Vector3(0, 0.15, 0.12),
  defeat = Vector3(0, -0.8, -0.2),
}
local MOOD_SECONDS, SWING_SECONDS = 0.6, 1.2
-- The scenery's shapes that the follow camera keeps out of, on a layer of their own (see the gorge's generator).
local CAMERA_STOPS = 1 << 9
local CAMERA_CLEARANCE, CAMERA_NEAREST, CAMERA_EASE_OUT = 0.35, 1.5, 6 -- metres, metres, metres a second

local Gorge = { FIGURE_LAYER = 1 }

local root, look, figureMaterial, grading, mood, follow, farthest

--- A transform of the scene, or with `class` its component.
function Gorge.Find(path, class)
  local found = assert(root:Find(path), path)
  return class and found:GetComponent(typeof(class)) or found
end

function Gorge.Skin(figure)
  return figure:Find("Graphics/Skin"):GetComponent(typeof(Engine.Renderer))
end

--- Gives a figure the character light, and centres that on it. The light takes only what is showing at this moment.
function Gorge.Light(figure)
  local rig = Gorge.Find("Cameras/CharacterLight", Engine.VirtualCamera)
  LuaHelper.RemoveFromShadowReceivers(rig.gameObject, figure.gameObject)
  LuaHelper.SetAsShadowReceiver(rig.gameObject, figure.gameObject)
  rig.follow, rig.lookAt = figure, figure
end

--- Turns the figure and the camera behind it toward the gate.
function Gorge.LookAhead(figure)
  figure.eulerAngles = Vector3(0, 0, 0)
  Gorge.Find("Cameras/Follow", Engine.CharacterCamera).yaw = 0
end

--- Moves the camera around its figure, to look along `yaw`.
function Gorge.SwingCamera(yaw)
  local rig = Gorge.Find("Cameras/Follow", Engine.CharacterCamera)
  LuaHelper.TweenTo(SWING_SECONDS, rig.yaw, rig.yaw + Engine.Mathf.DeltaAngle(rig.yaw, yaw), function(now)
    if not rig:IsNull() then rig.yaw = now end
  end)
end

function Gorge.SetMood(name)
  mood = MOODS[name]
end

function Gorge.Shake()
  Gorge.Find("Cameras/Main", Engine.ImpulseSource):GenerateImpulse()
end

local function Dress(figure)
  LuaHelper.SetLayerRecursively(figure:Find("Graphics").gameObject, Gorge.FIGURE_LAYER)
  Gorge.Skin(figure).sharedMaterial = figureMaterial
end

local function SetAmbientLight(scope)
  for name, value in pairs(DUSK) do
    local before = Engine.RenderSettings[name]
    scope:OnLeave(function() Engine.RenderSettings[name] = before end)
    Engine.RenderSettings[name] = value
  end
end

function Gorge.Enter(scope)
  root = scope:Spawn("Assets/Arts/Gorge/Gorge.prefab").transform
  figureMaterial = scope:Asset("Assets/Arts/Gorge/figure.mat", Engine.Material)
  Gorge.controller = root:GetComponent(typeof(Host.RPGController))
  Gorge.controller:EnterRPG()
  LuaHelper.AddCameraToStack(Gorge.controller.CameraMain) -- or the firestorm's veil would cover the interface too
  scope:OnLeave(function()
    LuaHelper.ResetUICameraToCameraRenderTypeBase()
    Gorge.controller:DisableRenderFeature()
    Gorge.controller:ExitRPG()
  end)

  follow = Gorge.Find("Cameras/Follow", Engine.CharacterCamera)
  farthest = follow.distance
  SetAmbientLight(scope)
  look, grading, mood = Gorge.Find("Setting", Host.RPGMapSetting), MOODS.calm, MOODS.calm
  look:OpenFog(true)
  for _, figure in ipairs({ "Party/Knight", "Cutscene/Double", "Ogre" }) do
    Dress(Gorge.Find(figure))
  end
  Gorge.Light(Gorge.Find("Ogre"))
end

--- Where the follow camera would stand at `distance`, and the point at which it looks.
local function CameraPoints(distance)
  local back = Engine.Quaternion.Euler(follow.pitch, follow.yaw, 0) * Vector3.forward * -distance
  return follow.follow.position + back, follow.lookAt.position + follow.lookAtOffset
end

--- The distance at which nothing of the scenery stands between the camera and what it looks at.
local function ClearDistance(wanted)
  local distance = wanted
  for _ = 1, 3 do
    local camera, target = CameraPoints(distance)
    local sight = camera - target
    local length = sight.magnitude
    local hit, found = Engine.Physics.SphereCast(Engine.Ray(target, sight.normalized), CAMERA_CLEARANCE, length, CAMERA_STOPS)
    if not hit then return distance end
    distance = math.max(CAMERA_NEAREST, distance * (found.distance / length) - CAMERA_CLEARANCE)
    if distance == CAMERA_NEAREST then return distance end
  end
  return distance
end

--- The camera comes in at once when the scenery would hide the figure, and goes back out gently.
local function KeepInSight()
  if not follow.follow or not follow.lookAt then return end
  local clear = ClearDistance(farthest)
  follow.distance = math.min(clear, follow.distance + CAMERA_EASE_OUT * Engine.Time.deltaTime)
end

function Gorge.Tick()
  KeepInSight()
  grading = Vector3.Lerp(grading, mood, Engine.Time.deltaTime / MOOD_SECONDS)
  look:ChangeHSV(grading)
end

return Gorge
