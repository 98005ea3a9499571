-- Turns the town's layout into what the walking grid and the workers take: a cell map and outlines.

local Layout = require "Views.City.Layout"

local Vector2 = Host.Engine.Vector2

local BLOCKED, OPEN, NO_STROLLING = 0, 5, 8

local Grid = {}

function Grid.CellMap()
  local size, half = Layout.size, Layout.size // 2
  local map = {}
  for i = 1, size * size do
    map[i] = BLOCKED
  end
  local function Fill(area, code)
    for y = area.y, area.y + area.depth - 1 do
      for x = area.x, area.x + area.width - 1 do
        map[(half + y) * size + half + x + 2] = code -- the map's first element belongs to no cell
      end
    end
  end
  Fill(Layout.town, OPEN)
  Fill(Layout.trainingGround, NO_STROLLING)
  for _, area in pairs(Layout.lots) do
    Fill(area, BLOCKED)
  end
  return map
end

--- The cells around a building, in walking order from its north-west corner.
function Grid.Outline(name)
  local area = Layout.lots[name]
  local x, y = area.x - 1, area.y + area.depth
  local cells = {}
  for _, side in ipairs({ { 0, -1, area.depth }, { 1, 0, area.width }, { 0, 1, area.depth }, { -1, 0, area.width } }) do
    local dx, dy, length = table.unpack(side)
    for _ = 0, length do
      cells[#cells + 1] = Vector2(x, y)
      x, y = x + dx, y + dy
    end
  end
  return cells
end

return Grid
