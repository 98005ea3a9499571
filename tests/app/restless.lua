-- Runs the game unchanged under a restless player, who switches between the five views in a random order and taps,
-- drags, zooms, holds keys and presses the views' own buttons in between, and sometimes leaves a view a frame or two
-- after entering it or after pressing something. After each round it rests on the start view and writes a census line
-- for restless_test.cpp. Every round has the same whims, and the game the same random draws, so that the first round
-- makes most of what is made on first use.
--
-- RESTLESS_SEED picks the whims, RESTLESS_SWITCHES how many switches there are in all, RESTLESS_ROUNDS in how many
-- rounds.

require "Main"

local Player = dofile(os.getenv("PLAYER_SCRIPT"))

local Engine = Host.Engine
local Input, Kind, Stage = Engine.Input, Engine.Input.Kind, Engine.Toolkit.Stage

local SEED = math.tointeger(tonumber(os.getenv("RESTLESS_SEED") or "1"))
local SWITCHES = math.tointeger(tonumber(os.getenv("RESTLESS_SWITCHES") or "200"))
local ROUNDS = math.tointeger(tonumber(os.getenv("RESTLESS_ROUNDS") or "4"))
local VIEWS = { "World", "Troops", "Effects", "City", "Battle" }
local BAR_HEIGHT_SHARE = 0.12 -- of the screen, from the top: the switcher's bar
local WARM_UP_FRAMES = 600 -- a minute of the map from afar
local SETTLE_FRAMES = 20 -- for late arrivals, and for the pool to destroy what a clean-up gave it
local KEYS = { "W", "A", "S", "D", "Space", "F" }

local function Chance(share) return math.random() < share end

--- A point in pixels from the lower left, anywhere below the bar.
local function Somewhere()
  local width, height = Engine.Screen.width, Engine.Screen.height
  return math.random() * width, math.random() * height * (1 - BAR_HEIGHT_SHARE)
end

local function TapLabel(label)
  local point = label:LocalToGlobal(label.size / 2)
  Player.Tap(point.x, Engine.Screen.height - point.y)
end

--- The visible buttons' titles under `parent`, in the order of the tree.
local function Buttons(parent, found)
  found = found or {}
  for index = 0, parent.childCount - 1 do
    local child = parent:GetChildAt(index)
    if child.visible then
      if child.name == "title" and parent.GetChild and parent:GetChild("face") then
        found[#found + 1] = child
      elseif child.childCount then
        Buttons(child, found)
      end
    end
  end
  return found
end

local function Within(widget, ancestor)
  while widget do
    if widget == ancestor then return true end
    widget = widget.parent
  end
  return false
end

--- The view's own buttons: every visible button but those of the bar.
local function OwnButtons()
  local bar, own = Stage.root:GetChild("top"), {}
  for _, title in ipairs(Buttons(Stage.root)) do
    if not Within(title, bar) then own[#own + 1] = title end
  end
  return own
end

local function Drag()
  local fromX, fromY = Somewhere()
  local toX, toY = Somewhere()
  Input.Submit(Kind.TouchDown, 0, fromX, fromY)
  coroutine.yield()
  for _, t in ipairs({ 0.3, 0.6, 1 }) do
    Input.Submit(Kind.TouchMove, 0, fromX + (toX - fromX) * t, fromY + (toY - fromY) * t)
    coroutine.yield()
  end
  Input.Submit(Kind.TouchUp, 0, toX, toY)
  coroutine.yield()
end

local function Zoom()
  Input.Submit(Kind.Wheel, 0, 0, (math.random() * 2 - 1) * 6)
  coroutine.yield()
end

local function HoldKeys()
  local held = {}
  for _ = 1, math.random(1, 2) do held[#held + 1] = KEYS[math.random(#KEYS)] end
  for _, key in ipairs(held) do Input.Submit(Kind.KeyDown, Engine.KeyCode[key]) end
  Player.Frames(math.random(1, 15))
  for _, key in ipairs(held) do Input.Submit(Kind.KeyUp, Engine.KeyCode[key]) end
  coroutine.yield()
end

--- Presses one of the view's buttons; false when it has none.
local function PressAButton()
  local own = OwnButtons()
  if #own == 0 then return false end
  TapLabel(own[math.random(#own)])
  return true
end

--- One whim. Answers whether it started something that a hasty player might leave at once.
local function Fidget(view)
  local roll = math.random()
  if roll < 0.3 then
    Player.Tap(Somewhere())
  elseif roll < 0.55 then
    return PressAButton()
  elseif roll < 0.7 then
    Drag()
  elseif roll < 0.85 then
    Zoom()
  elseif view == "Battle" then
    HoldKeys()
  else
    Player.Tap(Somewhere())
  end
  return false
end

local function Switch(view)
  TapLabel(Player.Await("the bar's " .. view, function() return Player.FindText(view, Stage.root:GetChild("top")) end))
  Player.Frames(2) -- the old view leaves in one frame, the new one enters in the next
end

--- A visit: whims for a while, or a hasty leave a frame or two after entering or after a press.
local function Visit(view)
  if Chance(0.1) then return Player.Frames(math.random(1, 2)) end
  for _ = 1, math.random(1, 5) do
    local started = Fidget(view)
    if started and Chance(0.2) then return Player.Frames(math.random(1, 2)) end
    Player.Frames(math.random(1, 6))
  end
end

local function Census(round)
  Switch("Start")
  Player.Frames(SETTLE_FRAMES)
  Switch("Start") -- a second clean-up takes what arrived, and was parked, since the first
  Player.Frames(SETTLE_FRAMES)
  collectgarbage()
  collectgarbage()
  io.stdout:write(("census %d frames %d handles %d objects %d gpu %d\n"):format(round, Engine.Time.frameCount,
    Host.Tolvane.AssetsUtil.liveHandleCount,
    Engine.Object.liveCount, Engine.Graphics.gpuObjectCount)):flush()
end

--- The map draws its clouds at random, and only from afar: a long look at the kingdom before the first round meets
--- their templates, so that a later round does not make their textures and shader program for the first time.
local function WarmUp()
  Switch("World")
  TapLabel(Player.Await("Kingdom", function() return Player.FindText("Kingdom", Stage.root) end))
  Player.Frames(WARM_UP_FRAMES)
end

local journey = coroutine.create(function()
  Player.AwaitText("Kingdom")
  WarmUp()
  local last
  for round = 1, ROUNDS do
    math.randomseed(SEED)
    Engine.Random.Seed(SEED) -- the game's own whims too, such as which clouds drift over the map
    local switches = (SWITCHES + ROUNDS - 1) // ROUNDS
    for _ = 1, switches do
      local view
      repeat view = VIEWS[math.random(#VIEWS)] until view ~= last
      last = view
      io.stdout:write("switch to ", view, "\n"):flush() -- also tells the test that the journey goes on
      Switch(view)
      Visit(view)
    end
    Census(round)
    last = nil
  end
end)

Player.Play(journey)
