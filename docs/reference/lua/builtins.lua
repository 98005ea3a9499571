---@meta
-- Written by marchland-reference from the class descriptions: run `make reference`.

---The client's classes: `Host.<Namespace>.<Class>`, or `Host.<Class>` without a namespace.
Host = {}

---The type object of a class.
---@param class table
---@return Host.Type
function typeof(class) end

---@class Host.Type
---@field Name string (read-only) "Transform"
---@field FullName string (read-only) "Engine.Transform"

---What every scene object has, even once it is destroyed.
---@class Host.SceneObject
local SceneObject = {}
---Whether the object has been destroyed; a destroyed object is not nil.
---@return boolean
function SceneObject:IsNull() end
---A number that no other object of this run has.
---@return integer
function SceneObject:GetInstanceID() end

---A list from the client, indexed from 0. A list property is live.
---@class Host.List<T>: { [integer]: T }
---@field Count integer
---@field Length integer
local List = {}
---@param value any
function List:Add(value) end
---@param index integer
---@param value any
function List:Insert(index, value) end
---@param index integer
function List:RemoveAt(index) end
---@param value any
---@return boolean
function List:Remove(value) end
---@param value any
---@return integer
function List:IndexOf(value) end
---@param value any
---@return boolean
function List:Contains(value) end
function List:Clear() end

---A map from the client.
---@class Host.Map<K, V>: { [K]: V }
---@field Count integer
---@field Keys Host.List<any>
local Map = {}
---Fails when the key is in the map already.
---@param key any
---@param value any
function Map:Add(key, value) end
---@param key any
---@return boolean
function Map:Remove(key) end
---@param key any
---@return boolean
function Map:ContainsKey(key) end
---@param key any
---@return boolean found
---@return any value
function Map:TryGetValue(key) end
function Map:Clear() end

---The same function removes a listener again.
---@class Host.Event<F>
local Event = {}
---@param listener function
function Event:Add(listener) end
---@param listener function
---@return boolean
function Event:Remove(listener) end
function Event:Clear() end
