-- The sample's entry module with no view open.

require "Main"

function GameStart()
  require("Rendering").Start()
end
