-- Walks the knight along the gorge, leg by leg, and checks in every frame that no scenery stands between the camera and
-- him. See sample_views_test.cpp.

require "Main"

local Player = dofile(os.getenv("PLAYER_SCRIPT"))

local Engine = Host.Engine
local Input, Kind, Vector3 = Engine.Input, Engine.Input.Kind, Engine.Vector3

-- The probes copy the scenery's drawn shapes onto a layer that nothing else uses, so that the check sees what the
-- player sees whatever the game itself gives its camera to avoid.
local PROBE_LAYER = 20
local SCENERY = { "Setting/Ruins", "Setting/Cliffs" }
local SIGHTS = { 0.9, 1.5 } -- heights on the knight that must show: his middle and his head
local LEGS = { { "W", 12 }, { "S", 1.5 }, { "D", 2.5 }, { "W", 2 }, { "A", 1.2 } }

local gorge, knight, hidden, frames = nil, nil, 0, 0

local function AddProbes()
  for _, path in ipairs(SCENERY) do
    local shape = gorge:Find(path)
    local probe = Engine.GameObject("Probe")
    probe.layer = PROBE_LAYER
    probe.transform:SetParent(shape, false)
    local collider = probe:AddComponent(typeof(Engine.MeshCollider))
    collider.sharedMesh = shape:GetComponent(typeof(Engine.MeshFilter)).sharedMesh
    collider.isTrigger = true
  end
end

local function Hidden()
  local eye = Engine.Camera.main.transform.position
  for _, height in ipairs(SIGHTS) do
    local sight = knight.position + Vector3(0, height, 0) - eye
    if Engine.Physics.Raycast(Engine.Ray(eye, sight.normalized), sight.magnitude, 1 << PROBE_LAYER) then return true end
  end
  return false
end

local function Walk(key, seconds)
  Input.Submit(Kind.KeyDown, Engine.KeyCode[key])
  local over = Engine.Time.unscaledTime + seconds
  while Engine.Time.unscaledTime < over do
    coroutine.yield()
    frames = frames + 1
    if Hidden() then hidden = hidden + 1 end
  end
  Input.Submit(Kind.KeyUp, Engine.KeyCode[key])
  Player.Frames(2)
end

local journey = coroutine.create(function()
  Player.TapButton("Battle")
  Player.AwaitText("Follow the road to the gate")
  gorge = Engine.GameObject.Find("Gorge(Clone)").transform
  knight = gorge:Find("Party/Knight")
  AddProbes()
  for _, leg in ipairs(LEGS) do Walk(leg[1], leg[2]) end
  io.stdout:write(string.format("hidden %d of %d frames\n", hidden, frames)):flush()
end)

Player.Play(journey)
