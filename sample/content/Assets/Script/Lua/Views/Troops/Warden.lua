-- A guardian: shamans in a ring around a troll. It answers the calls that a duel makes of an `Army`.

local Layout = require("Views.Troops.Layout")

local Engine, Guardian, Troops = Host.Engine, Host.Guardian, Host.Troops
local STATE = Troops.ENMU_SQUARE_STAT

local SPEED = 1.2
local RADIUS = 2.2
local LOAD_SECONDS = 0.3

local Warden = {}
Warden.__index = Warden

local function OnGround(point)
  return Engine.Vector2(point.x, point.z)
end

function Warden.New(scope, design, position, facing)
  local object = scope:Spawn(Layout.Prefab("guardian"))
  local guardian = object:GetComponent(typeof(Guardian))
  Guardian.InitPositionS(guardian, OnGround(position), OnGround(facing))
  Guardian.InitFormationS(guardian, Layout.Describe(design, 1), Engine.Color(1, 1, 1, 1))
  Guardian.SetCampS(guardian, Troops.ENUM_FORMATION_CAMP.Enemy)
  Guardian.SetRadiusS(guardian, RADIUS)
  local warden = setmetatable({ design = design, object = object, guardian = guardian, strength = 1 }, Warden)
  warden.beast = object.transform:Find("BeastSlot/troll").gameObject:GetComponent(typeof(Engine.Animation))
  -- Its units face north until an order reaches them.
  scope:After(LOAD_SECONDS, function() warden:Order(STATE.IDLE, facing) end)
  return warden
end

function Warden:Position()
  return Guardian.GetShowPositionS(self.guardian)
end

function Warden:Order(state, toward)
  Guardian.SetStateS(self.guardian, state, OnGround(self:Position()), OnGround(toward), SPEED)
end

function Warden:MarchTo(goal)
  self:Order(STATE.MOVE, goal)
  return (goal - self:Position()).magnitude / SPEED
end

function Warden:Tick() end

function Warden:Engage(enemy)
  self:Order(STATE.FIGHT, enemy:Position())
end

function Warden:Fight(enemy, loss)
  self:Engage(enemy)
  self.strength = math.max(0, self.strength - loss)
  Guardian.SetFormationInfoS(self.guardian, Layout.Describe(self.design, self.strength))
end

--- The order starts no clip; this one's events show the effect and end the skill.
function Warden:UseSkill()
  Guardian.TriggerSkillS(self.guardian, "")
  self.beast:Play("troll_skill")
end

function Warden:Fall()
  self:Order(STATE.DEAD, self:Position())
  Guardian.FadeOut_S(self.guardian)
end

return Warden
