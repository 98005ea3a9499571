---@meta
-- Written by marchland-reference from the class descriptions: run `make reference`.
Host.Client = {}
Host.Client.Effect = {}

---@class Client.Effect.BallisticEffect: Yelk.TweenBezier
Host.Client.Effect.BallisticEffect = {}

---@enum Client.Effect.BallisticType
Host.Client.Effect.BallisticType = {
  Line = 0,
  Bezier = 1,
}
