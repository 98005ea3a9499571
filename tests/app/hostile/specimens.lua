-- Where instances of each class come from. A source is { label, Make }.

local Classes = require "classes"
local Recipes = require "recipes"

local Engine = Host.Engine

local LARGEST_TEMPLATE = 8000 -- characters; a larger one is a level, whose view has the game's components in it

local Specimens = { TEMPLATE = Recipes.TEMPLATE }

local templates = {} -- by class name: the smallest of the sample's templates that has one, as { path, size }
local live = {} -- by class name: those in the open view

local function SourceText(path)
  for folder in Test.content_folders:gmatch("[^\n]+") do
    local file <close> = io.open(folder .. "/" .. path)
    if file then return file:read("a") end
  end
end

local function NoteTemplate(path)
  local text = SourceText(path)
  for name in text:gmatch('"type": ?"([%w_.]+)"') do
    name = Classes[name] and name or "Engine." .. name
    if not templates[name] or #text < templates[name].size then templates[name] = { path = path, size = #text } end
  end
end

--- Looks through the sample's templates. It reads their text, since loading all their art would take seconds.
function Specimens.SurveyContent()
  for _, path in pairs(Test.assets) do
    if path:find("%.prefab$") then NoteTemplate(path) end
  end
end

--- Looks through the game's components that the open view has made, but for the classes that `IsLeftOut`.
function Specimens.SurveyView(IsLeftOut)
  for _, part in pairs(Engine.Object.FindObjectsOfType(Engine.Component)) do
    local name = part:GetType().FullName
    if not name:find("^Engine%.") and not IsLeftOut(name) then
      live[name] = live[name] or {}
      table.insert(live[name], part)
    end
  end
end

local function AddTo(object, class)
  return object:GetComponent(class.table) or object:AddComponent(class.table)
end

local function LiveSource(class)
  local turn = 0
  return { label = "one of the view's", Make = function()
    turn = turn + 1
    return live[class.name][turn % #live[class.name] + 1]
  end }
end

local function OwnSources(class)
  local sources, template = {}, templates[class.name]
  local function Add(label, Make) sources[#sources + 1] = { label = label, Make = Make } end
  if live[class.name] then return { LiveSource(class) } end
  if Recipes.instances[class.name] then Add("one made by its recipe", Recipes.instances[class.name]) end
  local is_level = template and template.size > LARGEST_TEMPLATE
  if template and class.addable and (not is_level or class.name:find("^Engine%.")) then
    Add("one from " .. template.path, function()
      template.root = template.root or Recipes.Load(template.path, Engine.Template).root
      local original = template.root
      if is_level then original = original:GetComponentInChildren(class.table, true).gameObject end
      return Engine.Object.Instantiate(original, nil):GetComponentInChildren(class.table, true)
    end)
  end
  if class.addable then
    Add("a bare one", function() return AddTo(Engine.GameObject(), class) end)
  elseif class.plain then
    Add("a bare one", function() return class.table() end)
  end
  return sources
end

--- The best furnished first. A class that has no instances of its own borrows from one that derives from it.
function Specimens.Sources(class)
  class.sources = class.sources or OwnSources(class)
  for _, derived in ipairs(class.derived) do
    if #class.sources == 0 then class.sources, class.borrows = Specimens.Sources(derived), true end
  end
  return class.sources
end

function Specimens.IsLive(class)
  return live[class.name] ~= nil
end

--- Nil when earlier damage has left none to be had. A singleton destroys its rivals, so then it is the one there is.
function Specimens.Take(source, class)
  local made, specimen = pcall(source.Make)
  if class.kind ~= "SceneObject" then return made and specimen or nil end
  return made and specimen and not specimen:IsNull() and specimen or Engine.Object.FindObjectOfType(class.table)
end

--- Raises the error of a recipe that does not work.
function Specimens.Check(class)
  local Recipe = Recipes.instances[class.name]
  assert(not Recipe or Recipe(), "its recipe makes nothing")
end

function Specimens.Any(class)
  return Specimens.Take(Specimens.Sources(class)[1], class)
end

function Specimens.Bare(class)
  if class.addable then return AddTo(Engine.GameObject(), class) end
  local sources = Specimens.Sources(class)
  return sources[#sources].Make()
end

--- Destroys a component with all that it came with, or disposes of a plain object that can be.
function Specimens.Discard(specimen)
  pcall(function() Engine.Object.DestroyImmediate(specimen.transform.root.gameObject) end)
  pcall(function() specimen:Dispose() end)
end

return Specimens
