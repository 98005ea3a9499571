-- The kingdom under the world camera: its data, streaming, roads and cities. Any view may stand on it.
--
--   Map.Open(scope, { x = 3600, z = 3600, dxf = 2400, minDxf = 550 }, function() ... end)   -- in Enter
--   Map.Tick()                                                                              -- in Tick
--
-- After Open, `Map.camera` is the WorldCamera, `Map.manager` the MapManager and `Map.levels` the LevelDetailCamera.
-- `Map.cities` lists { name, x, z, object }, the capital first.

local ClientUtils = Host.Client.ClientUtils
local WorldCamera = Host.Client.WorldCamera

local PREFABS = "Assets/Arts/land/Prefabs/"
local TILES = 40
local CITY_CLEARING = 24
local FIELD_OF_VIEW = 30
local FIRST_WHOLE_TILE_LEVEL = 2
local RESTREAM_GROWTH = 1.2

local Map = { NEAREST_DXF = 1300, WHOLE_KINGDOM_DXF = 282000 }

local streamedDxf = 0

local function SetZoomLimits(camera, nearest)
  local farthest = Map.WHOLE_KINGDOM_DXF
  local limits = { limit_min = nearest, min = nearest, limit_max = farthest, map_max = farthest }
  for i = 0, camera.cameraInfoList.Count - 1 do
    local step = camera.cameraInfoList[i]
    local dxf = limits[step.Id]
    if dxf then step.dxf, step.dist = dxf, dxf / FIELD_OF_VIEW end
  end
end

local function FoundCities(scope)
  Map.cities = {}
  for i, site in ipairs(require("Views.World.Sites")) do
    local object = scope:Spawn(PREFABS .. site.template .. ".prefab")
    object.transform.position = Host.Engine.Vector3(site.x, 0, site.z)
    Map.manager:AddCity(site.name, site.x, site.z, CITY_CLEARING)
    Map.cities[i] = { name = site.name, x = site.x, z = site.z, object = object }
  end
end

--- `view` gives the first ground point and zoom, and optionally the nearest zoom. `onReady` runs once the map's data
--- is read; its pieces arrive in the frames after that.
function Map.Open(scope, view, onReady)
  WorldCamera.isInWorldMap = true
  scope:Object("land_root", scope:Object("SceneObject").transform)
  local eye = scope:Spawn(PREFABS .. "world_stage.prefab").transform:Find("Camera").gameObject
  scope:Spawn(PREFABS .. "kingdom.prefab")

  Map.camera = eye:GetComponent(typeof(WorldCamera))
  Map.levels = Host.LevelDetailCamera.instance
  Map.manager = ClientUtils.mapManager
  scope:OnLeave(function() Map.manager:ClearCiity() end)
  SetZoomLimits(Map.camera, view.minDxf or Map.NEAREST_DXF)
  Map.camera:ViewTerrainPos(view.x, 0, view.z, 0, nil)
  Map.camera:SetCameraDxf(view.dxf, 0, nil)
  Map.levels:UpdateMapPieceWidth()
  streamedDxf = view.dxf
  FoundCities(scope)

  Map.manager:SetMapWidth(TILES)
  Map.manager:ReadMapBriefDataFromFile2("brief", 0, 0, scope:Guard(function()
    Map.manager:ReadMapDataFromFile2("tiles", scope:Guard(function()
      ClientUtils.isMapLoadComplete = true
      -- The listeners that came with the stage registered after the first zoom.
      ClientUtils.lodManager:Dispath()
      if onReady then onReady() end
    end))
  end))
end

--- Whole tiles are streamed when the view moves to another tile, not when it widens. Any change of the piece widths
--- streams them anew, so the widths are changed and put back once the view has grown by a fifth.
function Map.Tick()
  local dxf = Map.camera:getCurrentCameraDxf()
  if dxf < streamedDxf or Map.levels:GetCurrentLodLevel() < FIRST_WHOLE_TILE_LEVEL then
    streamedDxf = dxf
  elseif dxf > streamedDxf * RESTREAM_GROWTH then
    streamedDxf = dxf
    Map.manager:UpdatePieceWidth(1, 1)
    Map.levels:UpdateMapPieceWidth()
  end
end

return Map
