-- The client's side of the sprite comparison: 15,000 sprites of one atlas, which the script moves every frame the way a
-- game would (it reads a position, makes a new vector, and sets the position, the tint and a flag), on a pixel camera.
-- Driven through standard input and output by peers.py.
local Shared = dofile(os.getenv("PEERS_FOLDER") .. "/sprites_common.lua")
local Driver = dofile(os.getenv("PEERS_FOLDER") .. "/client_driver.lua")
local Engine = Host.Engine
local W, H, SIDE = Shared.WIDTH, Shared.HEIGHT, Shared.SIDE

local camera = Engine.GameObject("Camera"):AddComponent(typeof(Engine.Camera))
camera.orthographic = true
camera.orthographicSize = H / 2
camera.farClipPlane = Shared.COUNT + 200
camera.backgroundColor = Engine.Color(0, 0, 0, 1)
camera.transform.position = Engine.Vector3(W / 2, H / 2, -100)

local atlas = Engine.Texture2D(Shared.FRAMES * SIDE, SIDE)
atlas.filterMode = Engine.FilterMode.Point
for x = 0, Shared.FRAMES * SIDE - 1 do
  for y = 0, SIDE - 1 do atlas:SetPixel(x, y, Engine.Color(Shared.Texel(x, y))) end
end
atlas:Apply()
local pieces = {}
for frame = 0, Shared.FRAMES - 1 do
  pieces[frame] = Engine.Sprite.Create(atlas, Engine.Rect(frame * SIDE, 0, SIDE, SIDE), Engine.Vector2(0.5, 0.5), 1)
end
local tints = {}
for index, bytes in ipairs(Shared.TINTS) do tints[index] = Engine.Color(bytes[1] / 255, bytes[2] / 255, bytes[3] / 255, 1) end

local crowd = Shared.Crowd()
for _, s in ipairs(crowd) do
  local object = Engine.GameObject("Sprite")
  s.transform = object.transform
  s.transform.position = Engine.Vector3(s.x, s.y, s.depth)
  s.renderer = object:AddComponent(typeof(Engine.SpriteRenderer))
  s.renderer.sprite = pieces[s.frame]
end

local Vector3, Turn, COUNT = Engine.Vector3, Shared.Turn, #tints
local function Move()
  for _, s in ipairs(crowd) do
    local t = s.transform
    local at = t.position
    s.dx, s.dy = Turn(at.x, s.dx, SIDE, W - SIDE), Turn(at.y, s.dy, SIDE, H - SIDE)
    t.position = Vector3(at.x + s.dx, at.y + s.dy, at.z)
    s.tint = s.tint % COUNT + 1
    s.renderer.color = tints[s.tint]
    s.renderer.flipX = s.dx < 0
  end
end

Driver.Run(Move)
