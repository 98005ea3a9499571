---@meta
-- Written by marchland-reference from the class descriptions: run `make reference`.
Host.QuilEngine = {}

---@class QuilEngine.CharacterLight: Engine.Behaviour
Host.QuilEngine.CharacterLight = {}
