---@meta
-- Written by marchland-reference from the class descriptions: run `make reference`.
Host.RPG = {}

---@class RPG.AirWall: Engine.Behaviour
---@field TriggerEffect Engine.GameObject?
Host.RPG.AirWall = {}

---@class RPG.BattleCheckPoint: Engine.Behaviour
---@field eventId integer
Host.RPG.BattleCheckPoint = {}

---@class RPG.BoxCheckpoint: Engine.Behaviour
---@field actId integer
Host.RPG.BoxCheckpoint = {}

---@class RPG.Checkpoint: Engine.Behaviour
---@field targetPoint Engine.Vector3
Host.RPG.Checkpoint = {}

---@enum RPG.EmAniState
Host.RPG.EmAniState = {
  None = 0,
  Idle = 1,
  Move = 2,
  Attack = 3,
  Fire = 4,
  Dead = 5,
  IdleTurn = 6,
}

---@enum RPG.EmEntity
Host.RPG.EmEntity = {
  None = 0,
  Host = 1,
  SLGFight = 2,
}

---@class RPG.EntityBase: Engine.Behaviour
---@field idleId integer
---@field currEmAniState RPG.EmAniState (read-only)
---@field currEmEntity RPG.EmEntity (read-only)
---@field selfTF Engine.Transform? (read-only)
---@field ani Engine.Animator? (read-only)
---@field SpeedZValue number
---@field iswalk boolean
---@field isrun boolean
Host.RPG.EntityBase = {}

---@param p1 Engine.Transform
function Host.RPG.EntityBase:InitState(p1) end

---@class RPG.EntityHost: RPG.EntityBase
---@field walkSpeed number
---@field runSpeed number
---@field moveSpeed number
---@field rotateSpeed number
---@field turn90RotateSpeed number
---@field turn180RotateSpeed number
---@field runturnSpeed number
---@field targeteulerY number
Host.RPG.EntityHost = {}

---@class RPG.EntitySLGFight: RPG.EntityBase
---@field isInit boolean
---@field move boolean
---@field stopMove boolean
---@field attack boolean
---@field dead boolean
Host.RPG.EntitySLGFight = {}

---@class RPG.MoveCheckpoint: Engine.Behaviour
---@field trans Engine.Transform?
Host.RPG.MoveCheckpoint = {}

---@class RPG.RPGAnimatorComponent: Engine.Behaviour
---@field entity RPG.EntityBase?
Host.RPG.RPGAnimatorComponent = {}

---@param p1 RPG.EntityBase?
function Host.RPG.RPGAnimatorComponent:Init(p1) end

---@param p1? string
function Host.RPG.RPGAnimatorComponent:fnisfree(p1) end

---@class RPG.TimelineCheckpoint: Engine.Behaviour
---@field timeLineTrans Engine.Transform?
---@field timeLineDruation number
---@field actor Engine.Transform?
---@field nextPoint Engine.Transform?
---@field text Engine.Text?
---@field taskDesc string
---@field train Engine.Animator?
Host.RPG.TimelineCheckpoint = {}
