-- A troop formation on the map, with its route line and its standard. The rules are here; the client only shows them.

local Layout = require("Views.Troops.Layout")

local Engine, Troops = Host.Engine, Host.Troops
local STATE = Troops.ENMU_SQUARE_STAT

local SPEED = 2.2
local LINE_LIFT = Engine.Vector3(0, 0.1, 0)
local LINE_COLOURS = { blue = { 0.15, 0.45, 1 }, red = { 0.95, 0.2, 0.15 } }
local SKILL_RADIUS = 1.5

local Army = {}
Army.__index = Army

local function Lines()
  return Host.MarchLineMgr.Instance(false)
end

--- `design` is what `Layout.Describe` takes, with an optional `template`, and the `side` ("blue" or "red") whose
--- standard and route colour it shows. It is given back with `scope`.
function Army.New(scope, design, position, facing)
  local object = scope:Spawn(Layout.Prefab(design.template or "formation"))
  local troops = object:GetComponent(typeof(Troops))
  local army = setmetatable({ scope = scope, design = design, object = object, troops = troops, strength = 1 }, Army)
  troops.m_move_smoke_particle_str = design.side and Layout.Prefab("troop_dust") or ""
  Troops.InitPositionS(troops, position, facing)
  Troops.InitFormationS(troops, Layout.Describe(design, 1), Engine.Color(1, 1, 1, 1))
  army:Order(STATE.IDLE, facing)
  if design.side then
    army.standard = scope:Spawn(Layout.Prefab("standard_" .. design.side)).transform
    scope:OnLeave(function() army:DropRoute() end)
  end
  return army
end

function Army:Position()
  return self.object.transform.position
end

function Army:Order(state, toward)
  Troops.SetStateS(self.troops, state, self:Position(), toward, SPEED)
end

function Army:DropRoute()
  if self.route then Lines():DestroyTroopLine(self.route) end
  self.route, self.goal = nil, nil
end

--- Answers how many seconds the march takes.
function Army:MarchTo(goal)
  self:Order(STATE.MOVE, goal)
  if self.design.side then
    self:DropRoute()
    local r, g, b = table.unpack(LINE_COLOURS[self.design.side])
    self.route, self.goal = Lines():CreateTroopLine(Layout.Prefab("troop_line")), goal
    Lines():SetTroopLineColor(self.route, r, g, b, 0)
    Lines():SetTroopLinePath(self.route, { self:Position() + LINE_LIFT, goal + LINE_LIFT })
    self.route:Fade(false)
  end
  return (goal - self:Position()).magnitude / SPEED
end

function Army:Halt()
  self:DropRoute()
  self:Order(STATE.IDLE, self:Position())
end

function Army:Tick()
  if self.standard then self.standard.position = self:Position() end
  if self.goal and (self.goal - self:Position()).magnitude < 0.01 then self:Halt() end
end

--- The first FIGHT order only arms the attack layout; the next, in the first round, closes the ranks.
function Army:Engage(enemy)
  self:DropRoute()
  self:Order(STATE.FIGHT, enemy:Position())
  if enemy.troops then self.troops:SetAttackTarget(enemy.troops) else self.troops:SetAttackCity(enemy.object) end
  Troops.EnterAttackStateS(self.troops)
end

--- One round of a fight, as a server would report it.
function Army:Fight(enemy, loss)
  self:Order(STATE.FIGHT, enemy:Position())
  self.strength = math.max(0, self.strength - loss)
  Troops.SetFormationInfoS(self.troops, Layout.Describe(self.design, self.strength))
end

function Army:UseSkill(enemy)
  Troops.RageFullS(self.troops)
  local hero = Layout.HEROES[self.design.hero][1]
  Troops.TriggerSkillS(self.troops, hero, enemy:Position(), Layout.Prefab("troop_fireball"), SKILL_RADIUS)
end

function Army:Win()
  Troops.ExitAttackStateS(self.troops)
  self.troops:SetAttackCity(nil)
  self:Halt()
  Troops.SetHeroLevelUpEffectiveS(self.troops, Layout.Prefab("troop_rage"))
end

function Army:Fall()
  self:Order(STATE.DEAD, self:Position())
  if self.standard then self.standard.gameObject:SetActive(false) end
end

function Army:FadeOut()
  Troops.FadeOut_S(self.troops)
end

return Army
