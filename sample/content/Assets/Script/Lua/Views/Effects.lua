-- A training yard in which a knight practises his spells on an ogre.

local Areas = require "Views.Effects.Areas"
local Duel = require "Views.Effects.Duel"
local Interface = require "Views.Effects.Interface"
local Passes = require "Views.Effects.Passes"
local Screens = require "Views.Effects.Screens"
local Widgets = require "UI.Widgets"

local Effects = { hint = "Pooled effects, numbers and skill areas. The buttons show more." }

function Effects.Enter(scope)
  scope:Spawn("Assets/Arts/Yard/Yard.prefab")
  Duel.Enter(scope)
  Areas.Enter(scope)
  Passes.Enter(scope)
  Screens.Enter(scope)
  Interface.Enter(scope, Duel.ogre.transform)
  Widgets.Buttons(Widgets.Screen(scope), {
    anchor = "BottomLeft", x = 16, y = 16,
    { text = "Highlight", onClick = Passes.ToggleHighlight },
    { text = "Ultimate", color = "red", onClick = Passes.PlayUltimate },
    { text = "Scratch", onClick = Screens.OpenScratchCard },
    { text = "Video", onClick = Screens.OpenVideo },
  })
end

function Effects.Tick()
  Duel.Tick()
  Areas.Tick()
  Interface.Tick()
end

return Effects
