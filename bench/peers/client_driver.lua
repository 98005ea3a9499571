-- Runs the client's frames as peers.py asks, through standard input and output, as love/main.lua runs the peer's: the
-- first frame is drawn and shown; then, at the start of a frame, "ready" says that all before it have been shown, and
-- a number on the input asks for that many more frames, "0" for the end.
local Driver = {}

--- `step` moves the scene at the start of each frame.
function Driver.Run(step)
  local first, left = true, 0
  function GameInit() end
  function GameStart() end
  function GameDispose() end
  function GameTick()
    if not first then
      if left == 0 then
        io.stdout:write("ready\n"):flush()
        left = tonumber(io.stdin:read()) or 0
        if left == 0 then return Host.Engine.Application.Quit(0) end
      end
      left = left - 1
    end
    first = false
    if step then step() end
  end
end

return Driver
