-- The example map of docs/worldmap.md: eight by eight tiles of heath and pinewood, read from its text form.
--
--   marchland --app <a game packed with docs/examples/map> --script docs/examples/map/show_map.lua

local Engine = Host.Engine
local ClientUtils = Host.Client.ClientUtils

function GameInit() end
function GameDispose() end

function GameStart()
  Host.Client.WorldCamera.isInWorldMap = true
  Engine.GameObject("land_root").transform:SetParent(Engine.GameObject("SceneObject").transform, false)
  local _, stage = Host.Tolvane.AssetsUtil.LoadGameObject(0, "example_stage.prefab")
  local camera = stage:GetGameObject():GetComponentInChildren(typeof(Host.Client.WorldCamera))
  camera:ViewTerrainPos(620, 0, 630, 0, nil)
  camera:SetCameraDxf(4000, 0, nil)  -- the level of detail follows the zoom from its first change
  Host.LevelDetailCamera.instance:UpdateMapPieceWidth()

  local map = ClientUtils.mapManager
  map:SetMapWidth(8)
  map:ReadMapBriefDataFromFile("example_brief", 0, 0, function()
    map:ReadMapDataFromFile("example_tiles", function() ClientUtils.isMapLoadComplete = true end)
  end)
  map:AddCity("home", 1000, 400, 25)  -- no groves within 25 units
end
