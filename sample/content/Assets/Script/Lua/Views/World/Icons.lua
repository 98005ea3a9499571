-- The cities' name plates and the badges of their resources. They keep their size on the screen, so as the camera
-- rises the badges outgrow their city's square and go, and of two plates that meet only the greater city's stays.

local Alliances = require("Views.World.Alliances")
local Map = require("Views.World.Map")

local Vector3 = Host.Engine.Vector3

local PREFABS = "Assets/Arts/land/Prefabs/"
local CAPITAL_GATE, TOWN_GATE = 15, 9 -- how far south of the middle

local Icons = {}

function Icons.Enter(scope)
  local plates = scope:Spawn(PREFABS .. "name_plates.prefab").transform
  plates.position = Vector3(Map.cities[1].x, 0, Map.cities[1].z)

  for rank, city in ipairs(Map.cities) do
    local plate = scope:Spawn(PREFABS .. "name_plate_" .. Alliances.OwnerOf(city.x, city.z) .. ".prefab", plates)
    plate.transform.position = Vector3(city.x, 0, city.z - (rank == 1 and CAPITAL_GATE or TOWN_GATE))
    plate.transform:Find("sprite/name"):GetComponent(typeof(Host.Engine.TextMesh)).text = city.name
    plate:GetComponent(typeof(Host.GridCollideItem)).m_priority = -rank

    scope:Spawn(PREFABS .. "city_badges.prefab").transform.position = Vector3(city.x, 0, city.z)
  end
end

return Icons
