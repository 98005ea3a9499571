-- Plans the walk: a list of groups, each a list of { name, Walk } for some members of one class.
--
-- A case is one call, with one argument hostile and the others plausible, or with all its numbers hostile. What it
-- answers or raises does not matter. Once a call has got past the binding, frames are run and drawn and the instance's
-- other members are used, so that whatever it has poisoned shows.
--
-- A case happens in a `scene`: { class, self, Reenter }, and `doomed`, an argument to destroy after the call.

local Classes = require "classes"
local Recipes = require "recipes"
local Specimens = require "specimens"
local Values = require "values"

local Engine = Host.Engine

local FRAME, LONG_FRAME = 1 / 60, 0.25
local MOST_NEIGHBOURS = 8 -- that are used after one case; the next case goes on with the next ones
local LARGEST_GROUP = 24
local FRAMES_TO_SETTLE = 16
local SHADOW_RESOLUTION = 64 -- or clearing the shadow map would take longer than all else

-- Their members are walked once, not again with every class that inherits them.
local ROOTS = { ["Engine.Object"] = true, ["Engine.Component"] = true, ["Engine.Behaviour"] = true, ["Engine.Asset"] = true }

-- With no view open, every class is walked. In a view: those of its components, and these, whose state it has set up.
local VIEWS = {
  world = { "Client.Common", "FogSystemSimulation", "ManorMgr", "ManorLineMgr", "Tolvane.InputManager" },
  troops = { "CellDatas", "SquareHelper", "TroopsDatas", but = { "^LevelDetail", "^Map", "WorldCamera" } }, -- the world's
  effects = { "Client.RssAnimationManager", "EmitManager", "RenderImageMgr", "UIPackageManager" },
  city = {},
  battle = {},
}

local OPERATORS = {
  __add = function(a, b) return a + b end, __sub = function(a, b) return a - b end,
  __mul = function(a, b) return a * b end, __div = function(a, b) return a / b end,
  __unm = function(a) return -a end, __eq = function(a, b) return a == b end, __tostring = tostring,
}

local function Invoke(member, self, ...)
  local holder = member.static and member.owner.table or self
  if member.use == "construct" then return holder(...) end
  if member.use == "operate" then return assert(OPERATORS[member.name])(...) end
  if member.use == "call" and member.static then return holder[member.name](...) end
  if member.use == "call" then return holder[member.name](self, ...) end
  if member.use == "set" then holder[member.name] = ... end
  return holder[member.name]
end

local function IsA(class, name)
  return class and (class.name == name or IsA(class.base, name))
end

--- What one of the recipes' tables says of a member's arguments.
local function EntryOf(recipes, member)
  return recipes[member.owner.name .. "." .. member.name] or {}
end

local function RecipeChoices(member, position)
  local Recipe = EntryOf(Recipes.arguments, member)[position]
  return Recipe and Values.FromRecipe(Recipe) or {}
end

local function MakeArguments(member, scene, choices)
  local arguments, fixed = {}, EntryOf(Recipes.fixed, member)
  for i, shape in ipairs(member.parameters) do
    local made, value = pcall(choices[i].Make, scene)
    if not made then value = nil end
    if member.use == "operate" and shape.kind == "Record" and type(value) == "table" then
      value = Values.Boxed(Classes[shape.class], value)
    end
    arguments[i] = fixed[i] or value
  end
  return table.unpack(arguments, 1, #member.parameters)
end

--- Answers true and the call's result; or false and, if the binding refused an argument, which one (0 for any).
local function Call(member, scene, choices)
  local returned, result = pcall(Invoke, member, scene.self, MakeArguments(member, scene, choices))
  if returned then return true, result end
  local failure = tostring(result)
  local refused = failure:match(": argument (%d+): ") or (failure:find("no overload takes", 1, true) and 0)
  return false, tonumber(refused)
end

local ITSELF = { label = "itself", Make = function(scene) return scene.self end }

--- The plausible arguments at `turns`. A static function gets the scene's instance where it takes one first.
local function PlausibleChoices(member, scene, turns)
  local choices = {}
  for i, shape in ipairs(member.parameters) do
    local list = Values.Plausible(shape)
    choices[i] = RecipeChoices(member, i)[1] or list[(turns[i] or 0) % #list + 1]
    if i == 1 and member.static and shape.kind == "Instance" and IsA(scene.class, shape.class) then choices[i] = ITSELF end
  end
  return choices
end

--- Tries plausible arguments until the call returns; failing that, answers the first that passed the binding.
local function FindPlausible(member, NewScene)
  local turns, passed = {}, nil
  for _ = 1, Values.MOST_PLAUSIBLE do
    local scene = NewScene()
    local choices = PlausibleChoices(member, scene, turns)
    local returned, refused = Call(member, scene, choices)
    if returned or #choices == 0 then return choices end
    if not refused then passed = passed or choices end
    for i = 1, #choices do
      if refused == i or (refused or 0) == 0 then turns[i] = (turns[i] or 0) + 1 end
    end
  end
  return passed or PlausibleChoices(member, NewScene(), {})
end

--- Each is a list of choices, one for each parameter.
local function Cases(member, plausible)
  local cases, together = { plausible }, {}
  for i, shape in ipairs(member.parameters) do
    local choices, hostile = RecipeChoices(member, i), shape.only_itself and {} or Values.Hostile(shape)
    if shape.kind == "Collection" then table.insert(choices, Values.WithHole(plausible[i])) end
    for _, choice in ipairs(table.move(hostile, 1, #hostile, #choices + 1, choices)) do
      local case = table.move(plausible, 1, #plausible, 1, {})
      case[i] = choice
      cases[#cases + 1] = case
      if choice.extreme then
        local all = together[choice.extreme] or table.move(plausible, 1, #plausible, 1, { count = 0 })
        together[choice.extreme], all[i], all.count = all, choice, all.count + 1
        if all.count == 2 then cases[#cases + 1] = all end
      end
    end
  end
  return cases
end

local function Describe(choices)
  local labels = {}
  for i, choice in ipairs(choices) do labels[i] = choice.label end
  return "(" .. table.concat(labels, ", ") .. ")"
end

local function MembersOf(class)
  local members = table.move(class.members, 1, #class.members, 1, {})
  local base = class.base
  while base and not ROOTS[base.name] do
    table.move(base.members, 1, #base.members, #members + 1, members)
    base = base.base
  end
  return members
end

--- A function that uses the next few of a class's members, with plausible arguments. It assigns nothing, which would
--- wash the poison out.
local function NeighbourUser(class)
  local neighbours, last = {}, 0
  for _, member in ipairs(MembersOf(class)) do
    if member.use == "call" or member.use == "get" then neighbours[#neighbours + 1] = member end
  end
  return function(scene, during)
    for _ = 1, math.min(#neighbours, MOST_NEIGHBOURS) do
      last = last % #neighbours + 1
      local member = neighbours[last]
      Test.Announce(during .. ", then " .. member.name)
      if member.plausible then
        Call(member, scene, member.plausible)
      else
        member.plausible = FindPlausible(member, function() return scene end)
      end
    end
  end
end

local function Roots()
  local roots = {}
  for _, root in pairs(Engine.Scenes.active:GetRootGameObjects()) do roots[root] = true end
  return roots
end

--- The cases of one member on the instances of one source. Cases share their frames for as long as none can overwrite
--- what an earlier one did. In a view the instances are the view's own and stay as the calls leave them; a view's
--- picture is dear, so it is drawn only after the last case.
local Walk = {}
Walk.__index = Walk

function Walk.New(class, member, source, in_view)
  class.UseNeighbours = class.UseNeighbours or NeighbourUser(class)
  local walk = { class = class, member = member, source = source, in_view = in_view, waiting = {} }
  walk.old_roots, walk.old_widgets = Roots(), Engine.Toolkit.Stage.root.childCount
  return setmetatable(walk, Walk)
end

function Walk:NewScene()
  local scene = { class = self.class, self = Specimens.Take(self.source, self.class), during = "plausible arguments" }
  function scene.Reenter()
    if scene.reentered then return end
    scene.reentered = true
    self.class.UseNeighbours(scene, scene.during .. ", from inside the function")
  end
  return scene
end

local function StepUnseen(seconds)
  local masks = {}
  for _, camera in pairs(Engine.Object.FindObjectsOfType(Engine.Camera)) do
    masks[camera], camera.cullingMask = camera.cullingMask, 0
  end
  Test.Step(seconds)
  for camera, mask in pairs(masks) do
    if not camera:IsNull() then camera.cullingMask = mask end
  end
end

function Walk:Step(seconds)
  if self.class.kind == "Record" then return end
  local first, last = self.waiting[1].during, self.waiting[#self.waiting].during
  Test.Announce("a frame after " .. first .. (#self.waiting > 1 and " to " .. last or ""))
  if self.in_view then StepUnseen(seconds) else Test.Step(seconds) end
end

--- Each camera costs a whole picture, so of the many that the cases make, only the instances' own draw, and only once.
function Walk:SwitchOffNewCameras(sparing)
  local spared = {}
  for _, scene in ipairs(sparing) do pcall(function() spared[scene.self.transform.root] = true end) end
  for _, camera in pairs(Engine.Object.FindObjectsOfType(Engine.Camera)) do
    local root = camera.transform.root
    if not spared[root] and not self.old_roots[root.gameObject] then camera.enabled = false end
  end
end

--- Takes away the objects and widgets that the cases have made.
function Walk:Sweep()
  for root in pairs(Roots()) do
    if not self.old_roots[root] then Engine.Object.DestroyImmediate(root) end
  end
  local stage = Engine.Toolkit.Stage.root
  for i = stage.childCount - 1, self.old_widgets, -1 do stage:GetChildAt(i):Dispose() end
end

function Walk:ShowPoison()
  if #self.waiting == 0 then return end
  if Recipes.readers[self.class.name] then
    Test.Announce("the reader of its tables, after " .. self.waiting[#self.waiting].during)
    pcall(Recipes.readers[self.class.name])
  end
  self:SwitchOffNewCameras(self.uses_instance and self.waiting or {})
  self:Step(FRAME)
  if not self.in_view then
    for _, scene in ipairs(self.waiting) do self.class.UseNeighbours(scene, scene.during) end
    self:SwitchOffNewCameras({})
    self:Step(LONG_FRAME)
  end
  pcall(self.Sweep, self)
  self.waiting = {}
end

--- A scene whose instance holds no earlier case's poison that has not had its frames.
function Walk:FreeScene()
  local scene = self:NewScene()
  local taken = false
  for _, other in ipairs(self.waiting) do taken = taken or rawequal(other.self, scene.self) end
  if not taken or not self.uses_instance then return scene end
  self:ShowPoison()
  return self:NewScene()
end

function Walk:RunCases(cases)
  local scene
  for _, case in ipairs(cases) do
    scene = scene or self:FreeScene()
    scene.during = Describe(case) .. " on " .. self.source.label
    Test.Announce(scene.during)
    local returned, outcome = Call(self.member, scene, case)
    if returned or not outcome then
      if scene.doomed then Specimens.Discard(scene.doomed) end
      table.insert(self.waiting, scene)
      scene = nil
      local sets_static_state = returned and (outcome == nil or self.member.use == "set") and not self.uses_instance
      if sets_static_state then self:ShowPoison() end
    end
  end
  self:ShowPoison()
end

--- A list or map that a property hands out may be the instance's own.
function Walk:RunTamperings()
  local reading = { use = "get", name = self.member.name, static = self.member.static, owner = self.member.owner }
  for _, tampering in ipairs(Values.TAMPERINGS) do
    local scene = self:NewScene()
    local _, items = pcall(Invoke, reading, scene.self)
    local metatable = type(items) == "userdata" and debug.getmetatable(items)
    if not metatable or not metatable.__pairs then return end
    scene.during = "its items " .. tampering.label .. " on " .. self.source.label
    Test.Announce(scene.during)
    if pcall(tampering.Apply, items) then table.insert(self.waiting, scene) end
    self:ShowPoison()
  end
end

function Walk:RunWithoutInstance(plausible)
  Test.Announce("a destroyed instance, or none, in place of " .. self.source.label)
  local scene, member = self:NewScene(), self.member
  local _, method = pcall(function() return member.use == "call" and scene.self[member.name] end)
  if not self.in_view then Specimens.Discard(scene.self) end
  Call(member, scene, plausible)
  for _, stranger in ipairs(type(method) == "function" and Values.STRANGERS or {}) do
    pcall(method, stranger.Make(), MakeArguments(member, scene, plausible))
  end
end

function Walk:Run()
  Test.Announce("plausible arguments on " .. self.source.label)
  local plausible = FindPlausible(self.member, function() return self:NewScene() end)
  self.uses_instance = not self.member.static or plausible[1] == ITSELF
  if self.uses_instance then self:RunWithoutInstance(plausible) end
  if self.member.use == "get" or self.member.use == "set" then self:RunTamperings() end
  self:RunCases(Cases(self.member, plausible))
  Test.Announce("the picture after all its cases")
  if self.in_view then Test.Step(FRAME) end
end

local NO_INSTANCE = { label = "the class", Make = function() end }

local function SourcesFor(class, member)
  local sources = Specimens.Sources(class)
  if not member.static then
    assert(#sources > 0, "recipes.lua must say how to make a " .. class.name)
    return sources
  end
  local first = member.parameters[1]
  if first and first.kind == "Instance" and IsA(class, first.class) then return sources end
  return { class.kind ~= "Record" and sources[1] or NO_INSTANCE }
end

--- What a script can do to any component, as if it were a member that takes a vector.
local function Handling(class)
  local function Handle(self, vector)
    local object, transform = self.gameObject, self.transform
    transform.localPosition, transform.localEulerAngles, transform.localScale = vector, vector, vector
    Test.Step(FRAME)
    Engine.Object.Instantiate(object, nil)
    object:SetActive(false)
    object:SetActive(true)
  end
  local owner = { name = class.name, table = { ["(handled)"] = Handle } }
  local parameters = { { kind = "Instance", class = class.name, only_itself = true }, { kind = "Record", class = "Engine.Vector3" } }
  return { name = "(handled)", use = "call", static = true, owner = owner, parameters = parameters }
end

local function AddGroups(plan, class, in_view)
  local members = MembersOf(class)
  Specimens.Sources(class)
  if class.borrows and #class.sources > 0 and not ROOTS[class.name] then return end -- the derived classes stand for it
  if class.addable and not in_view then members[#members + 1] = Handling(class) end
  for i, member in ipairs(members) do
    if i % LARGEST_GROUP == 1 then plan[#plan + 1] = {} end
    table.insert(plan[#plan], { name = class.name .. "." .. member.name, Walk = function()
      if i % LARGEST_GROUP == 1 and not member.static then Specimens.Check(class) end
      for _, source in ipairs(SourcesFor(class, member)) do Walk.New(class, member, source, in_view):Run() end
    end })
  end
end

local function FurnishEmptyWorld()
  local camera = Engine.GameObject("Camera"):AddComponent(Engine.Camera)
  camera.gameObject.tag = "MainCamera"
  camera.transform.position = { 0, 8, -8 }
  camera.transform:LookAt(Engine.Vector3(0, 0, 0))
  Engine.GameObject("Sun"):AddComponent(Engine.Light)
  Engine.GameObject("ModelViews").tag = "RenderTag"
  Host.Globals.GetLuaEnv():DoString("require('UI.Widgets').Layer('top')")
end

local function MatchesAny(name, patterns)
  for _, pattern in ipairs(patterns) do
    if name:find(pattern) then return true end
  end
end

return function(view)
  local named = {}
  for _, name in ipairs(VIEWS[view] or {}) do named[assert(Classes[name], name)] = true end
  for _ = 1, FRAMES_TO_SETTLE do
    Test.Step(LONG_FRAME)
    Engine.Graphics.pipeline.shadowResolution = SHADOW_RESOLUTION
  end
  if VIEWS[view] then
    Specimens.SurveyView(function(name) return MatchesAny(name, VIEWS[view].but or {}) end)
  else
    FurnishEmptyWorld()
  end
  Specimens.SurveyContent()
  Test.Step(FRAME)

  local plan = {}
  for _, class in ipairs(Test.classes) do
    if not VIEWS[view] or named[class] or Specimens.IsLive(class) then AddGroups(plan, class, VIEWS[view] ~= nil) end
  end
  return plan
end
