-- The player's figure, and the stick and keys that steer it.

local Gorge = require "Views.Battle.Gorge"

local Engine = Host.Engine
local Input = Engine.Input

local DEAD_ZONE = 0.2 -- a thumb that rests within it would still turn the figure, and keep it going
local IN_SHADE, IN_LIGHT = Engine.Color(0.68, 0.66, 0.8, 1), Engine.Color(1, 1, 1, 1)

local Knight = {}

local control, axes, stick, pressed

local function SetPressed(now)
  if now == pressed then return end
  pressed = now
  if now then control:SetJosyBegin() else control:SetJosyEnd() end
end

--- The character light knows nothing of the scenery's shadows, so a volume under the arch stands in for its.
local function DimUnderTheArch()
  local shade = Gorge.Find("Shade", Host.ShadowAreaTrigger)
  local function Tint(color) Gorge.Skin(Knight.transform).material:SetColor("_Color", color) end
  shade:SetCollisionEnterCb(function() Tint(IN_SHADE) end)
  shade:SetCollisionLeaveCb(function() Tint(IN_LIGHT) end)
end

--- The figure takes the stand-in's place within the next frames.
function Knight.Enter(onScreenStick)
  control, stick, pressed = Gorge.controller.HostContainer, onScreenStick, false
  axes = control:GetComponent(typeof(Engine.InputAxes))
  Knight.transform = control.transform
  Knight.animator = Gorge.Find("Party/Knight/Graphics", Engine.Animator)
  Gorge.controller.isActiviteHostContainer = true
  DimUnderTheArch()
end

function Knight.IsReady()
  return control.entityHost ~= nil
end

--- While it is not free, it stands still whatever the player does.
function Knight.SetFree(free)
  control.enabled = free
  if free then return end
  SetPressed(false)
  Knight.animator:SetBool("isIdleTurn", false)
end

--- The controller reads the keys' axes by itself, but walks only while it is told of a press.
function Knight.Tick()
  if not Knight.IsReady() or not control.enabled then return end
  local byStick = math.max(math.abs(stick.x), math.abs(stick.y)) >= DEAD_ZONE
  axes.value = byStick and Engine.Vector2(stick.x, stick.y) or Engine.Vector2(0, 0)
  SetPressed(byStick or Input.GetAxis("Movement X") ~= 0 or Input.GetAxis("Movement Y") ~= 0)
end

return Knight
