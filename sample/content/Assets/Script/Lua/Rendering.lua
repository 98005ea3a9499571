-- The pipeline assets and the shaders that scripts name, for the whole life of the process.

local AssetsUtil = Host.Tolvane.AssetsUtil
local Engine = Host.Engine

local APPLICANT = 1
local HOLDER = "Quality"

local Rendering = {}

--- Registers the three pipeline assets, unless an earlier run of the scripts has, and selects the map's.
function Rendering.Start()
  if not Engine.GameObject.Find("/" .. HOLDER) then
    local _, item = AssetsUtil.LoadGameObject(APPLICANT, "Assets/Rendering/Quality.prefab")
    local holder = item:GetGameObject()
    holder.name = HOLDER
    Engine.Object.DontDestroyOnLoad(holder)
    AssetsUtil.WarmUpShaderVariants("Assets/Rendering/shaders.asset")
  end
  Host.QualitySettingControl.Instance:SetRenderQuality(Host.QualitySettingingEnum.Map2D_High)
end

return Rendering
