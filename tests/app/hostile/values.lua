-- Arguments for a parameter of each shape: plausible ones, which get a call past its checks, and hostile ones.
-- Either kind is a list of { label, Make }, where Make(scene) answers the value; `scene` is described in walk.lua.
--
-- No text here is an absolute path, names a parent folder or is an address: some members write to the file they are given.

local Classes = require "classes"
local Specimens = require "specimens"

local Engine = Host.Engine

local NAN, INFINITY, LARGEST_FLOAT = 0 / 0, math.huge, 3.4e38
local NUMBERS = { 0, -1, 1e-30, 1e9, LARGEST_FLOAT, -LARGEST_FLOAT, INFINITY, -INFINITY, NAN }
local INTEGERS = { 0, -1, 30000, 0x7fffffff, -0x80000000, math.maxinteger, math.mininteger }
local EXTREMES = {
  [0] = "zero", [-1] = "negative", [30000] = "large", [1e9] = "large", [0x7fffffff] = "highest", [LARGEST_FLOAT] = "highest",
  [-0x80000000] = "lowest", [-LARGEST_FLOAT] = "lowest", nan = "nan",
}
local TEXTS = {
  "", "\0", "\xff\xf0\x9f", "%s%n{0}{9}{", ("long"):rep(2000), "nan,inf;1e39|-1", "2147483647,-2147483648;2147483647|0",
  "Assets/missing.prefab",
}
local PLAUSIBLE_TEXTS = { Specimens.TEMPLATE, "1", "idle", "1,1,1", "Common", "12345678", "Untagged" }
local DEEPEST_RECORD = 2

local Values = { MOST_PLAUSIBLE = #PLAUSIBLE_TEXTS }

local function Label(value)
  return type(value) == "string" and ("%q"):format(value:sub(1, 40)):gsub("[\128-\255]", "?") or tostring(value)
end

local function Add(list, label, Make)
  list[#list + 1] = { label = label, Make = Make }
end

local function Constants(values)
  local list = {}
  for _, value in ipairs(values) do Add(list, Label(value), function() return value end) end
  return list
end

--- Names the `extreme` of each number, by which the walk makes all the numbers of a call hostile together.
local function Marked(list, numbers)
  for i, number in ipairs(numbers) do list[i].extreme = EXTREMES[number ~= number and "nan" or number] end
  return list
end

local function Destroyed(object)
  Engine.Object.DestroyImmediate(object.gameObject)
  return object
end

local function Repeated(value, count)
  local list = {}
  for i = 1, count do list[i] = value end
  return list
end

--- A table with `number` in the numeric fields of a record: in all of them, or in the first `count`.
local function Fields(class, number, count, depth)
  local fields = {}
  for _, member in ipairs(class and class.members or {}) do
    local shape = member.use == "set" and not member.static and member.parameters[1] or {}
    if shape.kind == "Number" or shape.kind == "Integer" then
      local value = count == 0 and 1 or number
      if shape.kind == "Integer" and math.type(value) == "float" then value = value > 0 and 0x7fffffff or -0x80000000 end
      fields[member.name], count = value, count and math.max(count - 1, 0)
    elseif shape.kind == "Record" and (depth or 1) < DEEPEST_RECORD then
      fields[member.name] = Fields(Classes[shape.class], number, count, (depth or 1) + 1)
    end
  end
  return fields
end

local plausible, hostile = {}, {}

function plausible.Boolean() return Constants { true, false } end
function plausible.Integer() return Constants { 1, 0, 2, 8 } end
function plausible.Number() return Constants { 1, 0.5, 10 } end
function plausible.Text() return Constants(PLAUSIBLE_TEXTS) end
function plausible.Any() return Constants { 1, "idle", {} } end
function plausible.Function() return Constants { function() end } end
function plausible.Type() return Constants { Engine.GameObject, Engine.MeshRenderer } end
function plausible.Record(shape) return Constants { Fields(Classes[shape.class], 1), {} } end

function plausible.Instance(shape)
  return { { label = "a " .. shape.class, Make = function() return Specimens.Any(Classes[shape.class]) end } }
end

function plausible.Collection()
  local list = Constants { { { 0, 0, 0 }, { 1, 0, 1 }, { 3, 2, 1 } }, { 0, 1, 2 }, { Specimens.TEMPLATE, "1" } }
  Add(list, "objects", function() return { Engine.GameObject(), Engine.GameObject() } end)
  Add(list, "transforms", function() return { Engine.GameObject().transform, Engine.GameObject().transform } end)
  Add(list, "nothing", function() return {} end)
  return list
end

function hostile.Boolean() return Constants { false } end
function hostile.Integer() return Marked(Constants(INTEGERS), INTEGERS) end
function hostile.Number() return Marked(Constants(NUMBERS), NUMBERS) end
function hostile.Text() return Constants(TEXTS) end
function hostile.Any() return Constants { NAN, math.mininteger, "", false, print } end

function hostile.Type()
  return Constants { Engine.Transform, Engine.Object, Engine.Vector3, Engine.Space, Engine.Mesh, Host.IArchery }
end

function hostile.Record(shape)
  local list, class = {}, Classes[shape.class]
  for _, number in ipairs(NUMBERS) do Add(list, "all " .. number, function() return Fields(class, number) end) end
  Marked(list, NUMBERS)
  for _, number in ipairs { 1e9, INFINITY, NAN } do
    Add(list, "first " .. number, function() return Fields(class, number, 1) end)
  end
  return list
end

function hostile.Instance(shape)
  local list, class = {}, Classes[shape.class]
  Add(list, "itself", function(scene) return scene.self end)
  Add(list, "a bare one", function() return Specimens.Bare(class) end)
  if not class or class.kind == "Shared" then return list end
  Add(list, "its own part", function(scene)
    return class.name == "Engine.GameObject" and scene.self.gameObject or scene.self:GetComponent(class.table)
  end)
  Add(list, "one that is destroyed next", function(scene)
    scene.doomed = Specimens.Bare(class)
    return scene.doomed
  end)
  Add(list, "one that is nowhere", function()
    local object = Specimens.Bare(class)
    object.transform.position = { NAN, INFINITY, NAN }
    return object
  end)
  return list
end

function hostile.Collection()
  local list = {}
  Add(list, "no items", function() return {} end)
  for _, number in ipairs { 0, -1, 0x7fffffff, -0x80000000, LARGEST_FLOAT, NAN } do
    Add(list, "numbers " .. number, function() return { 0, number, number } end)
    Add(list, "points " .. number, function() return { { 0, 0, 0 }, Repeated(number, 3), { number, 1, 1 } } end)
  end
  Add(list, "one number", function() return { 1 } end)
  Add(list, "one point", function() return { { 1, 1, 1 } } end)
  Add(list, "empty texts", function() return { "", "" } end)
  Add(list, "destroyed objects", function() return Repeated(Destroyed(Engine.GameObject()), 3) end)
  Add(list, "a table that holds itself", function()
    local loop = {}
    loop[1], loop.self = loop, loop
    return loop
  end)
  return list
end

function hostile.Function()
  local list = Constants { error, function() return NAN, {} end }
  Add(list, "a function that destroys the instance", function(scene)
    return function() Specimens.Discard(scene.self) end
  end)
  Add(list, "a function that uses the class again", function(scene) return scene.Reenter end)
  return list
end

--- What every parameter gets, whatever it asks for.
local function AddStrangers(list)
  Add(list, "nil", function() return nil end)
  Add(list, "a destroyed object", function() return Destroyed(Engine.GameObject()) end)
  Add(list, "a foreign userdata", function() return io.stdout end)
  return list
end

local function Cached(makers, finish)
  local cache = {}
  return function(shape)
    local key = shape.kind .. (shape.class or "")
    cache[key] = cache[key] or finish(makers[shape.kind](shape), shape)
    return cache[key]
  end
end

Values.Plausible = Cached(plausible, function(list) return list end)

Values.Hostile = Cached(hostile, function(list, shape)
  local wrong = (shape.kind == "Integer" or shape.kind == "Number") and "text" or NAN
  Add(list, Label(wrong), function() return wrong end)
  return AddStrangers(list)
end)

local SPOILERS = { 0, -1, 30000, 0x7fffffff, -0x80000000, NAN }

--- The value of a recipe, and after it the same with each of its numbers made hostile in turn.
function Values.FromRecipe(Recipe)
  local list, count = {}, 0
  Add(list, "its recipe", function() return Recipe(tonumber) end)
  pcall(Recipe, function(number)
    count = count + 1
    return number
  end)
  for spoiled = 1, count do
    for _, spoiler in ipairs(SPOILERS) do
      Add(list, ("its recipe with %s for number %d"):format(spoiler, spoiled), function()
        local position = 0
        return Recipe(function(number)
          position = position + 1
          return position == spoiled and spoiler or number
        end)
      end)
    end
  end
  return list
end

--- The first item of a plausible list, with a nil before it.
function Values.WithHole(choice)
  return { label = "a list with a hole", Make = function(scene) return { nil, choice.Make(scene)[1] } end }
end

--- What a script can do to a list or a map that it is handed.
Values.TAMPERINGS = {
  { label = "cleared", Apply = function(items) items:Clear() end },
  { label = "one short", Apply = function(items) items:RemoveAt(0) end },
  { label = "with a nil added", Apply = function(items) items:Add(items.Keys and 1 or nil, nil) end },
  { label = "with an item twice", Apply = function(items) items:Add(items[0]) end },
  { label = "with a large number added", Apply = function(items) items:Add(0x7fffffff, 0x7fffffff) end },
  { label = "all nil", Apply = function(items) for key in pairs(items) do items[key] = nil end end },
  { label = "all negative", Apply = function(items) for key in pairs(items) do items[key] = -1 end end },
}

--- A record itself, where a table of its fields will not do.
function Values.Boxed(class, fields)
  local record = class.table()
  for name, value in pairs(fields) do pcall(function() record[name] = value end) end
  return record
end

Values.STRANGERS = AddStrangers(Constants { 1, Engine.Keyframe() })

return Values
