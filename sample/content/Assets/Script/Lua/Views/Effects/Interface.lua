-- The interface at work over a unit: its health bar and floating numbers, coins that fly from it into a counter, and
-- the hero's screen. Its counter takes the top right, under the hint, and its buttons the bottom right.
-- It needs a camera tagged "MainCamera"; the sun should be tagged "MainDirectLight".

local HeroScreen = require "Views.Effects.HeroScreen"
local Screens = require "Views.Effects.Screens"
local Widgets = require "UI.Widgets"

local AssetsUtil = Host.Tolvane.AssetsUtil
local ClientUtils = Host.Client.ClientUtils
local Engine = Host.Engine
local Stage = Engine.Toolkit.Stage
local Vector2, Vector3 = Engine.Vector2, Engine.Vector3

local APPLICANT = 1
local HURT, HEAL, CRITICAL, ENERGY = 1, 3, 4, 5 -- the emitter's number types
local FULL_HEALTH, BAR_WIDTH, BAR_HEIGHT = 2000, 104, 2.2
local BLOW_SECONDS = 0.45
local COINS, COIN_VALUE = 10, 25

local Interface = {}

local unit, health, bar, screen, canvas, counter

local function PinBar(scope)
  scope:Package("Effects")
  bar = Engine.Toolkit.Package.CreateObject("Effects", "Bar")
  Widgets.Screen(scope, "world"):AddChild(bar)
  local pins = Host.HUDManager.Instance(false)
  local pin = pins:AddRpgHUD(unit, bar)
  pin.Offset = Vector3(0, BAR_HEIGHT, 0)
  scope:OnLeave(function() pins:RemoveHUD(pin) end)
end

local function ChangeHealth(kind, amount)
  health = math.min(math.max(health + (kind == HEAL and amount or -amount), 0), FULL_HEALTH)
  bar:GetChild("fill").width = BAR_WIDTH * health / FULL_HEALTH
  Host.EmitManager.inst:Emit2(unit, kind, amount, math.random(-75, -5), 0, kind == CRITICAL, 0.05)
end

local function TakeBlow()
  local roll = math.random()
  if health < FULL_HEALTH / 4 then
    ChangeHealth(HEAL, math.random(1100, 1500))
  elseif roll < 0.2 then
    ChangeHealth(CRITICAL, math.random(300, 480))
  elseif roll < 0.35 then
    Host.EmitManager.inst:Emit(unit, ENERGY, math.random(10, 40), 0, false)
  else
    ChangeHealth(HURT, math.random(60, 190))
  end
end

local function BuildCounter()
  local plate = Widgets.Panel(screen, { anchor = "TopRight", x = 16, y = 76, width = 170, height = 52, dark = true })
  counter = {
    total = 1200,
    icon = Widgets.Icon(plate, { anchor = "Left", x = 8, icon = "coin" }),
    label = Widgets.Label(plate, {
      anchor = "Right", x = 16, text = "1200", size = 24, bold = true, color = Widgets.GOLD,
    }),
  }
end

local function CountUp(amount)
  local label = counter.label
  local tween = Engine.Toolkit.Tweener.To(counter.total, counter.total + amount, 0.4)
  counter.total = counter.total + amount
  tween.target = label
  tween.onUpdate = function() label.text = tostring(math.floor(tween.value.x)) end
end

--- The canvas has the root's units, and the coins hang from its top left with y upward.
local function OnCanvas(global)
  local point = Stage.root:GlobalToLocal(global)
  return Vector3(point.x, -point.y, 0)
end

local function LoadCoin()
  local _, item = AssetsUtil.LoadGameObject(APPLICANT, "Assets/GameRes/UI/Prefabs/FlyingCoin.prefab")
  local coin = item:GetGameObject()
  coin.transform:SetParent(canvas.transform, false)
  coin.transform.localScale = Vector3(1, 1, 1)
  return coin
end

--- Coins burst out of the unit and fly into the counter.
function Interface.Collect()
  local seen = Engine.Camera.main:WorldToScreenPoint(unit.position)
  local from = OnCanvas(Stage.ToGlobal(Vector2(seen.x, seen.y)))
  local to = OnCanvas(counter.icon:LocalToGlobal(Vector2(counter.icon.width / 2, counter.icon.height / 2)))
  local coins = {}
  for i = 1, COINS do
    coins[i] = LoadCoin()
  end
  Host.Client.RssAniGroup.Register(from, to)
    :SetAniTime(0.4, 0.6)
    :SetAniStep1VTAndDist(1, 260)
    :SetStartReachCallback(function() CountUp(COINS * COIN_VALUE) end)
    :SetAniGameObjects(coins)
end

--- While the hero's screen is open, the rest of the view's interface is hidden. It takes the place of the scratch card
--- or the video, which show one at a time.
function Interface.ShowHero()
  if HeroScreen.IsOpen() then return end
  Screens.Close()
  local Uncover = Widgets.HideLayers({ "world", "numbers", "screens" })
  HeroScreen.Open(function()
    Uncover()
    canvas:SetActive(true)
  end)
  canvas:SetActive(false)
end

--- `transform` is the unit's, which may move.
function Interface.Enter(scope, transform)
  unit, health = transform, FULL_HEALTH
  screen = Widgets.Screen(scope)
  canvas = scope:Spawn("Assets/GameRes/UI/Prefabs/FlightCanvas.prefab")
  scope:Package("EmitNumbers")
  PinBar(scope)
  BuildCounter()
  Widgets.Buttons(screen, {
    anchor = "BottomRight", x = 16, y = 16,
    { text = "Collect", color = "gold", onClick = Interface.Collect },
    { text = "Hero", color = "green", onClick = Interface.ShowHero },
  })
  scope:Every(BLOW_SECONDS, TakeBlow)
  scope:OnLeave(function() ClientUtils.rssAnimationManager:ClearData() end)
  scope:OnLeave(HeroScreen.Close)
end

function Interface.Tick()
  ClientUtils.rssAnimationManager:Update()
end

return Interface
