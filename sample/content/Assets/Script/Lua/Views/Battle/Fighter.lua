-- One side of the fight: its health, the bar over its head, and the numbers that fly off it.

local Widgets = require "UI.Widgets"

local HURT, CRITICAL = 1, 4 -- the emitter's number types

local Fighter = {}
Fighter.__index = Fighter

--- Options: health, color and width of the bar, and its height over the ground.
function Fighter.New(scope, transform, options)
  local attributes = transform:GetComponent(typeof(Host.DebugUnitAttrInspector))
  attributes.hpMax, attributes.hpCur = options.health, options.health

  local bar = Widgets.Bar(Widgets.Screen(scope, "world"), {
    anchor = "Bottom", color = options.color, width = options.width, height = 18,
  })
  local pins = Host.HUDManager.Instance(false)
  local pin = pins:AddRpgHUD(transform, bar)
  pin.Offset = Host.Engine.Vector3(0, options.height, 0)
  scope:OnLeave(function() pins:RemoveHUD(pin) end)
  attributes:SetAttributeChangeCallBack(function(_, health)
    Widgets.SetBar(bar, health / options.health)
    bar.alpha = health > 0 and 1 or 0
  end)
  return setmetatable({ transform = transform, attributes = attributes }, Fighter)
end

function Fighter:IsAlive()
  return self.attributes.hpCur > 0
end

function Fighter:Hurt(amount, critical)
  self.attributes.hpCur = math.max(self.attributes.hpCur - amount, 0)
  self.attributes:OnCurHPChange()
  local kind, sideways = critical and CRITICAL or HURT, math.random(-75, -5)
  Host.EmitManager.inst:Emit2(self.transform, kind, amount, sideways, 0, critical, 0)
end

function Fighter:DistanceTo(point)
  return Host.Engine.Vector3.Distance(self.transform.position, point)
end

return Fighter
