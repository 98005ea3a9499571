---@meta
-- Written by marchland-reference from the class descriptions: run `make reference`.
Host.Ostrel = {}

---@class Ostrel.AssetPackInfo
---@overload fun(): Ostrel.AssetPackInfo
Host.Ostrel.AssetPackInfo = {}

---@class Ostrel.AssetPacksPlayerSettings: Engine.Asset
---@overload fun(): Ostrel.AssetPacksPlayerSettings
Host.Ostrel.AssetPacksPlayerSettings = {}

---@enum Ostrel.LoadableStatus
Host.Ostrel.LoadableStatus = {
  Wait = 0,
  Loading = 1,
  DependentLoading = 2,
  SuccessToLoad = 3,
  FailedToLoad = 4,
  Unloaded = 5,
  CheckVersion = 6,
  Downloading = 7,
}

---@class Ostrel.PlayerSettings: Engine.Asset
---@overload fun(): Ostrel.PlayerSettings
Host.Ostrel.PlayerSettings = {}

---@class Ostrel.Scene
---@field status Ostrel.LoadableStatus (read-only)
---@field progress number (read-only)
---@field pathOrURL string (read-only)
---@field sceneName string (read-only)
---@field isDone boolean (read-only)
---@field error string? (read-only)
---@overload fun(): Ostrel.Scene
Host.Ostrel.Scene = {}

function Host.Ostrel.Scene:Release() end

---@class Ostrel.Startup: Engine.Behaviour
Host.Ostrel.Startup = {}

---@class Ostrel.Updater: Engine.Behaviour
Host.Ostrel.Updater = {}
