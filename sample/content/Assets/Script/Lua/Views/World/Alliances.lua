-- Who holds what, as a server would tell it. A rectangle is { west, south, east, north }.
-- `lands` are held, and `claims` asked for.

local Color = Host.Engine.Color

local Alliances = {
  {
    name = "lion",
    color = Color(0.16, 0.45, 1, 1),
    lands = {
      { 2700, 2880, 3624, 3636 }, { 1980, 2160, 3060, 3240 }, { 2340, 3240, 3240, 4500 }, { 1260, 2520, 1980, 3060 },
      { 3060, 2520, 3960, 3240 },
    },
    claims = { { 3627, 3564, 3690, 3618 }, { 3627, 3420, 3780, 3564 } },
  },
  {
    name = "wolf",
    color = Color(0.95, 0.2, 0.15, 1),
    lands = {
      { 3654, 3654, 4500, 4140 }, { 4140, 2340, 5400, 3654 }, { 5400, 2160, 6480, 3240 }, { 4140, 1440, 4860, 2340 },
    },
    claims = { { 3492, 3708, 3654, 3870 }, { 3870, 3510, 4140, 3654 } },
  },
}

--- The name of the alliance that holds a point, or "free".
function Alliances.OwnerOf(x, z)
  for _, alliance in ipairs(Alliances) do
    for _, land in ipairs(alliance.lands) do
      if x >= land[1] and z >= land[2] and x <= land[3] and z <= land[4] then return alliance.name end
    end
  end
  return "free"
end

return Alliances
