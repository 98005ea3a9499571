-- The rules of the fight. The ogre chases, smashes twice and hurls fire; the knight strikes, and every blow that
-- lands brings his firestorm nearer.

local Fighter = require "Views.Battle.Fighter"
local Gorge = require "Views.Battle.Gorge"
local Hud = require "Views.Battle.Hud"
local Knight = require "Views.Battle.Knight"
local Widgets = require "UI.Widgets"

local Engine = Host.Engine
local Input, KeyCode, Vector3 = Engine.Input, Engine.KeyCode, Engine.Vector3

local CHEST, OVERHEAD = Vector3(0, 1.2, 0), Vector3(0, 2.6, 0)
local SWORD = { reach = 3.2, damage = { 170, 240 }, landsAfter = 0.45, seconds = 0.8, criticalChance = 0.25 }
local CLUB = { reach = 2.4, radius = 1.5, damage = { 100, 140 }, effect = "quake", landsAfter = { 0.77, 2.17 } }
local FIREBALL = {
  radius = 1.6, damage = { 140, 180 }, effect = "explosion", leavesAfter = 0.7, seconds = 0.7, arc = 2.5,
}
local STORM = { blows = 3, fireballs = 4, interval = 0.3, seconds = 2.4 }
local OGRE_SPEED, OGRE_TURN_RATE = 2.6, 6
local FIGHT_CAMERA_YAW = -55

local Fight = {}

local scope, knight, ogre, brute, ogreAnimator, stormButton
local outcome, busy, charge, chasing

--- Calls `action` after `seconds`, unless the fight is over by then.
local function Later(seconds, action)
  scope:After(seconds, function()
    if not outcome then action() end
  end)
end

local function Play(name, position, placed)
  scope:Effect(name, position, Gorge.FIGURE_LAYER, function(effect)
    effect.transform.eulerAngles = Vector3(0, Engine.Camera.main.transform.eulerAngles.y, 0)
    if placed then placed(effect) end
  end)
end

local function Finish(result)
  outcome = result
  Gorge.controller:DisableRenderFeature()
  Gorge.controller:ExitFight()
  Knight.SetFree(false)
  if result == "victory" then
    brute.dead = true
    Knight.animator:CrossFade("cheer", 0.2)
    Play("blessing", knight.transform.position)
  else
    Knight.animator:SetTrigger("Dead1")
    ogreAnimator:CrossFade("idle3", 0.3)
  end
end

local function Wound(victim, weapon, critical)
  victim:Hurt(math.random(table.unpack(weapon.damage)) * (critical and 2 or 1), critical)
  if not victim:IsAlive() then Finish(victim == ogre and "victory" or "defeat") end
end

local function Blast(point, victim, weapon)
  Play(weapon.effect, point)
  Gorge.Shake()
  if victim:DistanceTo(point) <= weapon.radius then Wound(victim, weapon, false) end
end

--- It comes down where the victim stands now.
local function Hurl(thrower, victim)
  local aim = victim.transform.position
  Play("fireball", thrower.transform.position + OVERHEAD, function(fireball)
    Host.LuaHelper.SetEffectBezierToPostion(fireball, aim + CHEST, FIREBALL.arc, FIREBALL.seconds)
    Later(FIREBALL.seconds, function() Blast(aim, victim, FIREBALL) end)
  end)
end

local function SetCharge(blows)
  charge = math.min(blows, STORM.blows)
  stormButton.enabled = charge == STORM.blows
end

--- The knight faces the ogre and plays a move, and cannot be steered until it is over.
local function Perform(state, seconds)
  busy = true
  Knight.SetFree(false)
  knight.transform:LookAt(ogre.transform.position)
  Knight.animator:CrossFade(state, 0.1)
  Later(seconds, function()
    busy = false
    Knight.SetFree(true)
  end)
end

local function Strike()
  if busy or outcome then return end
  Perform("attack" .. math.random(3), SWORD.seconds)
  Later(SWORD.landsAfter, function()
    if knight:DistanceTo(ogre.transform.position) > SWORD.reach then return end
    Play("slash", ogre.transform.position + knight.transform.forward * -0.8)
    SetCharge(charge + 1)
    Wound(ogre, SWORD, math.random() < SWORD.criticalChance)
  end)
end

local function Firestorm()
  if busy or outcome or charge < STORM.blows then return end
  SetCharge(0)
  Perform("cheer", STORM.seconds)
  Play("blessing", knight.transform.position)
  Gorge.controller:SetRenderFeatureEnable(true)
  for i = 1, STORM.fireballs do
    Later(i * STORM.interval, function() Hurl(knight, ogre) end)
  end
  Later(STORM.seconds, function() Gorge.controller:DisableRenderFeature() end)
end

local function Smash()
  Blast(ogre.transform.position + ogre.transform.forward * CLUB.reach, knight, CLUB)
end

--- The entity's flags change the ogre's animation, and what he does follows from the state that it enters.
local function FollowOgreStates()
  local events = brute:GetComponent(typeof(Host.NativeEventsComp))
  local function OnEnter(state, action) events:AddAnimatorStateEnterCb(Engine.Animator.StringToHash(state), action) end
  OnEnter("run", function() chasing = true end)
  OnEnter("attack1", function()
    for _, seconds in ipairs(CLUB.landsAfter) do
      Later(seconds, Smash)
    end
  end)
  OnEnter("attack3", function()
    brute.move = true
    Later(FIREBALL.leavesAfter, function() Hurl(ogre, knight) end)
  end)
end

local function Chase()
  local body, seconds = ogre.transform, Engine.Time.deltaTime
  local facing = Engine.Quaternion.LookRotation(knight.transform.position - body.position)
  body.rotation = Engine.Quaternion.Slerp(body.rotation, facing, OGRE_TURN_RATE * seconds)
  if knight:DistanceTo(body.position) > CLUB.reach then
    body.position = Vector3.MoveTowards(body.position, knight.transform.position, OGRE_SPEED * seconds)
  else
    body.rotation, chasing, brute.attack = facing, false, true
  end
end

function Fight.Begin(viewScope)
  scope, outcome, busy, chasing = viewScope, nil, false, false
  scope:OnLeave(function() scope = nil end)
  scope:Package("EmitNumbers")
  knight = Fighter.New(scope, Knight.transform, { health = 1800, color = "green", width = 100, height = 2.2 })
  ogre = Fighter.New(scope, Gorge.Find("Ogre"), { health = 2400, color = "red", width = 170, height = 3.5 })
  brute = Gorge.Find("Ogre/Graphics", Host.RPG.EntitySLGFight)
  ogreAnimator = brute:GetComponent(typeof(Engine.Animator))

  local _, buttons = Widgets.Buttons(Hud.screen, {
    anchor = "BottomRight", x = 32, y = 48, width = 190,
    { text = "Firestorm (F)", color = "gold", height = 72, onClick = Firestorm },
    { text = "Strike (Space)", color = "red", height = 72, onClick = Strike },
  })
  stormButton = buttons[1]
  SetCharge(0)
  FollowOgreStates()
  Gorge.SwingCamera(FIGHT_CAMERA_YAW)
  Gorge.controller:EnterFight()
  brute.move = true
end

--- "victory" or "defeat", or nil while it lasts.
function Fight.Outcome()
  return outcome
end

function Fight.Tick()
  if not scope or outcome then return end
  if chasing then Chase() end
  if Input.GetKey(KeyCode.F) then Firestorm() end
  if Input.GetKey(KeyCode.Space) then Strike() end
end

return Fight
