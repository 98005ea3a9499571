-- A player's eyes and hands, for tests that play the sample. What takes time yields once a frame, and so must run in a
-- coroutine. Points are pixels from the lower left.

local Engine = Host.Engine
local Input, Kind, Stage = Engine.Input, Engine.Input.Kind, Engine.Toolkit.Stage

local PATIENCE_FRAMES = 1200

local Player = {}

function Player.Frames(count)
  for _ = 1, count do coroutine.yield() end
end

--- Answers what `condition` came to give.
function Player.Await(what, condition)
  for _ = 1, PATIENCE_FRAMES do
    local result = condition()
    if result then return result end
    coroutine.yield()
  end
  error("waited in vain for " .. what, 2)
end

--- The visible text field that says just that.
function Player.FindText(text, parent)
  parent = parent or Stage.root
  for index = 0, parent.childCount - 1 do
    local child = parent:GetChildAt(index)
    if child.visible then
      local found = child.text == text and child or child.childCount and Player.FindText(text, child)
      if found then return found end
    end
  end
end

function Player.AwaitText(text)
  return Player.Await('"' .. text .. '"', function() return Player.FindText(text) end)
end

local function Submit(kind, id, x, y)
  Input.Submit(kind, id, x or 0, y or 0)
  coroutine.yield()
end

function Player.Tap(x, y)
  Submit(Kind.TouchDown, 0, x, y)
  Submit(Kind.TouchUp, 0, x, y)
end

function Player.TapButton(title)
  local label = Player.AwaitText(title)
  local point = label:LocalToGlobal(label.size / 2)
  Player.Tap(point.x, Engine.Screen.height - point.y)
end

--- Holds the keys of those names until `condition` holds.
function Player.Hold(keys, what, condition)
  for _, key in ipairs(keys) do Input.Submit(Kind.KeyDown, Engine.KeyCode[key]) end
  Player.Await(what, condition)
  for _, key in ipairs(keys) do Input.Submit(Kind.KeyUp, Engine.KeyCode[key]) end
  Player.Frames(2)
end

--- The way through the battle view, leg by leg.
local Route = {}

local function Part(path)
  return Engine.GameObject.Find("Gorge(Clone)").transform:Find(path)
end

local function WalkUntilTold(text)
  Player.Hold({ "W" }, text, function() return Player.FindText(text) end)
end

function Route.TurnBackFromTheBridge()
  Player.Hold({ "S" }, "the road", function() return Part("Party/Knight").position.z < 10.5 end)
end

--- From the road before the bridge. The knight leans on the bow all the way.
function Route.TakeTheFerry()
  local knight = Part("Party/Knight")
  Player.Hold({ "D" }, "the jetty", function() return knight.position.x > 4.7 end)
  Player.Hold({ "W" }, "the deck", function() return knight.parent.name == "Ferry" end)
  WalkUntilTold("Go ashore")
end

function Route.GoAshore()
  Player.Hold({ "W" }, "the cutscene", function() return Part("Cutscene").gameObject.activeSelf end)
  Player.AwaitText("Draw sword")
end

--- From the start.
function Route.HurryToTheParley()
  Player.AwaitText("Follow the road to the gate")
  Player.Hold({ "W" }, "the road's end", function() return Part("Party/Knight").position.z > 10 end)
  Route.TakeTheFerry()
  Route.GoAshore()
end

function Route.PickTheFight()
  Player.TapButton("Draw sword")
  Player.AwaitText("Step up to the ogre")
  assert(not Player.FindText("Draw sword"))
  assert((Part("Party/Knight").position - Part("Meeting").position).magnitude < 1e-3)
  WalkUntilTold("Defeat the ogre")
end

function Route.Win()
  Player.Hold({ "Space", "F" }, "victory", function() return Player.FindText("Victory") end)
end

--- Resumes `journey` once a frame after the game's own tick, logs its failure, and quits when it ends.
function Player.Play(journey)
  local TickGame = GameTick
  function GameTick()
    TickGame()
    local fine, failure = coroutine.resume(journey)
    if not fine then Engine.Log.Error(debug.traceback(journey, failure)) end
    if coroutine.status(journey) == "dead" then Engine.Application.Quit(0) end
  end
end

return Player, Route
