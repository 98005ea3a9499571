-- Two hundred formations that march up and down.

local Army = require("Views.Troops.Army")

local Vector3 = Host.Engine.Vector3

local COLUMNS, ROWS = 20, 10
local COLUMN_GAP, ROW_GAP = 6, 13
local MARCH = Vector3(0, 0, 20)

local Crowd = { SIZE = COLUMNS * ROWS }

local DESIGNS = {}
for i, side in ipairs({ "blue", "red" }) do
  DESIGNS[i] = {
    hero = "hero_" .. side,
    units = { ["cavalry_" .. side] = 400, ["infantry_" .. side] = 1200, ["archer_" .. side] = 700 },
  }
end

local function Patrol(scope, army, way)
  scope:After(army:MarchTo(army:Position() + way), function() Patrol(scope, army, way * -1) end)
end

--- They stand around `centre`, and go with `scope`.
function Crowd.Muster(scope, centre)
  for row = 0, ROWS - 1 do
    for column = 0, COLUMNS - 1 do
      local place = centre + Vector3((column - (COLUMNS - 1) / 2) * COLUMN_GAP, 0, (row - (ROWS - 1) / 2) * ROW_GAP)
      local way = column % 2 == 0 and MARCH * -1 or MARCH
      place = place - way * 0.5
      Patrol(scope, Army.New(scope, DESIGNS[column % 2 + 1], place, place + way), way)
    end
  end
end

return Crowd
