-- A screen of the package "Effects" with the hero's 3D model inside it. Drag to turn him.

local Widgets = require "UI.Widgets"

local Engine = Host.Engine
local Color, Vector3 = Engine.Color, Engine.Vector3

local MODEL = "Assets/Arts/Models/Prefabs/knight.prefab"
local LOOK = {
  scene = "Assets/GameRes/RenderTexture/HeroStage.prefab",
  ambientMode = Engine.AmbientMode.Trilight,
  ambientSkyColor = Color(0.62, 0.68, 0.78, 1),
  ambientEquatorColor = Color(0.55, 0.55, 0.52, 1),
  ambientGroundColor = Color(0.3, 0.38, 0.22, 1),
  QualitySetting = Host.QualitySettingingEnum.uiShowHero,
  isUseBackground = true,
}
local SKILLS = { { "Attack", 0.85, "red" }, { "Defence", 0.7, "blue" }, { "Command", 0.55, "green" } }
local FIRST_YAW, DEGREES_PER_UNIT = 165, 0.5

local HeroScreen = {}

local open -- { panel, closed }

--- The view manager looks for its holder only once, so this one stays for good.
local function EnsureHolder()
  if Engine.GameObject.FindWithTag("RenderTag") then return end
  local holder = Engine.GameObject("ModelViews")
  holder.tag = "RenderTag"
  Engine.Object.DontDestroyOnLoad(holder)
end

local function FillCard(card, view)
  for i, skill in ipairs(SKILLS) do
    local y = 132 + 40 * i
    Widgets.Label(card, { x = 36, y = y, text = skill[1], size = 18, bold = true, color = Widgets.INK })
    Widgets.Bar(card, { x = 150, y = y + 1, width = 214, value = skill[2], color = skill[3] })
  end
  local function Play(state)
    return function() view:PlayAnimation(state, "", false) end
  end
  Widgets.Buttons(card, {
    anchor = "Bottom", y = 36, width = 108,
    { text = "Strike", color = "red", onClick = Play("attack1") },
    { text = "Cheer", color = "green", onClick = Play("cheer") },
    { text = "Close", onClick = HeroScreen.Close },
  })
end

local function TurnByDragging(panel, model)
  local yaw, last = FIRST_YAW, 0
  model.localEulerAngles = Vector3(0, yaw, 0)
  panel.onTouchBegin:Add(function(point) last = point.x end)
  panel.onTouchMove:Add(function(point)
    yaw, last = yaw + (last - point.x) * DEGREES_PER_UNIT, point.x
    model.localEulerAngles = Vector3(0, yaw, 0)
  end)
end

--- Takes the place of the main camera's picture until it is closed, and then calls `closed`.
function HeroScreen.Open(closed)
  if open then return end
  EnsureHolder()
  local layer = Widgets.Layer("dialogs")
  local panel = Host.UIPackageManager.Instance:LoadUI("Effects", "HeroScreen", true)
  panel.size = layer.size
  layer:AddChild(panel)

  local view = Host.RenderImageMgr.Instance:CreateRenderImage({ holder = panel:GetChild("holder") }, LOOK)
  open = { panel = panel, closed = closed }
  view:SetBackground(panel:GetChild("picture"), nil)
  view:LoadModel(MODEL, "", function() view:PlayAnimation("cheer", "", false) end)
  FillCard(panel:GetChild("card"), view)
  TurnByDragging(panel, view.modelRoot)
end

function HeroScreen.IsOpen()
  return open ~= nil
end

function HeroScreen.Close()
  if not open then return end
  local panel, closed = open.panel, open.closed
  open = nil
  Host.RenderImageMgr.Instance:Dispose()
  panel:Dispose()
  Host.UIPackageManager.Instance:UnloadAssets("Effects")
  if closed then closed() end
end

return HeroScreen
