-- The player's town: citizens pace, workers build, carry and fight a fire, and soldiers train.

local Figures = require "Views.City.Figures"
local Grid = require "Views.City.Grid"
local Layout = require "Views.City.Layout"
local Widgets = require "UI.Widgets"

local Engine = Host.Engine
local Vector2, Vector3 = Engine.Vector2, Engine.Vector3
local Load = Host.People.ENMU_CARRY_RESOURCE_TYPE

local CELL = Host.TownSearch.CITY_GRID_SIZE
local BUCKETS_PER_FIRE, SECONDS_BETWEEN_FIRES = 8, 10
local SECONDS_PER_DRILL, SECONDS_PER_REPAIR = 9, 25
local SAIL_DEGREES_PER_SECOND = 35

local CITIZENS = {
  { "Townsman", 0, -12, 0, -5 }, { "Townswoman", -4, -3, -11, -3 }, { "Merchant", 2, -10, 6, -10 },
  { "Maid", 5, -2, 14, -2 }, { "Townswoman", 1, 4, 3, -3 }, { "Townsman", 6, 6, 12, 6 },
  { "Maid", -3, 1, -2, -5 }, { "Merchant", -18, -3, -13, -3 }, { "Townsman", 18, -3, 12, -3 },
}
-- Where a worker starts, the site, and for a carrier the source and the load.
local JOBS = {
  { -9, -1, "Guildhall" }, { -6, 2, "Guildhall" }, { -4, -10, "Granary" }, { -7, -12, "Granary" },
  { -14, 6, "Guildhall", "Sawmill", Load.WOOD }, { -12, 8, "Guildhall", "Sawmill", Load.WOOD },
  { -5, 5, "Granary", "Sawmill", Load.WOOD }, { -12, -9, "Granary", "Quarry", Load.STONE },
  { -14, -6, "Guildhall", "Quarry", Load.STONE }, { 13, 4, "Inn", "Field", Load.FOOD },
}
local FIREFIGHTERS = { Vector2(1, -1), Vector2(0, -3), Vector2(5, 1), Vector2(6, -1) }
local SPARE_HANDS = { Vector2(-2, 3), Vector2(-2, -7), Vector2(5, 4) }
local DRILL_PLACES = {
  Vector2(9, -8), Vector2(12, -8), Vector2(15, -8), Vector2(15, -11), Vector2(12, -11), Vector2(9, -11),
}

local City = { hint = "Tap a building to send a worker there" }

local sails

--- Workers know buildings by number.
local buildingIds = {}
do
  local names = {}
  for name in pairs(Layout.lots) do
    names[#names + 1] = name
  end
  table.sort(names)
  for id, name in ipairs(names) do
    buildingIds[name] = id
  end
end

local function Dismiss(worker)
  worker:Clear()
  worker:GoOnWalkAround()
end

--- Runs `orders` once the machines made in this frame have started.
local function WhenStarted(scope, orders)
  Host.Defer.Frames(2, scope:Guard(orders))
end

local function StartJobs(scope, figures)
  for index, job in ipairs(JOBS) do
    local x, y, site, source, load = table.unpack(job)
    local worker = figures:Worker(index, Vector2(x, y))
    WhenStarted(scope, function()
      if not source then return worker:GoOnAroundBuild(Grid.Outline(site), buildingIds[site]) end
      worker:GoGetResToBuild(Grid.Outline(source), Grid.Outline(site), buildingIds[site], buildingIds[source], { load })
    end)
  end
end

local function StartFires(scope, figures, tell)
  local bakery = Layout.lots.Bakery
  local fire = scope:Spawn("Assets/City/Prefabs/Fire.prefab")
  fire.transform.position = Vector3(bakery.x + bakery.width / 2, 3.5, bakery.y + 0.9) * CELL
  local crew, bucketsLeft = {}, 0
  for index, cell in ipairs(FIREFIGHTERS) do
    crew[index] = figures:Worker(index, cell)
  end

  local Ignite, OnDelivery
  local function Fetch(worker)
    worker:Clear() -- or he would stay at the fire and go on reporting
    worker:GoGetWaterToFireBuild(Grid.Outline("Well"), Grid.Outline("Bakery"), buildingIds.Bakery, buildingIds.Well,
      { Load.BUCKET }, OnDelivery)
  end
  function Ignite()
    bucketsLeft = BUCKETS_PER_FIRE
    fire:SetActive(true)
    tell("The bakery is on fire!")
    for _, worker in ipairs(crew) do Fetch(worker) end
  end
  function OnDelivery(_, index)
    bucketsLeft = bucketsLeft - 1
    if bucketsLeft > 0 then return Fetch(crew[index]) end
    fire:SetActive(false)
    tell("The fire is out")
    for _, worker in ipairs(crew) do Dismiss(worker) end
    scope:After(SECONDS_BETWEEN_FIRES, Ignite)
  end
  WhenStarted(scope, Ignite)
end

--- Pairs of soldiers spar, and move on to the next place after each drill.
local function StartDrill(scope, figures)
  local soldiers, drills = {}, 0
  for index = 0, 2 * #DRILL_PLACES - 1 do
    local side = index % 2
    local soldier = figures:Soldier(index, DRILL_PLACES[index // 2 + 1], Vector2(side * 1.4, 0), 1 - 2 * side)
    soldier:Train()
    soldiers[#soldiers + 1] = soldier
  end
  scope:Every(SECONDS_PER_DRILL, function()
    drills = drills + 1
    for _, soldier in ipairs(soldiers) do
      soldier:FindNewHomePos(DRILL_PLACES[(soldier.index // 2 + drills) % #DRILL_PLACES + 1])
    end
  end)
end

local function AnswerTaps(scope, figures, tell)
  local hands, orders, lastOrder = {}, 0, {}
  for index, cell in ipairs(SPARE_HANDS) do
    hands[index] = figures:Worker(index, cell)
  end
  local input = Host.Tolvane.CoreUtils.inputManager
  local function OnPick(_, _, name)
    if not buildingIds[name] or input:IsTouchedUI() then return end
    orders = orders + 1
    local order, worker = orders, hands[orders % #hands + 1]
    lastOrder[worker] = order
    worker:GoOnAroundBuild(Grid.Outline(name), buildingIds[name])
    tell("A worker is on his way to the " .. name:lower())
    scope:After(SECONDS_PER_REPAIR, function()
      if lastOrder[worker] == order then Dismiss(worker) end
    end)
  end
  WhenStarted(scope, function() input:SetTouch3DEvent(nil, OnPick, nil, nil, nil) end)
  scope:OnLeave(function() input:RemoveTouch3DEvent() end) -- the two hold each other, which no collection undoes
end

function City.Enter(scope)
  local city = scope:Spawn("Assets/City/Prefabs/City.prefab")
  local container = city.transform:Find("Figures")
  sails = city.transform:Find("Town/Sails")
  local finder = container.gameObject:AddComponent(typeof(Host.TownSearch))
  finder:SetFinderMap(Grid.CellMap(), Layout.size, container)

  local screen = Widgets.Screen(scope)
  local plate = Widgets.Panel(screen, { anchor = "Bottom", y = 10, width = 460, height = 40, dark = true })
  local news = Widgets.Label(plate, { anchor = "Center", size = 18 })
  local function Tell(text) news.text = text end

  local figures = Figures.New(scope, container, finder)
  for _, citizen in ipairs(CITIZENS) do
    local look, fromX, fromY, toX, toY = table.unpack(citizen)
    figures:Citizen(look, Vector2(fromX, fromY), Vector2(toX, toY))
  end
  StartJobs(scope, figures)
  StartFires(scope, figures, Tell)
  StartDrill(scope, figures)
  AnswerTaps(scope, figures, Tell)
end

function City.Tick()
  Host.Tolvane.CoreUtils.inputManager:Update()
  sails.localEulerAngles = Vector3(0, 0, Engine.Time.time * SAIL_DEGREES_PER_SECOND)
end

return City
