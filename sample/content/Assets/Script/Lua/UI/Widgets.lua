-- The sample's interface kit, on the UI toolkit and the package "Common".
--
--   local screen = Widgets.Screen(scope)
--   local panel = Widgets.Panel(screen, { anchor = "Left", x = 20, width = 300, height = 200, title = "Army" })
--   local count = Widgets.Label(panel, { anchor = "Top", y = 50, text = "12 knights", color = Widgets.INK })
--   Widgets.Button(panel, { anchor = "Bottom", y = 24, text = "March", onClick = function() count.text = "Gone" end })
--
-- Every widget takes `anchor` (default "TopLeft"), the point of its parent that it keeps to, and `x` and `y`, its
-- distance inward from there. Units are those of the 1334 x 750 design. Presses on a widget do not reach the map.

local Engine = Host.Engine
local Toolkit = Engine.Toolkit
local Color, Vector2, TextAnchor = Engine.Color, Engine.Vector2, Engine.TextAnchor

local Widgets = {
  INK = Color(0.29, 0.18, 0.08, 1), -- for text on a parchment panel
  CREAM = Color(1, 0.97, 0.88, 1),
  GOLD = Color(1, 0.85, 0.38, 1),
}

local OUTLINE = Color(0.13, 0.08, 0.04, 0.9)
local LAYERS = { "world", "numbers", "screens", "dialogs", "top" } -- back to front; the number emitter takes the second
local ANCHORS = {
  TopLeft = { 0, 0 }, Top = { 0.5, 0 }, TopRight = { 1, 0 },
  Left = { 0, 0.5 }, Center = { 0.5, 0.5 }, Right = { 1, 0.5 },
  BottomLeft = { 0, 1 }, Bottom = { 0.5, 1 }, BottomRight = { 1, 1 },
}
local BUTTON_HEIGHT, BUTTON_GAP, BUTTON_PADDING = 52, 8, 22
local BAR_INSET = 3
local STICK_SIZE, STICK_REACH = 176, 56

local function Fill(parent, widget)
  widget.size = parent.size
  widget.stretch = Vector2(1, 1)
  parent:AddChild(widget)
  return widget
end

local function Place(parent, widget, options)
  local anchor = assert(ANCHORS[options.anchor or "TopLeft"], "unknown anchor")
  local function Along(share, length, inward)
    return share * length + (share == 1 and -inward or inward)
  end
  widget.pivot = Vector2(anchor[1], anchor[2])
  widget.pivotAsAnchor = true
  widget.follow = widget.pivot
  widget.x = Along(anchor[1], parent.width, options.x or 0)
  widget.y = Along(anchor[2], parent.height, options.y or 0)
  widget.name = options.name or ""
  parent:AddChild(widget)
  return widget
end

local function Sized(widget, width, height)
  widget.size = Vector2(width, height)
  return widget
end

local function Art(name)
  return Toolkit.Package.CreateObject("Common", name)
end

--- One of the root's full-screen layers: "world", "numbers", "screens", "dialogs" or "top".
function Widgets.Layer(name)
  local root = Toolkit.Stage.root
  if not root:GetChild(LAYERS[1]) then
    Host.UIPackageManager.Instance:AddPackage("Common")
    root.batching = true
    for _, layer in ipairs(LAYERS) do
      Fill(root, Toolkit.Container()).name = layer
    end
  end
  return assert(root:GetChild(name), "unknown layer")
end

local hiders = {} -- per layer, how many still hide it

--- Hides the layers of those names until the function that it returns is called, once. A layer shows again only when
--- everything that hid it has let it go, so that one screen's closing cannot uncover what another still covers.
function Widgets.HideLayers(names)
  for _, name in ipairs(names) do
    hiders[name] = (hiders[name] or 0) + 1
    Widgets.Layer(name).visible = false
  end
  local hidden = true
  return function()
    if not hidden then return end
    hidden = false
    for _, name in ipairs(names) do
      hiders[name] = hiders[name] - 1
      if hiders[name] == 0 then Widgets.Layer(name).visible = true end
    end
  end
end

--- An empty full-screen container to build on, in the layer "screens" unless another is named. It goes with `scope`;
--- without one, call its `Dispose`.
function Widgets.Screen(scope, layer)
  local screen = Fill(Widgets.Layer(layer or "screens"), Toolkit.Container())
  if scope then scope:OnLeave(function() screen:Dispose() end) end
  return screen
end

--- Options: text, size, color, bold, and width to wrap at, with align ("Left", "Center" or "Right").
--- Light text is outlined so that it reads over the world. Change it through `.text`.
function Widgets.Label(parent, options)
  local label = Toolkit.TextField()
  local color = options.color or Widgets.CREAM
  label.touchable = false
  label.fontSize = options.size or 20
  label.bold = options.bold or false
  label.color = color
  label.outline = color.r + color.g + color.b > 1.5 and 2 or 0
  label.outlineColor = OUTLINE
  label.align = TextAnchor["Upper" .. (options.align or "Left")]
  if options.width then
    label.autoSize = Toolkit.AutoSize.Height
    label.width = options.width
  end
  label.text = options.text or ""
  return Place(parent, label, options)
end

--- Options: icon ("coin", "wood" or "swords"), size.
function Widgets.Icon(parent, options)
  local size = options.size or 40
  return Place(parent, Sized(Art(options.icon), size, size), options)
end

--- A parchment panel (keep 24 units from its edges, 48 under a title), or with `dark` a see-through plate.
--- Options: width, height, title, dark.
function Widgets.Panel(parent, options)
  local panel = Sized(Toolkit.Container(), options.width or 320, options.height or 200)
  panel.opaque = true
  Fill(panel, Art(options.dark and "plate" or "panel"))
  if options.title then
    local ribbon = Place(panel, Art("ribbon"), { anchor = "Top", y = -16 })
    local title = Widgets.Label(panel, {
      name = "title", anchor = "Top", y = -6, text = options.title, size = 22, bold = true,
    })
    ribbon.width = math.max(title.width + 100, 180)
  end
  return Place(parent, panel, options)
end

--- Options: text, onClick, color ("blue", "green", "red" or "gold"), width (else it fits the text), height, size.
--- Change it through `.title`, `.enabled` and `Widgets.SetColor`.
function Widgets.Button(parent, options)
  local button = Sized(Toolkit.Button(), 0, options.height or BUTTON_HEIGHT)
  Fill(button, Toolkit.Loader()).name = "face"
  Widgets.SetColor(button, options.color or "blue")
  local title = Widgets.Label(button, {
    name = "title", anchor = "Center", y = -3, text = options.text, size = options.size or 18, bold = true,
  })
  button.width = options.width or math.max(2 * math.ceil(title.width / 2 + BUTTON_PADDING), 96)
  if options.onClick then button.onClick:Add(function() options.onClick(button) end) end
  return Place(parent, button, options)
end

function Widgets.SetColor(button, color)
  button:GetChild("face").url = "ui://Common/button_" .. color
end

--- Buttons side by side, or stacked with `vertical`. The list part of `options` holds each button's options, and
--- `width` is the default of theirs. Returns the row and the list of its buttons.
function Widgets.Buttons(parent, options)
  local row, buttons = Toolkit.Container(), {}
  local offset = 0
  for i, entry in ipairs(options) do
    entry.width = entry.width or options.width
    local button = Widgets.Button(row, entry)
    button.position = options.vertical and Vector2(0, offset) or Vector2(offset, 0)
    row.size = Vector2(math.max(row.width, button.x + button.width), math.max(row.height, button.y + button.height))
    offset = offset + (options.vertical and button.height or button.width) + BUTTON_GAP
    buttons[i] = button
  end
  return Place(parent, row, options), buttons
end

--- Options: value (0 to 1), color (as a button's), width, height. Change it through `Widgets.SetBar`.
function Widgets.Bar(parent, options)
  local bar = Sized(Toolkit.Container(), options.width or 200, options.height or 20)
  bar.touchable = false
  Fill(bar, Art("bar_frame"))
  local fill = Sized(Art("bar_" .. (options.color or "green")), 0, bar.height - 2 * BAR_INSET)
  Place(bar, fill, { x = BAR_INSET, y = BAR_INSET, name = "fill" })
  Widgets.SetBar(bar, options.value or 1)
  return Place(parent, bar, options)
end

function Widgets.SetBar(bar, value)
  bar:GetChild("fill").width = math.min(math.max(value, 0), 1) * (bar.width - 2 * BAR_INSET)
end

--- An on-screen stick. Options: onPress(), onMove(x, y), onRelease(). Returns a table with `held`, and `x` and `y`,
--- which lie within the unit circle with y upward; `widget` is what is drawn.
function Widgets.Stick(parent, options)
  local base = Sized(Toolkit.Container(), STICK_SIZE, STICK_SIZE)
  Fill(base, Art("stick_base"))
  local knob = Place(base, Art("stick_knob"), { anchor = "Center" })
  local stick = { x = 0, y = 0, held = false, widget = Place(parent, base, options) }
  local middle = STICK_SIZE / 2

  local function Tilt(dx, dy)
    local reach = math.max(math.sqrt(dx * dx + dy * dy), STICK_REACH)
    stick.x, stick.y = dx / reach, -dy / reach
    knob.position = Vector2(middle + stick.x * STICK_REACH, middle - stick.y * STICK_REACH)
    if options.onMove then options.onMove(stick.x, stick.y) end
  end
  local function Follow(point) Tilt(point.x - middle, point.y - middle) end

  base.onTouchBegin:Add(function(point)
    stick.held = true
    if options.onPress then options.onPress() end
    Follow(point)
  end)
  base.onTouchMove:Add(Follow)
  base.onTouchEnd:Add(function()
    stick.held = false
    Tilt(0, 0)
    if options.onRelease then options.onRelease() end
  end)
  return stick
end

return Widgets
