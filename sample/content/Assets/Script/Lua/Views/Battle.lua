-- The close-up mode: a knight crosses a misty gorge and fights the ogre who holds its gate.

local Ferry = require "Views.Battle.Ferry"
local Fight = require "Views.Battle.Fight"
local Gorge = require "Views.Battle.Gorge"
local Hud = require "Views.Battle.Hud"
local Knight = require "Views.Battle.Knight"

local ARCH, BRIDGE, FERRY, GATE = "1", "2", "3", "4" -- the volumes' act numbers
local PLACES = { [ARCH] = "Greymist Gorge", [BRIDGE] = "A ward bars the broken bridge" }
local LAST_BLOW_SECONDS = 2.2

local Battle = { hint = "Stick, arrows or W A S D to walk; drag to look around." }

local story, reached

local function WaitUntil(condition)
  while not condition() do
    coroutine.yield()
  end
end

local function WaitFor(volume)
  WaitUntil(function() return reached[volume] end)
end

local function Wait(seconds)
  local over = Host.Engine.Time.time + seconds
  WaitUntil(function() return Host.Engine.Time.time >= over end)
end

local function CrossTheGorge()
  Hud.SetTask("Follow the road to the gate")
  WaitUntil(function() return reached[BRIDGE] or reached[FERRY] end)
  Hud.SetTask("Step onto the floating stone")
  WaitFor(FERRY)
  Hud.SetTask("Ride across")
  Ferry.Depart()
  WaitUntil(Ferry.HasArrived)
  Hud.SetTask("Go ashore")
end

--- The volume at the landing starts and ends the cutscene by itself.
local function MeetTheOgre()
  WaitFor(GATE)
  Knight.SetFree(false)
  Hud.SetCinematic(true)
  Gorge.Light(Gorge.Find("Cutscene/Double"))
  WaitUntil(function() return not Gorge.Find("Cutscene").gameObject.activeSelf end)
  Gorge.Light(Knight.transform)
  Gorge.LookAhead(Knight.transform)
  Hud.SetCinematic(false)
  Knight.SetFree(true)
  Hud.SetTask("Step up to the ogre")
end

local function FightForTheGate(scope)
  WaitFor("Gatekeeper")
  Hud.SetTask("Defeat the ogre")
  Gorge.SetMood("fight")
  Fight.Begin(scope)
  WaitUntil(Fight.Outcome)
  Hud.SetCinematic(true)
  Gorge.SetMood(Fight.Outcome())
  Wait(LAST_BLOW_SECONDS)
  ui.OpenPanel("Outcome", Fight.Outcome())
end

function Battle.Enter(scope)
  reached = {}
  function RPGTriggerEnterEvent(act)
    reached[act] = true
    Hud.Announce(PLACES[act])
  end
  function RPGTriggerExitEvent() Hud.Announce(nil) end
  function RPGBattleTriggerEvent(name) reached[name] = true end

  Gorge.Enter(scope)
  Hud.Enter(scope)
  Knight.Enter(Hud.stick)
  Ferry.Enter()
  story = coroutine.create(function()
    WaitUntil(Knight.IsReady)
    Gorge.Light(Knight.transform)
    Knight.SetFree(true)
    CrossTheGorge()
    MeetTheOgre()
    FightForTheGate(scope)
  end)
end

function Battle.Tick()
  if coroutine.status(story) == "suspended" then
    local running, failure = coroutine.resume(story)
    if not running then error(debug.traceback(story, failure), 0) end
  end
  Gorge.Tick()
  Hud.Tick()
  Knight.Tick()
  Fight.Tick()
end

function Battle.Leave()
  RPGTriggerEnterEvent, RPGTriggerExitEvent, RPGBattleTriggerEvent = nil, nil, nil
end

return Battle
