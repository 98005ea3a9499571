---@meta
-- Written by marchland-reference from the class descriptions: run `make reference`.
Host.Zubo_Render = {}

---@class Zubo_Render.BufferRenderFeature: Zubo_Render.LayerBufferFeature
---@overload fun(): Zubo_Render.BufferRenderFeature
Host.Zubo_Render.BufferRenderFeature = {}

---@class Zubo_Render.BufferRenderPass: Engine.RenderPass
---@field IsActive boolean (read-only)
---@field EvenID integer (read-only)
---@field Key integer (read-only)
---@overload fun(p1: integer, p2: Zubo_Render.RenderBufferData?): Zubo_Render.BufferRenderPass
Host.Zubo_Render.BufferRenderPass = {}

---@param p1 integer
---@return boolean
function Host.Zubo_Render.BufferRenderPass:EqualEventID(p1) end

function Host.Zubo_Render.BufferRenderPass:Disable_RenderBufferPass() end

---@class Zubo_Render.LayerBufferFeature: Engine.RendererFeature
Host.Zubo_Render.LayerBufferFeature = {}

---@param p1 integer
---@param p2 Zubo_Render.RenderBufferData?
function Host.Zubo_Render.LayerBufferFeature:ReceiveRenderBuffer(p1, p2) end

---@param p1 integer
function Host.Zubo_Render.LayerBufferFeature:DisableRenderBuffer(p1) end

---@class Zubo_Render.ModifyShadowStrength: Engine.Behaviour
Host.Zubo_Render.ModifyShadowStrength = {}

---@class Zubo_Render.ModifyShadowStrength.Line
---@field posList Host.List<Engine.Vector2>
---@overload fun(): Zubo_Render.ModifyShadowStrength.Line
Host.Zubo_Render.ModifyShadowStrength.Line = {}

---@class Zubo_Render.OC_Trans_RenderFeature: Zubo_Render.LayerBufferFeature
---@overload fun(): Zubo_Render.OC_Trans_RenderFeature
Host.Zubo_Render.OC_Trans_RenderFeature = {}

---@class Zubo_Render.RPGBaseRenderFeature: Engine.RendererFeature
---@overload fun(): Zubo_Render.RPGBaseRenderFeature
Host.Zubo_Render.RPGBaseRenderFeature = {}

---@param p1 integer
function Host.Zubo_Render.RPGBaseRenderFeature:EnterRPGBattle(p1) end

---@param p1 integer
function Host.Zubo_Render.RPGBaseRenderFeature:ExitRPGBattle(p1) end

---@class Zubo_Render.RenderBufferData
---@field m_shaderpath string (read-only)
---@field m_renderLayer integer (read-only)
---@field m_viewLayer integer (read-only)
---@field m_genKey integer (read-only)
---@overload fun(p1: integer, p2: integer, p3: string, p4: integer): Zubo_Render.RenderBufferData
Host.Zubo_Render.RenderBufferData = {}
