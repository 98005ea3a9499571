-- What opens over the yard, one at a time: a dusty map to rub clean, and a short video.

local Scope = require "Scope"
local Widgets = require "UI.Widgets"

local Engine = Host.Engine

local CLIP = "intro"
local VIDEO_WIDTH, VIDEO_HEIGHT, VIDEO_MARGIN = 712, 400, 24

local Screens = {}

local open -- the scope of the one that shows

--- Closes the one that shows, if any.
function Screens.Close()
  if open then open:Close() end
  open = nil
end
local Close = Screens.Close

--- A scope for the new screen, and a container that holds its close button.
local function Open()
  Close()
  open = Scope.New()
  open:OnLeave(Widgets.HideLayers({ "world", "numbers" }))
  local screen = Widgets.Screen(open, "dialogs")
  Widgets.Button(screen, { anchor = "Bottom", y = 76, text = "Close", color = "red", onClick = Close })
  return open, screen
end

function Screens.OpenScratchCard()
  local scope = Open()
  local card = scope:Spawn("Assets/Arts/Yard/ScratchCard.prefab", Engine.Camera.main.transform)
  local mask = card:GetComponent(typeof(Host.DrawMask))
  mask:SetTriggerVisible(true)
  scope:OnLeave(function() mask:Dispose() end)
end

function Screens.OpenVideo()
  local scope, screen = Open()
  local frame = Widgets.Panel(screen, {
    anchor = "Center", y = -20, width = VIDEO_WIDTH + 2 * VIDEO_MARGIN, height = VIDEO_HEIGHT + 2 * VIDEO_MARGIN,
  })
  local holder = Engine.Toolkit.Graph()
  holder.x, holder.y, holder.width, holder.height = VIDEO_MARGIN, VIDEO_MARGIN, VIDEO_WIDTH, VIDEO_HEIGHT
  frame:AddChild(holder)
  local video = scope:Spawn("Assets/Arts/Media/LoadingVideo.prefab"):GetComponent(typeof(Host.LoadingVideo))
  video:Preload({ firstFrame = CLIP, holder = holder, nameList = { CLIP } })
  video:Play(CLIP, scope:Guard(Close))
  scope:OnLeave(function() video:Dispose() end)
end

function Screens.Enter(scope)
  scope:OnLeave(Close)
end

return Screens
