-- The world map: drag, fling and zoom from one city out to the whole kingdom.

local Map = require("Views.World.Map")
local Widgets = require("UI.Widgets")

-- Each has Enter(scope), which runs once the map is read, and may have Tick().
local LAYERS = {}
for i, name in ipairs({ "Fog" }) do LAYERS[i] = require("Views.World." .. name) end

local HOME = { x = 3606, z = 3612, dxf = 3600 }
local FRONTIER = { x = 3900, z = 3820, dxf = 17000 }
local KINGDOM = { x = 3600, z = 2660, dxf = Map.WHOLE_KINGDOM_DXF }
local FLIGHT_MS = 1200

local World = { title = "World", hint = "Drag, pinch or scroll. Tap the fog's edge to explore." }

local ready = false

local function FlyTo(view)
  Map.camera:ViewTerrainPos(view.x, 0, view.z, FLIGHT_MS, nil)
  Map.camera:SetCameraDxf(view.dxf, FLIGHT_MS, nil)
end

function World.Enter(scope)
  ready = false
  Map.Open(scope, HOME, function()
    for _, layer in ipairs(LAYERS) do layer.Enter(scope) end
    ready = true
  end)
  Widgets.Buttons(Widgets.Screen(scope), {
    anchor = "BottomLeft", x = 20, y = 20,
    { text = "Capital", onClick = function() FlyTo(HOME) end },
    { text = "Frontier", onClick = function() FlyTo(FRONTIER) end },
    { text = "Kingdom", onClick = function() FlyTo(KINGDOM) end },
  })
end

function World.Tick()
  Map.Tick()
  if not ready then return end
  for _, layer in ipairs(LAYERS) do
    if layer.Tick then layer.Tick() end
  end
end

return World
