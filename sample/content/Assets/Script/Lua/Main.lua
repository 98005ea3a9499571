-- The sample's entry module: the functions that the client calls, and the tables that it looks into.

local Rendering = require "Rendering"
local Switcher = require "Switcher"

local Common = Host.Client.Common

world = {}
game = {}
ui = { panels = {} }

--- A view lists its panels as `ui.panels.Name = { Open = f, Close = g }`.
function ui.OpenPanel(name, ...)
  assert(ui.panels[name], "no panel " .. tostring(name)).Open(...)
end

function ui.ClosePanel(name, ...)
  assert(ui.panels[name], "no panel " .. tostring(name)).Close(...)
end

function GameInit()
  Host.LogManager.Instance:RegisterExceptionHandler(Switcher.ShowError)
  Host.Client.Utils.BannedWord.InitBadWord({ "banned words", "knave", "scoundrel" }) -- the first entry is a heading
  Host.Client.SdkManager.Instance(true):InitSdk()
end

function GameStart()
  Rendering.Start()
  Switcher.Start(os.getenv("SAMPLE_VIEW") or "world")
end

function GameTick()
  Common.Update()
  Switcher.Tick()
end

function OnGUIEvent()
  Switcher.OnGUIEvent()
end

function GameDispose()
  Host.LogManager.Instance:SaveAllLog()
end
