-- Two render features: a layer pass that lights the ogre up, and the veil of an ultimate ability.

local Duel = require "Views.Effects.Duel"

local Engine = Host.Engine
local EventCenter = Host.Zubo.EventSystem.EventCenter
local LuaHelper = Host.LuaHelper
local Mode = Host.QualitySettingingEnum

local HIGHLIGHT_ID, HIGHLIGHT_BIT = 1, 1
local ABOVE_VEIL = 1 -- the layer that the battle pipeline draws over it
local VOLLEY, VOLLEY_SECONDS, ULTIMATE_SECONDS = 6, 0.22, 3

local Passes = {}

local scope, highlighted, veiled

local function SetHighlight(on)
  if on == highlighted then return end
  highlighted = on
  if not on then return EventCenter.TriggerEvent("BufferRenderFeature.DisableRenderBuffer", HIGHLIGHT_ID) end
  local pass = Host.Zubo_Render.RenderBufferData(0, HIGHLIGHT_BIT, "Sample/Highlight", 0)
  EventCenter.TriggerEvent("BufferRenderFeature.ReceiveRenderBuffer", HIGHLIGHT_ID, pass)
end

local function SetVeil(on)
  if on == veiled then return end
  veiled = on
  Duel.layer = on and ABOVE_VEIL or 0
  LuaHelper.SetLayerRecursively(Duel.knight, Duel.layer)
  LuaHelper.SetLayerRecursively(Duel.ogre, Duel.layer)
  Host.QualitySettingControl.Instance:SetRenderQuality(on and Mode.RPG3D_High or Mode.Map2D_High)
  EventCenter.TriggerEvent(on and "UltimateAbilityRenderFeature.Enable" or "UltimateAbilityRenderFeature.Disable")
end

function Passes.ToggleHighlight()
  SetHighlight(not highlighted)
end

function Passes.PlayUltimate()
  if veiled then return end
  SetVeil(true)
  Duel.Play("blessing", Duel.knight.transform.position)
  for i = 1, VOLLEY do
    scope:After(i * VOLLEY_SECONDS, Duel.Throw)
  end
  scope:After(ULTIMATE_SECONDS, function() SetVeil(false) end)
end

function Passes.Enter(viewScope)
  scope, highlighted, veiled = viewScope, false, false
  for _, renderer in pairs(Duel.ogre:GetComponentsInChildren(typeof(Engine.Renderer))) do
    renderer.renderingLayerMask = renderer.renderingLayerMask | 1 << HIGHLIGHT_BIT
  end
  -- Features run on base cameras only, so this keeps the veil off the interface.
  LuaHelper.AddCameraToStack(Engine.Camera.main)
  scope:OnLeave(function()
    LuaHelper.ResetUICameraToCameraRenderTypeBase()
    SetHighlight(false)
    SetVeil(false)
  end)
end

return Passes
