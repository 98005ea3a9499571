---@meta
-- Written by marchland-reference from the class descriptions: run `make reference`.
Host.Yelk = {}

---@class Yelk.HideItem
---@overload fun(): Yelk.HideItem
Host.Yelk.HideItem = {}

---@class Yelk.MaterialObject: Engine.Behaviour
Host.Yelk.MaterialObject = {}

---@class Yelk.RandomEmitter: Engine.Behaviour
Host.Yelk.RandomEmitter = {}

---@class Yelk.TrailRendererEx: Engine.Behaviour
Host.Yelk.TrailRendererEx = {}

---@class Yelk.TranformContraint: Engine.Behaviour
Host.Yelk.TranformContraint = {}

---@class Yelk.TweenAtlas: Engine.Behaviour
Host.Yelk.TweenAtlas = {}

function Host.Yelk.TweenAtlas:Play() end

---@class Yelk.TweenBase: Engine.Behaviour
Host.Yelk.TweenBase = {}

function Host.Yelk.TweenBase:Pause() end

function Host.Yelk.TweenBase:Stop() end

---@class Yelk.TweenBase.FinishCallback
---@overload fun(): Yelk.TweenBase.FinishCallback
Host.Yelk.TweenBase.FinishCallback = {}

---@enum Yelk.TweenBase.PlayTypes
Host.Yelk.TweenBase.PlayTypes = {
  Hold = 0,
  Once = 1,
  Loop = 2,
  PingPong = 3,
}

---@class Yelk.TweenBezier: Yelk.TweenBase
Host.Yelk.TweenBezier = {}

---@class Yelk.TweenBezierMulti: Yelk.TweenBase
Host.Yelk.TweenBezierMulti = {}

---@class Yelk.TweenBillboard: Yelk.TweenBase
Host.Yelk.TweenBillboard = {}

---@enum Yelk.TweenBillboard.BaseAxis
Host.Yelk.TweenBillboard.BaseAxis = {
  None = 0,
  X = 1,
  Y = 2,
  Z = 3,
}

---@enum Yelk.TweenBillboard.LookAtType
Host.Yelk.TweenBillboard.LookAtType = {
  Normal = 0,
}

---@class Yelk.TweenDelay: Engine.Behaviour
Host.Yelk.TweenDelay = {}

---@class Yelk.TweenMaterial: Yelk.TweenBase
Host.Yelk.TweenMaterial = {}

---@enum Yelk.TweenMaterial.ColorLerpTypes
Host.Yelk.TweenMaterial.ColorLerpTypes = {
  Curve = 0,
  Gradient = 1,
}

---@enum Yelk.TweenMaterial.PropertyTypes
Host.Yelk.TweenMaterial.PropertyTypes = {
  None = 0,
  Color = 1,
  Vector = 2,
  Float = 3,
  TexParam = 4,
}

---@class Yelk.TweenPose: Yelk.TweenBase
Host.Yelk.TweenPose = {}

---@class Yelk.TweenReset: Engine.Behaviour
Host.Yelk.TweenReset = {}

function Host.Yelk.TweenReset:Play() end

function Host.Yelk.TweenReset:Stop() end

function Host.Yelk.TweenReset:Pause() end

function Host.Yelk.TweenReset:Resume() end

---@enum Yelk.TweenReset.ENDACTION
Host.Yelk.TweenReset.ENDACTION = {
  DESTORY = 0,
  HIDE = 1,
}

---@enum Yelk.TweenReset.OperationType
Host.Yelk.TweenReset.OperationType = {
  Hide = 0,
  Show = 1,
  Play = 2,
  Stop = 3,
  Pause = 4,
  Resume = 5,
}

---@class Yelk.TweenSprite: Yelk.TweenBase
Host.Yelk.TweenSprite = {}

---@class Yelk.TweenTransform: Yelk.TweenPose
Host.Yelk.TweenTransform = {}

---@class Yelk.TweenTransformOld: Yelk.TweenPose
Host.Yelk.TweenTransformOld = {}

---@class Yelk.TweenWeaponTrail
---@overload fun(): Yelk.TweenWeaponTrail
Host.Yelk.TweenWeaponTrail = {}

---@class Yelk.TweenWeaponTrailController: Yelk.TweenBase
Host.Yelk.TweenWeaponTrailController = {}
