-- The feel of the camera: a rubber band at the map's edge, flights to a place, and a read-out of where it looks.

local Map = require("Views.World.Map")
local Widgets = require("UI.Widgets")

local MAP_SIDE = 7200
local FAR_MARGIN_FACTOR = 1.7
local FLIGHT_MS = 1200

local Travel = {}

--- Only a pinch fits the camera's bounds to the zoom, so a flight brings those of its own.
local function FitBounds(camera, dxf)
  local _, distance = camera:GetDistFovByDxf(dxf)
  local across, along = camera.worldXCurve:Evaluate(distance), camera.worldYCurve:Evaluate(distance)
  camera.worldMinX, camera.worldMaxX = across, MAP_SIDE - across
  camera.worldMinY, camera.worldMaxY = along, MAP_SIDE - FAR_MARGIN_FACTOR * along
end

--- `view` is { x, z, dxf }. Does nothing during another flight.
function Travel.FlyTo(view)
  local camera = Map.camera
  if camera:IsAutoMoving() then return end
  FitBounds(camera, view.dxf)
  camera:ViewTerrainPos(view.x, 0, view.z, FLIGHT_MS)
  camera:SetCameraDxf(view.dxf, FLIGHT_MS)
end

function Travel.Enter(scope)
  local place = Widgets.Label(Widgets.Screen(scope), { anchor = "BottomLeft", x = 26, y = 80, size = 18, bold = true })
  local function OnViewChanged(x, z) place.text = ("X %.0f   Y %.0f"):format(x, z) end
  local centre = Map.camera:GetViewCenter()
  OnViewChanged(centre.x, centre.z)

  world.worldMgr = { OnViewChanged = scope:Guard(OnViewChanged) }
  scope:OnLeave(function() world.worldMgr = nil end)
  Map.camera:InitLuaFunction()
  Map.camera.enableReboundXY = true
end

return Travel
