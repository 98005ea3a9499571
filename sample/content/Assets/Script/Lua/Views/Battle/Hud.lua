-- The battle's interface: the stick, the task, the name of a place, and the panels "Parley" and "Outcome".

local Gorge = require "Views.Battle.Gorge"
local Switcher = require "Switcher"
local Widgets = require "UI.Widgets"

local Engine = Host.Engine
local Input, KeyCode = Engine.Input, Engine.KeyCode

local LINES = { challenge = "This gate is mine, little tin man. Pay the toll, or be the toll!" }
local OUTCOMES = {
  victory = { title = "Victory", text = "The ogre is beaten, and the road through Greymist Gorge is open again." },
  defeat = { title = "Defeat", text = "The gate holds. Step aside when the club goes up, and strike when it is down." },
}
local TALKERS = { "Ogre/Graphics", "Cutscene/Double/Graphics" }
local FADE_SECONDS = 0.4

local Hud = {}

local dialogs, task, place, announced
local open -- { panel, confirm }

local function Close()
  if open then open.panel:Dispose() end
  open = nil
end

--- A checkpoint ends its cutscene by the game's clock even while the timeline waits, so the clock is held as well.
local function HoldClock(held)
  Engine.Time.timeScale = held and 0 or 1
  for _, path in ipairs(TALKERS) do
    Gorge.Find(path, Engine.Animator).updateMode = Engine.AnimatorUpdateMode[held and "UnscaledTime" or "Normal"]
  end
end

local function Answer()
  local resume = Host.InteractiveBehaviour.resumeTimeLine
  if not resume then return end
  HoldClock(false)
  resume()
end

local function OpenParley(line)
  local panel = Widgets.Panel(dialogs, {
    anchor = "Bottom", y = 20, width = 820, height = 130, title = "Grull the Gatekeeper",
  })
  Widgets.Label(panel, { x = 36, y = 48, width = 530, text = LINES[line], size = 22, color = Widgets.INK })
  Widgets.Button(panel, { anchor = "Right", x = 30, y = 8, text = "Draw sword", color = "red", onClick = Answer })
  open = { panel = panel, confirm = Answer }
  HoldClock(true)
end

local function ReturnToMap()
  Switcher.Open("world")
end

local function OpenOutcome(name)
  local outcome = OUTCOMES[name]
  local panel = Widgets.Panel(dialogs, { anchor = "Top", y = 96, width = 520, height = 200, title = outcome.title })
  Widgets.Label(panel, {
    anchor = "Top", y = 52, width = 450, align = "Center", text = outcome.text, color = Widgets.INK,
  })
  Widgets.Buttons(panel, {
    anchor = "Bottom", y = 24,
    { text = "Again", onClick = function() Switcher.Open("battle") end },
    { text = "Return to the map", color = "green", onClick = ReturnToMap },
  })
  open = { panel = panel, confirm = ReturnToMap }
end

function Hud.Enter(scope)
  Hud.screen, dialogs = Widgets.Screen(scope), Widgets.Screen(scope, "dialogs")
  Hud.stick = Widgets.Stick(Hud.screen, { anchor = "BottomLeft", x = 48, y = 40 })
  local plate = Widgets.Panel(Hud.screen, { x = 12, y = 72, width = 370, height = 52, dark = true })
  Widgets.Icon(plate, { anchor = "Left", x = 10, icon = "swords", size = 34 })
  task = Widgets.Label(plate, { anchor = "Left", x = 54, name = "task" })
  place = Widgets.Label(Hud.screen, { anchor = "Top", y = 140, size = 34, bold = true, color = Widgets.GOLD })
  place.alpha, announced = 0, false

  ui.panels.Parley = { Open = OpenParley, Close = Close }
  ui.panels.Outcome = { Open = OpenOutcome, Close = Close }
  scope:OnLeave(function()
    Close()
    HoldClock(false)
    ui.panels.Parley, ui.panels.Outcome, Host.InteractiveBehaviour.resumeTimeLine = nil, nil, nil
  end)
end

function Hud.SetTask(text)
  task.text = text
end

--- Fades a text in over the scene, or with nil out again.
function Hud.Announce(text)
  announced = text ~= nil
  if text then place.text = text end
end

--- Leaves the screen to the picture and the panels.
function Hud.SetCinematic(on)
  Hud.screen.visible = not on
end

function Hud.Tick()
  place.alpha = Engine.Mathf.MoveTowards(place.alpha, announced and 1 or 0, Engine.Time.deltaTime / FADE_SECONDS)
  if open and Input.GetKeyDown(KeyCode.Return) then open.confirm() end
end

return Hud
