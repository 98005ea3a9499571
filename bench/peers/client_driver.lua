-- Runs the client's frames as peers.py asks, through standard input and output, as love/main.lua runs the peer's. A
-- window shows a frame once the next has run its script, so the first two frames run before the first "ready", which
-- says that the first has been shown. From then on "ready", at the start of a frame, says that all before it have been
-- drawn and all but the last shown, and a number on the input asks for that many more frames, "0" for the end.
local Driver = {}

--- `step` moves the scene at the start of each frame.
function Driver.Run(step)
  local unready, left = 2, 0
  function GameInit() end
  function GameStart() end
  function GameDispose() end
  function GameTick()
    if unready > 0 then
      unready = unready - 1
    else
      if left == 0 then
        io.stdout:write("ready\n"):flush()
        left = tonumber(io.stdin:read()) or 0
        if left == 0 then return Host.Engine.Application.Quit(0) end
      end
      left = left - 1
    end
    if step then step() end
  end
end

return Driver
