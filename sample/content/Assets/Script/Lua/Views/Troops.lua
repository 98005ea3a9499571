-- Formations on the world map: three fights that go on by themselves, and an army that goes where the player taps.

local Army = require("Views.Troops.Army")
local Crowd = require("Views.Troops.Crowd")
local Duel = require("Views.Troops.Duel")
local Layout = require("Views.Troops.Layout")
local Map = require("Views.World.Map")
local Scope = require("Scope")
local Warden = require("Views.Troops.Warden")
local Widgets = require("UI.Widgets")

local Vector3 = Host.Engine.Vector3
local TYPE = Host.Troops.ENMU_MATRIX_TYPE

local FIELD = Vector3(3560, 0, 3555)
local FIELD_CLEARING = 34
local PARADE_GROUND = FIELD + Vector3(0, 0, -95)
local PARADE_CLEARING = 85
local NEAREST_DXF, CLOSE_DXF, WHOLE_FIELD_DXF, PARADE_DXF, FAR_DXF = 450, 620, 1080, 2900, 3600
local FLIGHT_MS = 700
local CROWD_THRESHOLD = 20

local KINGS_ARMY = {
  side = "blue", hero = "hero_blue",
  units = { cavalry_blue = 400, infantry_blue = 600, archer_blue = 600, catapult_blue = 100 },
}
local REBELS = {
  side = "red", hero = "hero_red",
  units = { cavalry_red = 400, infantry_red = 600, archer_red = 600, troop_ogre = 100 },
}
local RALLY = {
  side = "blue", type = TYPE.RALLY, hero = "hero_blue", heroCount = 2,
  units = { infantry_blue = 1800, archer_blue = 1200, catapult_blue = 100 },
}
local HUNTING_PARTY = {
  side = "red", hero = "hero_red",
  units = { infantry_red = 600, archer_red = 600, catapult_red = 100 },
}
local ESCORT = { side = "blue", hero = "hero_blue", units = { cavalry_blue = 400, archer_blue = 600 } }
local BARBARIANS = {
  template = "barbarians", type = TYPE.BARBARIAN, hero = "chieftain",
  units = { raider = 800, hunter = 300 },
}
local SHAMANS = { type = TYPE.SHAMAN_GUARDIAN, hero = "shaman", units = { shaman = 700 } }

local CAMP = FIELD + Vector3(3, 0, 6.5)
local TENTS = { Vector3(6.8, 0, 1.8), Vector3(8.4, 0, -0.4), Vector3(6.6, 0, -2.4) }
local DUELS = {
  {
    place = FIELD,
    attacker = { class = Army, design = KINGS_ARMY, reach = 4.4, march = 7 },
    defender = { class = Army, design = REBELS, reach = 4.4, march = 7 },
  },
  {
    place = CAMP,
    attacker = { class = Army, design = RALLY, reach = 5.9, march = 9 },
    defender = { class = Army, design = BARBARIANS, reach = 2.8, march = 0 },
  },
  {
    place = FIELD + Vector3(6, 0, -5.6),
    attacker = { class = Army, design = HUNTING_PARTY, reach = 3.2, march = 4 },
    defender = { class = Warden, design = SHAMANS, reach = 2.6, march = 2.2 },
  },
}

local View = { title = "Troops", hint = "Tap the ground to send the riders there. Zoom out to thin the ranks." }

local actors = {}
local crowd

local function Look(point, dxf)
  Map.camera:ViewTerrainPos(point.x, 0, point.z, FLIGHT_MS, nil)
  Map.camera:SetCameraDxf(dxf, FLIGHT_MS, nil)
end

local function DismissCrowd()
  if crowd then crowd:Close() end
  crowd = nil
end

local function ToggleCrowd(button)
  if crowd then
    DismissCrowd()
    Look(FIELD, WHOLE_FIELD_DXF)
  else
    crowd = Scope.New()
    -- Mustered before the camera arrives, all of them would be built at the wrong level of detail first.
    crowd:After(FLIGHT_MS / 1000, function() Crowd.Muster(crowd, PARADE_GROUND) end)
    Look(PARADE_GROUND, PARADE_DXF)
  end
  button.title = crowd and "Dismiss" or "200 formations"
  Host.LevelDetailScalerManager.instance:SynSquresNumInScreen(crowd and Crowd.SIZE or #DUELS * 2, CROWD_THRESHOLD)
end

local function Populate(scope)
  for _, offset in ipairs(TENTS) do scope:Spawn(Layout.Prefab("barbarian_tent")).transform.position = CAMP + offset end
  for _, plan in ipairs(DUELS) do actors[#actors + 1] = Duel.Start(scope, plan) end

  local escort = Army.New(scope, ESCORT, FIELD + Vector3(-9.5, 0, -4.8), FIELD + Vector3(-6, 0, -7.5))
  actors[#actors + 1] = escort
  Map.camera:AddMapClickListner(scope:Guard(function(x, z) escort:MarchTo(Vector3(x, 0, z)) end))
  scope:OnLeave(DismissCrowd)
end

function View.Enter(scope)
  actors = {}
  Layout.Install()
  local firstView = { x = FIELD.x, z = FIELD.z, dxf = WHOLE_FIELD_DXF, minDxf = NEAREST_DXF }
  Map.Open(scope, firstView, function() Populate(scope) end)
  -- Trees keep clear of whatever the map counts as a city.
  Map.manager:AddCity("Battlefield", FIELD.x, FIELD.z, FIELD_CLEARING)
  Map.manager:AddCity("Parade ground", PARADE_GROUND.x, PARADE_GROUND.z, PARADE_CLEARING)
  scope:Object("TroopLine_root", Host.Engine.GameObject.Find("SceneObject").transform)
  scope:Spawn(Layout.Prefab("troop_rebuild_queue"))

  local _, buttons
  _, buttons = Widgets.Buttons(Widgets.Screen(scope), {
    anchor = "BottomLeft", x = 20, y = 20,
    { text = "Close", onClick = function() Look(FIELD, CLOSE_DXF) end },
    { text = "Field", onClick = function() Look(FIELD, WHOLE_FIELD_DXF) end },
    { text = "Far", onClick = function() Look(FIELD, FAR_DXF) end },
    { text = "200 formations", color = "gold", onClick = function() ToggleCrowd(buttons[4]) end },
  })
end

function View.Tick()
  Map.Tick()
  for _, actor in ipairs(actors) do actor:Tick() end
end

return View
