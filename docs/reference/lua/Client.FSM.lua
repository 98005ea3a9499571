---@meta
-- Written by marchland-reference from the class descriptions: run `make reference`.
Host.Client = {}
Host.Client.FSM = {}

---@class Client.FSM.TrainSoldiersFMS: Client.FSM.WorkerFMS
---@field OffPos Engine.Vector2
---@field DirPos Engine.Vector2
---@field isTraining boolean
Host.Client.FSM.TrainSoldiersFMS = {}

---@param p1 Engine.Vector2
---@param p2 Engine.Vector2
---@param p3 Engine.Vector2
function Host.Client.FSM.TrainSoldiersFMS:WaitFor(p1, p2, p3) end

function Host.Client.FSM.TrainSoldiersFMS:Idle() end

function Host.Client.FSM.TrainSoldiersFMS:Train() end

function Host.Client.FSM.TrainSoldiersFMS:TrainStop() end

---@param p1 Engine.Vector2
function Host.Client.FSM.TrainSoldiersFMS:FindNewHomePos(p1) end

---@class Client.FSM.WorkerFMS: Client.SceneFSM
---@field Owner People?
---@field Finder TownSearch?
---@field BornPos Engine.Vector2
---@field FindPaths Host.List<Engine.Vector2>
---@field buildType integer
---@field buildIndex integer
---@field ResBuildIndex integer
---@field index integer
---@field buildDirPos Engine.Vector2
---@field m_filrCountCallBack fun(a1: integer, a2: integer)|nil
---@field CrrWorkState Client.FSM.WorkerFMS.WorkerState
---@field CrrWalkState People.ENMU_CITIZEN_STAT
---@field CrrMoveSpeed number (read-only)
---@field WalkSpeed number
---@field WorkSpeed number
---@field RunSpeed number
Host.Client.FSM.WorkerFMS = {}

---@param p1 Engine.Vector2
function Host.Client.FSM.WorkerFMS:SetBorn(p1) end

function Host.Client.FSM.WorkerFMS:Clear() end

function Host.Client.FSM.WorkerFMS:WalkAround() end

function Host.Client.FSM.WorkerFMS:GoOnWalkAround() end

function Host.Client.FSM.WorkerFMS:CheckWaklAroundEndPoint() end

---@param p1 Host.List<Engine.Vector2>|Engine.Vector2[]|nil
---@param p2 integer
function Host.Client.FSM.WorkerFMS:GoOnAroundBuild(p1, p2) end

---@param p1 Host.List<Engine.Vector2>|Engine.Vector2[]|nil
---@param p2 integer
function Host.Client.FSM.WorkerFMS:GoOnAroundFireBuild(p1, p2) end

---@param p1 Host.List<Engine.Vector2>|Engine.Vector2[]|nil
---@param p2 Host.List<Engine.Vector2>|Engine.Vector2[]|nil
---@param p3 integer
---@param p4 integer
---@param p5 Host.List<People.ENMU_CARRY_RESOURCE_TYPE>|People.ENMU_CARRY_RESOURCE_TYPE[]|nil
function Host.Client.FSM.WorkerFMS:GoGetResToBuild(p1, p2, p3, p4, p5) end

---@param p1 Host.List<Engine.Vector2>|Engine.Vector2[]|nil
---@param p2 Host.List<Engine.Vector2>|Engine.Vector2[]|nil
---@param p3 integer
---@param p4 integer
---@param p5 Host.List<People.ENMU_CARRY_RESOURCE_TYPE>|People.ENMU_CARRY_RESOURCE_TYPE[]|nil
---@param p6 fun(a1: integer, a2: integer)|nil
function Host.Client.FSM.WorkerFMS:GoGetWaterToFireBuild(p1, p2, p3, p4, p5, p6) end

---@param p1 Engine.Vector2
function Host.Client.FSM.WorkerFMS:RunToCitizen(p1) end

---@param p1 integer
---@return boolean
function Host.Client.FSM.WorkerFMS:IsWorkForBuild(p1) end

---@return boolean
function Host.Client.FSM.WorkerFMS:IsWorking() end

---@param p1 integer
---@param p2 integer
---@return boolean
function Host.Client.FSM.WorkerFMS:IsWorkResBuildMove(p1, p2) end

---@param p1 integer
---@param p2 integer
---@return boolean
function Host.Client.FSM.WorkerFMS:IsWorkFireBuildMove(p1, p2) end

---@return Engine.Vector2
function Host.Client.FSM.WorkerFMS:StepStart() end

---@return Engine.Vector2
function Host.Client.FSM.WorkerFMS:StepEnd() end

function Host.Client.FSM.WorkerFMS:MoveNextPos() end

---@return boolean
function Host.Client.FSM.WorkerFMS:NextStep() end

---@return boolean
function Host.Client.FSM.WorkerFMS:IsEndStep() end

function Host.Client.FSM.WorkerFMS:Idle() end

function Host.Client.FSM.WorkerFMS:Buildering() end

function Host.Client.FSM.WorkerFMS:FetchingRes() end

function Host.Client.FSM.WorkerFMS:TakeBaskResBuilding() end

function Host.Client.FSM.WorkerFMS:HideBuilder() end

function Host.Client.FSM.WorkerFMS:AroundBuild() end

function Host.Client.FSM.WorkerFMS:GetResBackToBuild() end

function Host.Client.FSM.WorkerFMS:GoOnTakeRes() end

---@enum Client.FSM.WorkerFMS.WorkerState
Host.Client.FSM.WorkerFMS.WorkerState = {
  IDLE = 0,
  WalkAround = 1,
  Building = 2,
  GOCarry = 3,
  BackCarry = 4,
  FindHome = 5,
  RunToCitizen = 6,
}
