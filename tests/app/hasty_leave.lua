-- Leaves the troops view for the battle in the frame after a formation fell, while its units are still dying, and
-- stays a while. See restless_test.cpp.

require "Main"

local Player = dofile(os.getenv("PLAYER_SCRIPT"))

local Engine = Host.Engine
local STATE = Host.Troops.ENMU_SQUARE_STAT

local STAY_FRAMES = 30

local function Fallen()
  local found = Engine.Object.FindObjectsOfType(typeof(Host.Troops))
  for index = 0, found.Count - 1 do
    if found[index].m_formation_last_state == STATE.DEAD then return true end
  end
end

local journey = coroutine.create(function()
  Player.TapButton("Troops")
  Player.AwaitText("200 formations")
  Player.Await("a formation's fall", Fallen)
  Player.TapButton("Battle")
  Player.Frames(STAY_FRAMES)
end)

Player.Play(journey)
