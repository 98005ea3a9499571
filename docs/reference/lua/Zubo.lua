---@meta
-- Written by marchland-reference from the class descriptions: run `make reference`.
Host.Zubo = {}

---@class Zubo.ShadowCastingOff: Engine.Behaviour
Host.Zubo.ShadowCastingOff = {}
