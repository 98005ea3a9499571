-- What both sides of the sprite comparison share: the atlas, the crowd and its steps, in plain Lua that runs on
-- Lua 5.4 and on LuaJIT alike. Pixels count from the bottom left; y grows upwards.
local M = {}

M.COUNT = 15000
M.FRAMES = 16 -- pieces of the atlas, side by side
M.SIDE = 16 -- texels of a piece
M.WIDTH, M.HEIGHT = 1334, 750

--- The colour of a texel of the atlas, from the bottom left: a ring that changes with the piece, clear outside it.
function M.Texel(x, y)
  local frame = math.floor(x / M.SIDE)
  local cx, cy = x % M.SIDE - 7.5, y - 7.5
  local distance = cx * cx + cy * cy
  if distance > 56 or distance < frame * 2 then return 0, 0, 0, 0 end
  return (x * 16 % 256) / 255, (y * 16 % 256) / 255, (frame * 16 % 256) / 255, 1
end

--- Tints that the sprites take in turn, as bytes.
M.TINTS = {{255, 255, 255}, {255, 191, 128}, {128, 255, 191}, {191, 128, 255}}

local seed = 12345
local function Next(range)
  seed = (seed * 16807) % 2147483647
  return seed % range
end

--- Each sprite: a whole-pixel centre, a step of -1, 0 or 1 pixels a frame on each axis, its piece and first tint.
--- They are listed from the back to the front.
function M.Crowd()
  local crowd = {}
  for i = 1, M.COUNT do
    crowd[i] = {
      x = M.SIDE + Next(M.WIDTH - 2 * M.SIDE), y = M.SIDE + Next(M.HEIGHT - 2 * M.SIDE),
      dx = Next(3) - 1, dy = Next(3) - 1, frame = Next(M.FRAMES), tint = 1 + Next(#M.TINTS),
      depth = M.COUNT - i, -- the further back, the deeper
    }
  end
  return crowd
end

--- The step of one axis, which turns back at the edges: both sides move their sprites by it.
function M.Turn(at, step, least, most)
  if at + step < least or at + step > most then return -step end
  return step
end

return M
