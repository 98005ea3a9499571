-- Opens the effects view's screens over one another, and checks after each step what shows. See
-- sample_views_test.cpp.

require "Main"

local Player = dofile(os.getenv("PLAYER_SCRIPT"))

local Engine = Host.Engine
local Stage = Engine.Toolkit.Stage

local VIDEO_SECONDS = 6 -- longer than the clip, which would end under the hero's screen

local function Shows(layer)
  return Stage.root:GetChild(layer).visible
end

--- How many visible text fields say just that.
local function CountTexts(text, parent)
  local count = 0
  parent = parent or Stage.root
  for index = 0, parent.childCount - 1 do
    local child = parent:GetChildAt(index)
    if child.visible then
      if child.text == text then count = count + 1 end
      if child.childCount then count = count + CountTexts(text, child) end
    end
  end
  return count
end

local function Count(class)
  return Engine.Object.FindObjectsOfType(typeof(class)).Count
end

local function Check(what, holds)
  if not holds then error("after " .. what, 2) end
end

local function Wait(seconds)
  local over = Engine.Time.unscaledTime + seconds
  Player.Await("time to pass", function() return Engine.Time.unscaledTime >= over end)
end

local function CheckBackToTheYard(what)
  Player.Frames(2)
  Check(what .. ": the health bar and the numbers show again", Shows("world") and Shows("numbers"))
  Check(what .. ": the view's buttons show again", Shows("screens") and Player.FindText("Hero"))
  Check(what .. ": nothing is left open", CountTexts("Close") == 0 and Count(Host.DrawMask) == 0)
end

local journey = coroutine.create(function()
  Player.TapButton("Effects")
  Player.AwaitText("Scratch")

  Player.TapButton("Scratch")
  Player.Frames(2)
  Check("Scratch: the yard's interface is hidden", not Shows("world") and not Shows("numbers"))
  Player.TapButton("Hero")
  Player.AwaitText("Strike")
  Check("Scratch, Hero: only the hero's Close shows", CountTexts("Close") == 1)
  Check("Scratch, Hero: the scratch card is gone", Count(Host.DrawMask) == 0)
  Check("Scratch, Hero: the yard's interface is hidden", not Shows("world") and not Shows("numbers"))
  Player.TapButton("Close")
  CheckBackToTheYard("Scratch, Hero, Close")

  Player.TapButton("Video")
  Player.Frames(2)
  Check("Video: a video plays", Count(Host.LoadingVideo) == 1)
  Player.TapButton("Hero")
  Player.AwaitText("Strike")
  Check("Video, Hero: the video is gone", Count(Host.LoadingVideo) == 0 and CountTexts("Close") == 1)
  Wait(VIDEO_SECONDS)
  Check("Video, Hero, a wait: the yard's interface stays hidden", not Shows("world") and not Shows("numbers"))
  Player.TapButton("Close")
  CheckBackToTheYard("Video, Hero, Close")

  Player.TapButton("Scratch")
  Player.Frames(2)
  Player.TapButton("Close")
  CheckBackToTheYard("Scratch, Close")
  io.stdout:write("screens checked\n"):flush()
end)

Player.Play(journey)
