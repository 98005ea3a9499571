---@meta
-- Written by marchland-reference from the class descriptions: run `make reference`.
Host.Client = {}
Host.Client.Interfaces = {}

---@class Client.Interfaces.IState
---@field StateName string
Host.Client.Interfaces.IState = {}
