---@meta
-- Written by marchland-reference from the class descriptions: run `make reference`.
Host.Zubo = {}
Host.Zubo.EventSystem = {}

---@class Zubo.EventSystem.EventCenter
---@field GetEventID integer (read-only)
Host.Zubo.EventSystem.EventCenter = {}

---@param p1 string
---@param p2 function?
function Host.Zubo.EventSystem.EventCenter.AddEventListener(p1, p2) end

---@param p1 string
---@param p2 function?
function Host.Zubo.EventSystem.EventCenter.RemoveEventListener(p1, p2) end

---@param p1 string
---@overload fun(p1: string, p2: integer)
---@overload fun(p1: string, p2: integer, p3: Zubo_Render.RenderBufferData?)
function Host.Zubo.EventSystem.EventCenter.TriggerEvent(p1) end

function Host.Zubo.EventSystem.EventCenter.Cleanup() end

---@class Zubo.EventSystem.EventController
---@overload fun(): Zubo.EventSystem.EventController
Host.Zubo.EventSystem.EventController = {}

---@param p1 string
---@param p2 function?
function Host.Zubo.EventSystem.EventController:AddEventListener(p1, p2) end

---@param p1 string
---@param p2 function?
function Host.Zubo.EventSystem.EventController:RemoveEventListener(p1, p2) end

---@param p1 string
---@overload fun(self: Zubo.EventSystem.EventController, p1: string, p2: integer)
function Host.Zubo.EventSystem.EventController:TriggerEvent(p1) end

function Host.Zubo.EventSystem.EventController:Cleanup() end
