-- Runs the downloaded game unchanged, and plays it from the world map to its end. See journey_test.cpp.

require "Main"

local Player, BattleRoute = dofile(os.getenv("PLAYER_SCRIPT"))

local Engine = Host.Engine
local STATE = Host.Troops.ENMU_SQUARE_STAT

local SETTLE_SECONDS = 1.5
local RIDERS_CAMP, RIDERS_GOAL = Engine.Vector3(3550.5, 0, 3550.2), Engine.Vector3(3556, 0, 3546)

local function Pass(seconds)
  local over = Engine.Time.unscaledTime + seconds
  Player.Await("time to pass", function() return Engine.Time.unscaledTime >= over end)
end

--- Holds the game still, with its last picture on the display, until the test has looked.
local function Show(stage)
  Pass(SETTLE_SECONDS)
  io.stdout:write(stage, "\n"):flush()
  assert(io.stdin:read(), "the test has gone")
end

local function SeeTheMap()
  Player.AwaitText("X 3606   Y 3612")
  Show("map")
end

local function Formations()
  local found, list = Engine.Object.FindObjectsOfType(typeof(Host.Troops)), {}
  for index = 1, found.Count do list[index] = found[index - 1] end
  return list
end

local function AwaitFormation(what, fits)
  return Player.Await(what, function()
    for _, formation in ipairs(Formations()) do
      if fits(formation) then return formation end
    end
  end)
end

local function IsAt(formation, place)
  return (formation.transform.position - place).magnitude < 0.5
end

local function March()
  Player.TapButton("Troops")
  local riders = AwaitFormation("the riders", function(formation) return IsAt(formation, RIDERS_CAMP) end)
  Pass(SETTLE_SECONDS)
  local point = Engine.Camera.main:WorldToScreenPoint(RIDERS_GOAL)
  Player.Tap(point.x, point.y)
  Show("march")
  Player.Await("the riders' arrival", function() return IsAt(riders, RIDERS_GOAL) end)
end

local function WatchAFight()
  Player.TapButton("Close")
  local function IsFighting(formation) return formation.m_formation_last_state == STATE.FIGHT end
  AwaitFormation("a fight", IsFighting)
  Show("fight")
end

local function VisitTheCity()
  Player.TapButton("City")
  Player.AwaitText("The bakery is on fire!")
  Show("city")
end

local function WinTheGate()
  Player.TapButton("Battle")
  BattleRoute.HurryToTheParley()
  BattleRoute.PickTheFight()
  Show("battle")
  BattleRoute.Win()
  Show("victory")
  Player.TapButton("Return to the map")
end

math.randomseed(1)
local journey = coroutine.create(function()
  SeeTheMap()
  March()
  WatchAFight()
  VisitTheCity()
  WinTheGate()
  SeeTheMap()
end)

Player.Play(journey)
