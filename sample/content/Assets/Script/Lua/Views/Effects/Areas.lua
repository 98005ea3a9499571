-- The three skill indicators along the front of the yard, and a drawn sector that goes before the ogre.

local Duel = require "Views.Effects.Duel"

local Engine = Host.Engine
local Vector3 = Engine.Vector3

local SECTOR, CIRCLE, ARROW = 1, 2, 3
local FRIEND, ENEMY = 0, 1

local Areas = {}

local tool, pads

local function Pad(scope, x, z, heading)
  local pad = scope:Object("Pad").transform
  pad.position, pad.eulerAngles = Vector3(x, 0, z), Vector3(0, heading, 0)
  return pad
end

function Areas.Enter(scope)
  -- An arrow is never longer than its distance from the world's origin.
  pads = { Pad(scope, -7, -3.6, 70), Pad(scope, 0, -2.8, 0), Pad(scope, 3.4, -2.8, 90) }
  tool = scope:Object("Areas"):AddComponent(typeof(Host.SkillAreaTool))
  scope:OnLeave(function() tool:destroy() end)
  tool:LuaCallStartDraw(SECTOR, 60, 3.2, 0, 0, pads[SECTOR], FRIEND)
  tool:LuaCallStartDraw(CIRCLE, 60, 1.5, 0, 0, pads[CIRCLE], FRIEND)
  tool:LuaCallStartDraw(ARROW, 60, 1.5, 4, 1, pads[ARROW], FRIEND)

  local reach = scope:Object("Reach", Duel.ogre.transform):AddComponent(typeof(Host.DrawTool))
  reach:LuaCallStartDraw(SECTOR, 80, 2.2, 0, 0, nil, ENEMY)
end

function Areas.Tick()
  local swing = math.sin(Engine.Time.time * 1.5)
  if pads[SECTOR].childCount > 0 then tool:LuaCallStartDraw(SECTOR, 55 + 20 * swing, 3.2, 0, 0, nil, FRIEND) end
  if pads[CIRCLE].childCount > 0 then tool:LuaCallStartDraw(CIRCLE, 0, 1.4 + 0.15 * swing, 0, 0, nil, ENEMY) end
  if pads[ARROW].childCount > 0 then tool:LuaCallStartDraw(ARROW, 0, 0, 3.6 + 0.6 * swing, 1, nil, FRIEND) end
end

return Areas
