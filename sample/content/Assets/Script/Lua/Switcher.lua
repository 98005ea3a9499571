-- Runs one view at a time, under a bar of buttons that change it.
--
-- A view is a module under Views/ with `Enter(scope)` and, where it needs them, `Tick()`, `Leave()`, `OnGUIEvent()`
-- and a `hint` to show. It starts in an empty world, and its scope is closed after `Leave`.

local Scope = require "Scope"
local Widgets = require "UI.Widgets"

local Engine = Host.Engine

local VIEWS = { "Start", "World", "Troops", "Effects", "City", "Battle" }
local BUTTON_WIDTH, BUTTON_HEIGHT, MARGIN = 100, 46, 10
local ERROR_COLOR = Engine.Color(1, 0.62, 0.55, 1)

local Switcher = {}

local current -- { view, scope }
local wanted -- the name of the view to enter next
local buttons = {}
local hint

local function Capitalised(name)
  return name:sub(1, 1):upper() .. name:sub(2):lower()
end

--- Nil when the content has no such view; a mistake in one that it has is raised.
local function Find(name)
  local module = "Views." .. name
  local loaded, result = pcall(require, module)
  if loaded then return result end
  if not result:find("module '" .. module .. "' not found", 1, true) then error(result, 0) end
end

local function SetHint(text, color)
  if not hint then return end
  hint.text, hint.color = text, color
end

--- What loading another scene would do, without losing the bar.
local function ClearWorld()
  Host.Client.ClientUtils.ClearCore()
  Host.Tolvane.CoreUtils.ClearCore()
  local managers = Engine.GameObject.Find("SceneSingleton")
  if managers then Engine.Object.Destroy(managers) end
  Host.Tolvane.AssetsUtil.DestroyByJumpScene()
end

local function Leave()
  local view, scope = current.view, current.scope
  current = nil
  if view.Leave then scope:OnLeave(view.Leave) end
  scope:Close()
  ClearWorld()
end

local function Enter(name)
  for other, button in pairs(buttons) do
    Widgets.SetColor(button, other == name and "gold" or "blue")
  end
  local view = Find(name)
  if not view then return SetHint("There is no view called " .. name, ERROR_COLOR) end
  SetHint(view.hint or "", Widgets.CREAM)
  current = { view = view, scope = Scope.New() }
  view.Enter(current.scope)
  current.entered = true
end

--- A clear image behind everything, through which the input manager learns where a press began.
local function CatchBackgroundPresses()
  local background = Engine.GameObject("Background")
  background:AddComponent(typeof(Engine.Canvas)).sortingOrder = -100
  background:AddComponent(typeof(Engine.Image)).color = Engine.Color(0, 0, 0, 0)
  background:AddComponent(typeof(Host.Tolvane.InputHandler))
end

local function BuildBar()
  local screen = Widgets.Screen(nil, "top")
  local row = { x = MARGIN, y = MARGIN, width = BUTTON_WIDTH }
  for i, name in ipairs(VIEWS) do
    row[i] = { text = name, height = BUTTON_HEIGHT, onClick = function() Switcher.Open(name) end }
  end
  local _, made = Widgets.Buttons(screen, row)
  for i, button in ipairs(made) do
    buttons[VIEWS[i]] = button
  end
  hint = Widgets.Label(screen, { anchor = "TopRight", x = 16, y = 18, width = 640, align = "Right", size = 18 })
end

--- Changes the view within the next two frames.
function Switcher.Open(name)
  wanted = Capitalised(name)
end

function Switcher.Start(name)
  CatchBackgroundPresses()
  BuildBar()
  Switcher.Open(name)
end

function Switcher.Tick()
  if wanted and current then
    Leave() -- the next view waits a frame, until this one's objects are gone
  elseif wanted then
    local name = wanted
    wanted = nil
    Enter(name)
  elseif current and current.entered and current.view.Tick then
    current.view.Tick()
  end
end

function Switcher.OnGUIEvent()
  if current and current.entered and current.view.OnGUIEvent then current.view.OnGUIEvent() end
end

function Switcher.ShowError(message)
  SetHint(message:match("[^\n]*"), ERROR_COLOR)
end

return Switcher
