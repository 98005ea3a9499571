-- What the client's developer gesture runs.

local FuncUtils = {}

function FuncUtils.ShowGMMainPanel()
  Host.Globals.Instance.DEBUG_MODE = true
end

return FuncUtils
