-- The ogre runs its rounds, and the knight throws fire at it. Every effect comes from the pool and returns by itself.

local Engine = Host.Engine
local LuaHelper = Host.LuaHelper
local Vector3 = Engine.Vector3

local APPLICANT = 1
local KNIGHT_PLACE, DUMMY_PLACE = Vector3(-6.5, 0, 1.5), Vector3(7.5, 0, 3)
local TRACK_CENTRE, TRACK_RADIUS, TRACK_SPEED = Vector3(2, 0, 1.8), 2.4, 0.7 -- radians a second
local THROW_SECONDS, FLIGHT_SECONDS, ARC_HEIGHT = 1.4, 0.8, 2.5
local CHEST = Vector3(0, 1.2, 0)

local Duel = { layer = 0 } -- the layer of new effects

local scope, hits, score, began

local function TrackPoint(time)
  local angle = (time - began) * TRACK_SPEED
  return TRACK_CENTRE + Vector3(math.sin(angle), 0, math.cos(angle)) * TRACK_RADIUS
end

function Duel.Play(name, position, placed)
  scope:Effect(name, position, Duel.layer, placed)
end

local function CountHit()
  hits = hits + 1
  score:SetNumber(hits * 35, 0.55, 0, 0)
end

--- A fireball flies to where the ogre will be.
function Duel.Throw()
  local animator = Duel.knight:GetComponent(typeof(Engine.Animator))
  animator:Play("attack1", 0, 0)
  Duel.Play("slash", KNIGHT_PLACE, function(slash) slash.transform.rotation = Duel.knight.transform.rotation end)
  local aim = TrackPoint(Engine.Time.time + FLIGHT_SECONDS) + CHEST
  Duel.Play("fireball", KNIGHT_PLACE + CHEST, function(fireball)
    LuaHelper.SetEffectBezierToPostion(fireball, aim, ARC_HEIGHT * 2, FLIGHT_SECONDS)
    scope:After(FLIGHT_SECONDS, function()
      Duel.Play("explosion", aim)
      CountHit()
    end)
  end)
end

local function PutUpScore()
  local board = scope:Object("Score")
  board.transform.position = DUMMY_PLACE + Vector3(-0.3, 2.7, 0)
  board.transform.eulerAngles = Vector3(40, 0, 0)
  local digits = Host.TextureSpriteFetcher(APPLICANT)
  digits.TexturePath, digits.SpritePrefix = "Assets/Arts/Digits", "gold"
  score = board:AddComponent(typeof(Host.SpriteNumber))
  score.SpriteFetcher = digits
  hits = 2
  CountHit()
end

function Duel.Enter(viewScope)
  scope, began = viewScope, Engine.Time.time
  Duel.knight = scope:Spawn("Assets/Arts/Models/Prefabs/knight.prefab")
  Duel.knight.transform.position = KNIGHT_PLACE
  Duel.ogre = scope:Spawn("Assets/Arts/Models/Prefabs/ogre.prefab")
  Duel.ogre:GetComponent(typeof(Engine.Animator)):SetBool("isRun", true)
  PutUpScore()
  scope:Every(THROW_SECONDS, Duel.Throw)
  scope:Every(THROW_SECONDS * 3.5, function() Duel.Play("blessing", KNIGHT_PLACE) end)
  Duel.Tick()
end

function Duel.Tick()
  local ogre, now = Duel.ogre.transform, Engine.Time.time
  ogre.position = TrackPoint(now)
  ogre:LookAt(TrackPoint(now + 0.1))
  Duel.knight.transform:LookAt(ogre)
end

return Duel
