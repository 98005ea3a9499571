-- Owns what a view makes, and gives all of it back at once, newest first.

local AssetsUtil = Host.Tolvane.AssetsUtil
local Engine = Host.Engine

local APPLICANT = 1
local DESTROY_AT_ONCE = 2

local Scope = {}
Scope.__index = Scope

function Scope.New()
  return setmetatable({ open = true, undo = {} }, Scope)
end

--- Runs `action` when the scope closes.
function Scope:OnLeave(action)
  self.undo[#self.undo + 1] = action
end

--- A callback that does nothing once the scope has closed.
function Scope:Guard(callback)
  return function(...)
    if self.open then return callback(...) end
  end
end

--- Keeps a resource handle until the scope closes.
function Scope:Hold(guid)
  self:OnLeave(function() AssetsUtil.Recycle(guid) end)
end

--- Loads an asset, for example `scope:Asset("Assets/a.mat", Engine.Material)`.
function Scope:Asset(path, class)
  local guid, item = AssetsUtil.LoadResourceItem(APPLICANT, path, typeof(class))
  assert(guid ~= 0, "cannot load " .. path)
  self:Hold(guid)
  return item:GetAsset()
end

--- An instance of a template, optionally under a transform. It may be recycled earlier.
function Scope:Spawn(path, parent)
  local guid, item = AssetsUtil.LoadGameObject(APPLICANT, path)
  assert(guid ~= 0, "cannot load " .. path)
  self:Hold(guid)
  local object = item:GetGameObject()
  self:OnLeave(function()
    if item.guid ~= guid then return end
    AssetsUtil.ChangeEmDestroy(guid, DESTROY_AT_ONCE) -- the next view must not find it parked
    if not object:IsNull() then object:SetActive(false) end -- nor may it run on until the frame ends
  end)
  if parent then object.transform:SetParent(parent, false) end
  return object
end

--- Plays a pooled effect, which returns by itself. Calls `placed`, if given, with it once it stands at `position`.
function Scope:Effect(name, position, layer, placed)
  AssetsUtil.LoadGameObjectAsync(APPLICANT, "Assets/Arts/Effect/Prefabs/" .. name .. ".prefab", function(item)
    if not self.open then return AssetsUtil.Recycle(item.guid) end
    local effect = item:GetGameObject()
    effect.transform.position = position
    Host.LuaHelper.SetLayerRecursively(effect, layer)
    if placed then placed(effect) end
  end)
end

--- Keeps a UI package loaded until the scope closes.
function Scope:Package(name)
  Host.UIPackageManager.Instance:AddPackage(name)
  self:OnLeave(function() Host.UIPackageManager.Instance:UnloadAssets(name) end)
end

--- Destroys `object` when the scope closes.
function Scope:Own(object)
  self:OnLeave(function() Engine.Object.Destroy(object) end)
  return object
end

--- A new empty object, optionally under a transform.
function Scope:Object(name, parent)
  local object = self:Own(Engine.GameObject(name))
  if parent then object.transform:SetParent(parent, false) end
  return object
end

--- Adds a scene to the running one and calls `loaded` when its objects exist.
function Scope:LoadScene(path, loaded)
  local scene = AssetsUtil.LoadSceneAssetAsync(path, true, self:Guard(loaded))
  self:OnLeave(function() scene:Release() end)
end

--- Calls `action` once, after `seconds` of game time.
function Scope:After(seconds, action)
  Host.Defer.Seconds(seconds, self:Guard(action))
end

--- Calls `action` every `seconds` of game time.
function Scope:Every(seconds, action)
  self:After(seconds, function()
    self:Every(seconds, action)
    action()
  end)
end

function Scope:Close()
  self.open = false
  for i = #self.undo, 1, -1 do
    local done, failure = xpcall(table.remove(self.undo, i), debug.traceback)
    if not done then Engine.Log.Error(failure) end
  end
end

return Scope
