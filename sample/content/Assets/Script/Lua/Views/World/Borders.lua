-- The alliances' borders: close up solid around their lands and dashed around their claims, from afar the lands only.

local Alliances = require("Views.World.Alliances")
local Map = require("Views.World.Map")

local ManorMgr = Host.ManorMgr
local Vector2 = Host.Engine.Vector2

local MAP_POINTS = 7202
local FIRST_STRATEGIC_DXF = 22000
local WIDTH, FAR_WIDTH, DASH = 0.6, 1.2, 0.8
local ANY_WINDING = 2 -- the client turns the line so that the territory lies on its left

local Borders = {}

local function Items(id, rectangles, items)
  for _, rectangle in ipairs(rectangles) do
    items[#items + 1] = Host.ManorItem(id, Alliances[id].color, table.unpack(rectangle))
  end
  return items
end

local function Layer(kind, holding, dash)
  local items = {}
  for id, alliance in ipairs(Alliances) do Items(id, alliance[holding], items) end
  local layer = Host.ManorData()
  layer.type, layer.list, layer.width, layer.uvStep = kind, items, WIDTH, dash
  return layer
end

--- A server would send these points ready made.
local function Outline(id)
  local raster = Host.ManorMapItem(MAP_POINTS, MAP_POINTS, 0, 0)
  for _, item in ipairs(Items(id, Alliances[id].lands, {})) do raster:AddManorItem(item) end
  raster:CalculateManorLine()
  local corners, points = raster:GetOutterManorLine(), {}
  for i = 0, corners.Count - 1 do points[i + 1] = Vector2(corners[i].x, corners[i].y) end
  return points
end

function Borders.Enter(scope)
  local strategic = false
  local function ShowFor(_, _, dxf)
    if strategic == (dxf >= FIRST_STRATEGIC_DXF) then return end
    strategic = not strategic
    ManorMgr.SetStrategicShow_S(strategic, not strategic)
  end

  -- Near lines are traced only while the far ones are hidden, and tracing drops any line that is still loading.
  ManorMgr.SetStrategicShow_S(false, true)
  ManorMgr.UpdateTerritoryS({ Layer("active", "lands", 0), Layer("claimed", "claims", DASH) })
  for id, alliance in ipairs(Alliances) do
    ManorMgr.CreateLineFromCache_S(Outline(id), 0, FAR_WIDTH, alliance.color, ANY_WINDING)
  end

  Map.camera:AddViewChange(ShowFor)
  scope:Own(ManorMgr.manorStrategicLineRoot)
  scope:Own(ManorMgr.manorTacticalLineRoot)
  scope:OnLeave(function() ManorMgr.ClearAllLine_S(true, true) end)
end

return Borders
