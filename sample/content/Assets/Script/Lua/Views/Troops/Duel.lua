-- Two formations meet, fight until the defender falls, and are replaced by fresh ones, for ever.

local Scope = require("Scope")

local Vector3 = Host.Engine.Vector3

local ROUND_SECONDS = 1
local ATTACKER_LOSS, DEFENDER_LOSS = 0.025, 0.075
local ROUNDS_PER_SKILL = 4
local PAUSE_SECONDS = 1.5
local FADE_SECONDS = 0.4

local Wait = coroutine.yield

local Duel = {}
Duel.__index = Duel

local function East(place, distance)
  return place + Vector3(distance, 0, 0)
end

local function Fight(attacker, defender)
  attacker:Engage(defender)
  defender:Engage(attacker)
  local round = 0
  while defender.strength > 0 do
    Wait(ROUND_SECONDS)
    round = round + 1
    attacker:Fight(defender, ATTACKER_LOSS)
    defender:Fight(attacker, DEFENDER_LOSS)
    if round % ROUNDS_PER_SKILL == 1 then defender:UseSkill(attacker) end
    if round % ROUNDS_PER_SKILL == 3 then attacker:UseSkill(defender) end
  end
  Wait(ROUND_SECONDS)
  defender:Fall()
  attacker:Win()
end

function Duel:Play()
  local plan, place = self.plan, self.plan.place
  local west, east = plan.attacker, plan.defender
  local home = East(place, -west.reach - west.march)
  self.cast = Scope.New()
  local attacker = west.class.New(self.cast, west.design, home, place)
  local defender = east.class.New(self.cast, east.design, East(place, east.reach + east.march), place)
  self.fighters = { attacker, defender }

  -- Units that are still loading would miss the orders.
  Wait(PAUSE_SECONDS)
  local seconds = attacker:MarchTo(East(place, -west.reach))
  if east.march > 0 then seconds = math.max(seconds, defender:MarchTo(East(place, east.reach))) end
  Wait(seconds)
  Fight(attacker, defender)
  Wait(PAUSE_SECONDS)
  Wait(attacker:MarchTo(home))
  attacker:FadeOut()
  Wait(FADE_SECONDS)
  self.cast:Close()
end

--- `plan` has the `place` where the fronts meet, an `attacker` from the west and a `defender` from the east. Each has
--- a `class`, its `design`, the `reach` from its middle to its front, and how far it must `march`.
function Duel.Start(scope, plan)
  local duel = setmetatable({ plan = plan }, Duel)
  local script = coroutine.wrap(function()
    while true do duel:Play() end
  end)
  local function Continue() scope:After(script(), Continue) end
  Continue()
  scope:OnLeave(function() duel.cast:Close() end)
  return duel
end

function Duel:Tick()
  for _, fighter in ipairs(self.fighters) do fighter:Tick() end
end

return Duel
