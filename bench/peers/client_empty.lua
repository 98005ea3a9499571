-- The client's side of the empty frame and the first frame: one camera that clears the window to its background.
local Driver = dofile(os.getenv("PEERS_FOLDER") .. "/client_driver.lua")
local camera = Host.Engine.GameObject("Camera"):AddComponent(typeof(Host.Engine.Camera))
camera.backgroundColor = Host.Engine.Color(48 / 255, 77 / 255, 120 / 255, 1) -- whole bytes, which the peer clears to
Driver.Run(nil)
