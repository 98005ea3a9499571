-- The start screen: taps on the supplies raise their badges, and the herald's rude words are masked.
-- With SAMPLE_CONSOLE set to a port, each line sent to it is proclaimed and comes back masked.

local Widgets = require "UI.Widgets"

local Engine = Host.Engine
local BannedWord = Host.Client.Utils.BannedWord
local ClientUtils, Common = Host.Client.ClientUtils, Host.Client.Common

local ROOT_BADGE, TOTAL_BADGE = 0, 1
local SUPPLIES = {
  { name = "Timber", badge = 11, gain = 250 },
  { name = "Stone", badge = 12, gain = 120 },
  { name = "Ale", badge = 13, gain = 40 },
}
local FLASH_COLOR, PLAIN_COLOR = Engine.Color(1.6, 1.5, 1.1, 1), Engine.Color(1, 1, 1, 1)
local FLASH_SECONDS = 0.25

local Start = { hint = "Tap the supplies in front of the keep" }

local function ShowBadges(screen)
  local badges = Host.RedPointMgr.Instance(false)
  badges:InitRedPoint(ROOT_BADGE)
  badges:AddChild(ROOT_BADGE, TOTAL_BADGE)

  local panel = Widgets.Panel(screen, { anchor = "Left", x = 24, width = 240, height = 212, title = "Stores" })
  local function Row(index, name, badge)
    local style = { x = 30, y = 16 + 34 * index, text = name, color = Widgets.INK, bold = badge == TOTAL_BADGE }
    Widgets.Label(panel, style)
    style.anchor, style.text = "TopRight", "0"
    local count = Widgets.Label(panel, style)
    badges:RegisterHandler(badge, function(num) count.text = ClientUtils.CurrencyFormat(num) end)
  end
  for index, supply in ipairs(SUPPLIES) do
    badges:AddChild(TOTAL_BADGE, supply.badge)
    Row(index, supply.name, supply.badge)
  end
  Row(#SUPPLIES + 1, "In all", TOTAL_BADGE)
  return badges
end

local function Flash(scope, object)
  local renderer = object:GetComponentInChildren(typeof(Engine.MeshRenderer))
  Common.SetRendererColor(renderer, "_Color", FLASH_COLOR)
  scope:After(FLASH_SECONDS, function() Common.SetRendererColor(renderer, "_Color", PLAIN_COLOR) end)
end

local function OpenConsole(scope, port, proclaim)
  local console = scope:Object("Console"):AddComponent(typeof(Host.TcpServerTool.TcpServer))
  console:StartServer("127.0.0.1", port, function(line) console:SocketToClient(proclaim(line)) end)
end

function Start.Enter(scope)
  scope:Spawn("Assets/City/Prefabs/StartCourt.prefab")
  scope:Object("Gestures"):AddComponent(typeof(Host.GMGestures))

  local screen = Widgets.Screen(scope)
  Widgets.Label(screen, { anchor = "TopRight", x = 48, y = 76, text = "Marchland",
    size = 64, bold = true, color = Widgets.GOLD })
  local plate = Widgets.Panel(screen, { anchor = "Bottom", y = 20, width = 760, height = 52, dark = true })
  local herald = Widgets.Label(plate, { anchor = "Center" })
  local function Proclaim(text)
    local masked = BannedWord.CheckBannedWord(text)
    herald.text = masked
    return masked
  end
  Proclaim("Hear ye! Some Scoundrel has emptied the king's stores.")

  local badges = ShowBadges(screen)
  local function OnPick(_, _, name, object)
    for _, supply in ipairs(SUPPLIES) do
      if supply.name == name then
        badges:ChangeNum(supply.badge, supply.gain)
        Flash(scope, object)
        Proclaim(name .. " for the king, and none for the knave!")
      end
    end
  end
  Host.Tolvane.CoreUtils.inputManager:SetTouch3DEvent(nil, OnPick, nil, nil, nil)

  local port = math.tointeger(tonumber(os.getenv("SAMPLE_CONSOLE") or ""))
  if port then OpenConsole(scope, port, Proclaim) end
end

function Start.Tick()
  Host.Tolvane.CoreUtils.inputManager:Update()
end

return Start
