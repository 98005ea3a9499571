-- The peer's window: the client's size, no vertical sync, as the client's own frames run with a swap interval of 0.
function love.conf(t)
  t.identity = "marchland-peers"
  t.window.title = "Peer"
  t.window.width = 1334
  t.window.height = 750
  t.window.vsync = 0
  t.modules.audio = false
  t.modules.sound = false
  t.modules.joystick = false
  t.modules.physics = false
end
