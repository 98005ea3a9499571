-- The game's entry module. `require "Main"` loads it when the start scene's `Globals` opens the Lua host; the client
-- then calls the global functions below. This file is Assets/Script/Lua/Main.lua in the content folder, and
-- `require "Game.Board"` would load Assets/Script/Lua/Game/Board.lua the same way.
--
-- Everything the client offers is under the global table `Host`: the engine's classes under `Host.Engine`, the rest
-- under the namespace of its class. `.` calls a static function, `:` a method, and `typeof(Class)` is the class as a
-- value, which `AddComponent` and `GetComponent` take. What `print` writes goes to the log.

local Engine = Host.Engine
local GameObject, Vector2, Vector3, Color = Engine.GameObject, Engine.Vector2, Engine.Vector3, Engine.Color

-- The colours that the button paints the cube in, one after the other.
local PAINTS = {
  { name = "red", color = Color(0.90, 0.30, 0.24, 1) },
  { name = "green", color = Color(0.31, 0.70, 0.25, 1) },
  { name = "gold", color = Color(1.00, 0.76, 0.18, 1) },
  { name = "blue", color = Color(0.25, 0.47, 0.85, 1) },
}
local SPIN = 40 -- degrees a second
local HEAL = 3 -- the kind of floating number that shows "+" and its amount, in the font "heal"

-- What the functions below share. Locals of the module live as long as the game does.
local cube, renderer, counter, click
local presses = 0

--- The object of that path in the scene ("Hud/Counter" is the child "Counter" of "Hud"); an error when it is missing,
--- so that a misspelt name stops here with this line in the log, and not later with a nil.
local function Find(path)
  return assert(GameObject.Find(path), "the start scene has no " .. path)
end

local function Paint()
  presses = presses + 1
  local paint = PAINTS[(presses - 1) % #PAINTS + 1]
  -- A colour is a copy: set it whole, as here, rather than changing its fields in place.
  renderer.material.color = paint.color
  counter.text = string.format("Painted %s, %d time%s", paint.name, presses, presses == 1 and "" or "s")
  click:Play()
  -- A number that rises over the cube and fades. It starts 2.2 units over its owner, which suits a map; the 200 moves
  -- it down by as many pixels of the 1334 x 750 design, to just over this small cube.
  Host.EmitManager.inst:Emit(cube.transform, HEAL, presses, 200, false)
end

--- Once, right after this module has loaded, inside the start scene's load: the scene's other objects may not be
--- ready yet, so this only prepares what needs nothing from the scene.
function GameInit()
  print("My First Game is starting")
end

--- In the first frame: the start scene is all there. Make the world and hook up the interface.
function GameStart()
  -- A cube of the engine's own, in front of the camera that the start scene holds.
  cube = GameObject.CreatePrimitive(Engine.PrimitiveType.Cube)
  cube.name = "Cube"
  cube.transform.position = Vector3(0, 1, 0)
  cube.transform.localEulerAngles = Vector3(20, 30, 0)
  renderer = cube:GetComponent(typeof(Engine.MeshRenderer))
  renderer.material.color = Color(0.85, 0.85, 0.85, 1)

  -- And a lawn under it: a plane is 10 by 10 units.
  local lawn = GameObject.CreatePrimitive(Engine.PrimitiveType.Plane)
  lawn.name = "Lawn"
  lawn:GetComponent(typeof(Engine.MeshRenderer)).material.color = Color(0.42, 0.66, 0.33, 1)

  -- The interface is in the start scene (Assets/Scenes/Start.scene): find its parts by name.
  counter = Find("Hud/Counter"):GetComponent(typeof(Engine.Text))
  counter.text = "Press the button"
  local button = Find("Hud/Button")
  click = button:GetComponent(typeof(Engine.AudioSource))
  button:GetComponent(typeof(Engine.Button)).onClick:Add(Paint)

  -- The floating numbers draw on the stage of the interface toolkit (`Host.Engine.Toolkit`), in the second of its
  -- full-screen layers, with the fonts of the UI package EmitNumbers: Assets/GameRes/UI/EmitNumbers.bytes, which
  -- names the pictures of its characters in Assets/GameRes/UI/EmitNumbers_atlas.png.
  local Toolkit = Engine.Toolkit
  local stage = Toolkit.Stage.root
  for _ = 1, 2 do
    local layer = Toolkit.Container()
    layer.size = stage.size
    layer.stretch = Vector2(1, 1) -- grows with the stage
    stage:AddChild(layer)
  end
  Host.UIPackageManager.Instance:AddPackage("EmitNumbers")
end

--- Every frame. `Time.deltaTime` is the time since the last frame, in seconds.
function GameTick()
  cube.transform:Rotate(Vector3(0, SPIN * Engine.Time.deltaTime, 0))
end

--- For each key and mouse wheel event, which is `Host.Engine.GuiEvent.current`. The client calls it whenever there is
--- such an event, and logs an error when it is missing, so a game keeps it even while it has nothing to do.
function OnGUIEvent()
end

--- At the end, as the client closes: write the log's closing line.
function GameDispose()
  Host.LogManager.Instance:SaveAllLog()
end
