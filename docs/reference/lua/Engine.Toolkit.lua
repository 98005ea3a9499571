---@meta
-- Written by marchland-reference from the class descriptions: run `make reference`.
Host.Engine = {}
Host.Engine.Toolkit = {}

---@enum Engine.Toolkit.AutoSize
Host.Engine.Toolkit.AutoSize = {
  None = 0,
  Both = 1,
  Height = 2,
}

---@class Engine.Toolkit.Button: Engine.Toolkit.Container
---@field enabled boolean
---@field title string
---@field clickSound Engine.AudioClip?
---@overload fun(): Engine.Toolkit.Button
Host.Engine.Toolkit.Button = {}

function Host.Engine.Toolkit.Button:Click() end

---@class Engine.Toolkit.Container: Engine.Toolkit.Widget
---@field opaque boolean
---@field batching boolean
---@field childCount integer (read-only)
---@overload fun(): Engine.Toolkit.Container
Host.Engine.Toolkit.Container = {}

---@param p1 Engine.Toolkit.Widget
function Host.Engine.Toolkit.Container:AddChild(p1) end

---@param p1 Engine.Toolkit.Widget
---@param p2 integer
function Host.Engine.Toolkit.Container:AddChildAt(p1, p2) end

---@param p1 Engine.Toolkit.Widget
function Host.Engine.Toolkit.Container:RemoveChild(p1) end

---@param p1 integer
---@return Engine.Toolkit.Widget?
function Host.Engine.Toolkit.Container:GetChildAt(p1) end

---@param p1 string
---@return Engine.Toolkit.Widget?
function Host.Engine.Toolkit.Container:GetChild(p1) end

---@class Engine.Toolkit.ContentScaler: Engine.Behaviour
---@field designWidth integer
---@field designHeight integer
Host.Engine.Toolkit.ContentScaler = {}

---@class Engine.Toolkit.Graph: Engine.Toolkit.Widget
---@field shape Engine.Toolkit.Graph.Shape
---@field fillColor Engine.Color
---@field lineSize number
---@field lineColor Engine.Color
---@field content Engine.Toolkit.Image?
---@overload fun(): Engine.Toolkit.Graph
Host.Engine.Toolkit.Graph = {}

---@enum Engine.Toolkit.Graph.Shape
Host.Engine.Toolkit.Graph.Shape = {
  None = 0,
  Rect = 1,
  Ellipse = 2,
}

---@class Engine.Toolkit.Image: Engine.Toolkit.Widget
---@field color Engine.Color
---@overload fun(p1: Engine.Texture?): Engine.Toolkit.Image
---@overload fun(): Engine.Toolkit.Image
Host.Engine.Toolkit.Image = {}

---@class Engine.Toolkit.Loader: Engine.Toolkit.Image
---@field autoSize boolean
---@field url string
---@overload fun(): Engine.Toolkit.Loader
Host.Engine.Toolkit.Loader = {}

---@class Engine.Toolkit.Package
---@field name string (read-only)
Host.Engine.Toolkit.Package = {}

---@param p1 string
---@return Engine.SkeletonData?
function Host.Engine.Toolkit.Package:GetSkeleton(p1) end

---@param p1 string
---@return Engine.Toolkit.Package?
function Host.Engine.Toolkit.Package.Find(p1) end

---@param p1 string
---@param p2 string
---@return Engine.Toolkit.Widget?
function Host.Engine.Toolkit.Package.CreateObject(p1, p2) end

---@param p1 string
---@param p2 string
---@param p3 fun(a1: Engine.Toolkit.Widget?)|nil
function Host.Engine.Toolkit.Package.CreateObjectAsync(p1, p2, p3) end

---@class Engine.Toolkit.PackageDescription
---@overload fun(): Engine.Toolkit.PackageDescription
Host.Engine.Toolkit.PackageDescription = {}

---@class Engine.Toolkit.PackageDescription.Character
---@overload fun(): Engine.Toolkit.PackageDescription.Character
Host.Engine.Toolkit.PackageDescription.Character = {}

---@class Engine.Toolkit.PackageDescription.Picture
---@overload fun(): Engine.Toolkit.PackageDescription.Picture
Host.Engine.Toolkit.PackageDescription.Picture = {}

---@class Engine.Toolkit.PackageDescription.Typeface
---@overload fun(): Engine.Toolkit.PackageDescription.Typeface
Host.Engine.Toolkit.PackageDescription.Typeface = {}

---@class Engine.Toolkit.PopupMenu
---@field itemCount integer (read-only)
---@field contentPane Engine.Toolkit.Container? (read-only)
---@overload fun(): Engine.Toolkit.PopupMenu
Host.Engine.Toolkit.PopupMenu = {}

---@param p1 string
---@param p2 function?
---@return Engine.Toolkit.Button?
function Host.Engine.Toolkit.PopupMenu:AddItem(p1, p2) end

function Host.Engine.Toolkit.PopupMenu:ClearItems() end

---@param p1? Engine.Toolkit.Widget?
function Host.Engine.Toolkit.PopupMenu:Show(p1) end

function Host.Engine.Toolkit.PopupMenu:Hide() end

---@class Engine.Toolkit.Stage
---@field root Engine.Toolkit.Container (read-only)
---@field gameObject Engine.GameObject? (read-only)
---@field camera Engine.Camera? (read-only)
---@field contentScaleFactor number (read-only)
---@field isTouchOnUI boolean (read-only)
Host.Engine.Toolkit.Stage = {}

---@param p1 integer
---@param p2 integer
function Host.Engine.Toolkit.Stage.SetDesignSize(p1, p2) end

---@param p1 Engine.Vector2
---@return Engine.Vector2
function Host.Engine.Toolkit.Stage.ToGlobal(p1) end

---@class Engine.Toolkit.TextField: Engine.Toolkit.Widget
---@field text string
---@field font string
---@field autoSize Engine.Toolkit.AutoSize
---@field align Engine.TextAnchor
---@field color Engine.Color
---@field fontSize number
---@field bold boolean
---@field outline number
---@field outlineColor Engine.Color
---@overload fun(): Engine.Toolkit.TextField
Host.Engine.Toolkit.TextField = {}

---@class Engine.Toolkit.Tweener
---@field value Engine.Vector2 (read-only)
---@field duration number (read-only)
---@field isKilled boolean (read-only)
---@field target any
---@field delay number
---@field ease Engine.Ease
---@field onUpdate fun(a1: Engine.Toolkit.Tweener)|nil
---@field onComplete function?
Host.Engine.Toolkit.Tweener = {}

function Host.Engine.Toolkit.Tweener:Kill() end

---@param p1 number
---@param p2 number
---@param p3 number
---@return Engine.Toolkit.Tweener?
---@overload fun(p1: Engine.Vector2, p2: Engine.Vector2, p3: number): Engine.Toolkit.Tweener?
function Host.Engine.Toolkit.Tweener.To(p1, p2, p3) end

---@param p1 any
function Host.Engine.Toolkit.Tweener.KillAllOf(p1) end

---@class Engine.Toolkit.Widget
---@field name string
---@field position Engine.Vector2
---@field scale Engine.Vector2
---@field pivot Engine.Vector2
---@field pivotAsAnchor boolean
---@field alpha number
---@field visible boolean
---@field touchable boolean
---@field follow Engine.Vector2
---@field stretch Engine.Vector2
---@field size Engine.Vector2
---@field x number
---@field y number
---@field width number
---@field height number
---@field parent Engine.Toolkit.Container? (read-only)
---@field isDisposed boolean (read-only)
---@field onTouchBegin Host.Event<fun(a1: Engine.Vector2)>
---@field onTouchMove Host.Event<fun(a1: Engine.Vector2)>
---@field onTouchEnd Host.Event<fun(a1: Engine.Vector2)>
---@field onClick Host.Event<fun()>
---@overload fun(): Engine.Toolkit.Widget
Host.Engine.Toolkit.Widget = {}

function Host.Engine.Toolkit.Widget:RemoveFromParent() end

function Host.Engine.Toolkit.Widget:Dispose() end

---@param p1 Engine.Vector2
---@return Engine.Vector2
function Host.Engine.Toolkit.Widget:LocalToGlobal(p1) end

---@param p1 Engine.Vector2
---@return Engine.Vector2
function Host.Engine.Toolkit.Widget:GlobalToLocal(p1) end
