-- The world map: drag, fling and zoom from one city out to the whole kingdom.

local Map = require("Views.World.Map")
local Travel = require("Views.World.Travel")
local Widgets = require("UI.Widgets")

-- Each has Enter(scope), which runs once the map is read, and may have Tick().
local LAYERS = {}
for i, name in ipairs({ "Fog", "Travel", "Borders", "Icons", "Sky" }) do LAYERS[i] = require("Views.World." .. name) end

local HOME = { x = 3606, z = 3612, dxf = 3600 }
local FRONTIER = { x = 3900, z = 3820, dxf = 17000 }
local KINGDOM = { x = 3600, z = 2660, dxf = Map.WHOLE_KINGDOM_DXF }

local World = { title = "World", hint = "Drag, pinch or scroll. Tap the fog's edge to explore." }

local ready = false

function World.Enter(scope)
  ready = false
  Map.Open(scope, HOME, function()
    for _, layer in ipairs(LAYERS) do layer.Enter(scope) end
    ready = true
  end)
  Widgets.Buttons(Widgets.Screen(scope), {
    anchor = "BottomLeft", x = 20, y = 20,
    { text = "Capital", onClick = function() Travel.FlyTo(HOME) end },
    { text = "Frontier", onClick = function() Travel.FlyTo(FRONTIER) end },
    { text = "Kingdom", onClick = function() Travel.FlyTo(KINGDOM) end },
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
