-- The peer's side of each comparison, chosen by PEER_GAME: "empty" clears the window to the client camera's
-- background colour; "sprites" draws and moves the sprites of sprites_common.lua with a SpriteBatch. Frames are run as
-- peers.py asks, with the client's protocol (see client_driver.lua). PEER_JIT=off turns LuaJIT's compiler off, so
-- that the scripts are interpreted, as the client's are.
if os.getenv("PEER_JIT") == "off" then jit.off() end
local folder = os.getenv("PEERS_FOLDER")
local Shared = dofile(folder .. "/sprites_common.lua")
local W, H, SIDE = Shared.WIDTH, Shared.HEIGHT, Shared.SIDE

local games = {}

-- The client camera's default background, as bytes.
games.empty = {
  Draw = function() love.graphics.clear(48 / 255, 77 / 255, 120 / 255, 1) end,
}

function games.sprites()
  local pixels = love.image.newImageData(Shared.FRAMES * SIDE, SIDE)
  for x = 0, Shared.FRAMES * SIDE - 1 do
    for y = 0, SIDE - 1 do pixels:setPixel(x, SIDE - 1 - y, Shared.Texel(x, y)) end
  end
  local atlas = love.graphics.newImage(pixels)
  atlas:setFilter("nearest", "nearest")
  local quads = {}
  for frame = 0, Shared.FRAMES - 1 do
    quads[frame] = love.graphics.newQuad(frame * SIDE, 0, SIDE, SIDE, Shared.FRAMES * SIDE, SIDE)
  end
  local tints = {}
  for index, bytes in ipairs(Shared.TINTS) do tints[index] = {bytes[1] / 255, bytes[2] / 255, bytes[3] / 255} end
  local crowd = Shared.Crowd()
  local batch = love.graphics.newSpriteBatch(atlas, #crowd, "stream")
  local order = {}
  for index, s in ipairs(crowd) do order[index] = s end
  local Turn, COUNT, HALF = Shared.Turn, #tints, SIDE / 2

  -- From the back to the front, as the client sorts its transparent sprites: nearly sorted from the last frame, so an
  -- insertion sort passes over it once.
  local function Sort()
    for i = 2, #order do
      local s = order[i]
      local j = i - 1
      while j >= 1 and order[j].depth < s.depth do
        order[j + 1] = order[j]
        j = j - 1
      end
      order[j + 1] = s
    end
  end

  return {
    Step = function()
      for _, s in ipairs(crowd) do
        s.dx, s.dy = Turn(s.x, s.dx, SIDE, W - SIDE), Turn(s.y, s.dy, SIDE, H - SIDE)
        s.x, s.y = s.x + s.dx, s.y + s.dy
        s.tint = s.tint % COUNT + 1
        s.flip = s.dx < 0
      end
      Sort()
      for index, s in ipairs(order) do
        local tint = tints[s.tint]
        batch:setColor(tint[1], tint[2], tint[3], 1)
        batch:set(index, quads[s.frame], s.x, H - s.y, 0, s.flip and -1 or 1, 1, HALF, HALF)
      end
    end,
    Start = function()
      for _ = 1, #crowd do batch:add(quads[0], -SIDE, -SIDE) end
    end,
    Draw = function()
      love.graphics.clear(0, 0, 0, 1)
      love.graphics.draw(batch)
    end,
  }
end

function love.run()
  local game = games[os.getenv("PEER_GAME") or "empty"]
  if type(game) == "function" then game = game() end
  if game.Start then game.Start() end
  local first, left = true, 0
  return function()
    love.event.pump()
    for name in love.event.poll() do
      if name == "quit" then return 0 end
    end
    if not first then
      if left == 0 then
        io.stdout:write("ready\n")
        io.stdout:flush()
        left = tonumber(io.stdin:read()) or 0
        if left == 0 then return 0 end
      end
      left = left - 1
    end
    first = false
    if game.Step then game.Step() end
    love.graphics.origin()
    game.Draw()
    love.graphics.present()
  end
end
