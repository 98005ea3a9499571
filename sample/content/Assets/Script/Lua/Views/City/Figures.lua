-- Makes the town's figures. Each function returns the figure's machine, which takes orders once it has started.

local Engine, Client = Host.Engine, Host.Client
local People, Vector2 = Host.People, Engine.Vector2

local PREFABS = "Assets/City/Prefabs/"
local UNTINTED = Engine.Color(1, 1, 1, 1)

local Figures = {}
Figures.__index = Figures

--- `container` is the transform that the figures walk in, and `finder` its walking grid.
function Figures.New(scope, container, finder)
  return setmetatable({ scope = scope, container = container, finder = finder }, Figures)
end

function Figures:Make(kind, look, machineClass)
  local unit = self.scope:Spawn(PREFABS .. look .. "Unit.prefab")
  local object = self.scope:Spawn(PREFABS .. kind .. "Figure.prefab", self.container)
  local machine = object:GetComponent(typeof(machineClass))
  machine.Owner = object:GetComponent(typeof(People))
  People.InitCitizenS(machine.Owner, unit, UNTINTED)
  return machine
end

--- Paces between two cells.
function Figures:Citizen(look, from, to)
  local machine = self:Make("Citizen", look, Client.PeopleFSM)
  local route = self.finder:ConverTilePathToWorldPath({ from, to }, false)
  machine.Owner.transform.localPosition = self.finder:ConvertTileToLocal(from.x, from.y, false)
  machine.Owner.WorldPaths = route
  People.SetStateS(machine.Owner, People.ENMU_CITIZEN_STAT.IDLE, route[0], route[1], 0,
    People.ENMU_CARRY_RESOURCE_TYPE.NONE)
  return machine
end

function Figures:Worker(index, cell)
  local machine = self:Make("Worker", "Worker", Client.FSM.WorkerFMS)
  machine.Finder, machine.index = self.finder, index
  machine:SetBorn(cell)
  return machine
end

--- Stands `offset` cells from `home`, and looks east (1) or west (-1).
function Figures:Soldier(index, home, offset, facing)
  local machine = self:Make("Soldier", "Soldier", Client.FSM.TrainSoldiersFMS)
  machine.Finder, machine.index = self.finder, index
  machine:WaitFor(home, offset, Vector2(facing, 0))
  return machine
end

return Figures
