-- The fog of war over the unexplored north-east. A tap on its edge opens a group of tiles; one deeper in marks it.

local Map = require("Views.World.Map")

local WarFogMgr = Host.WarFogMgr

local FOG_TILES = 400
local FOG_TILE_WIDTH = 18
local MOST_TILES_TO_SEARCH = 64
local EXPLORED = "Assets/Arts/land/MapData/explored.bytes"

local Fog = {}

local simulation
local explored
local plane
local centreX, centreZ

local function OnMapClick(x, z) simulation:OnMapClick(x, z) end

--- The fog plane fills the screen, which is costly without a GPU, so close up it is drawn only near fog.
local function FogMayShow()
  local reach = Map.camera:getCurrentCameraDist() * 0.9 + 60
  local tiles = math.ceil(2 * reach / FOG_TILE_WIDTH)
  if tiles > MOST_TILES_TO_SEARCH then return true end
  return not WarFogMgr.IsAllOpenedArround(centreX, centreZ, tiles)
end

local function OnViewChange(x, z)
  centreX, centreZ = math.floor(x / FOG_TILE_WIDTH), math.floor(z / FOG_TILE_WIDTH)
end

function Fog.Enter(scope)
  if simulation then
    -- The simulation lives as long as the process and listens to the camera of its first visit only.
    Map.camera:AddMapClickListner(OnMapClick)
  else
    simulation = Host.FogSystemSimulation.Instance
    explored = scope:Asset(EXPLORED, Host.Engine.TextAsset).bytes
  end
  local centre = Map.camera:GetViewCenter()
  OnViewChange(centre.x, centre.z)
  Map.camera:AddViewChange(OnViewChange)
  scope:OnLeave(function()
    if simulation.m_fogSystem then simulation.m_fogSystem:SetActive(false) end
  end)
end

--- The fog object arrives with everything fogged; the saved game replaces that before it is drawn.
function Fog.Tick()
  local object = simulation.m_fogSystem
  if not object then return end
  object:SetActive(true)
  if explored then
    WarFogMgr.InitFogSystem(FOG_TILES, explored, nil)
    simulation:RebuildConnection()
    plane = object.transform:Find("highLevelFog"):GetComponent(typeof(Host.Engine.MeshRenderer))
    explored = nil
  end
  plane.enabled = FogMayShow()
end

return Fog
