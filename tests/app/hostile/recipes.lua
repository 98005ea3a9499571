-- What the class descriptions cannot tell: how to come by a working instance, and what some parameters must hold.

local Engine, AssetsUtil = Host.Engine, Host.Tolvane.AssetsUtil
local Toolkit = Engine.Toolkit

local TEMPLATE = "Assets/Arts/Effect/Prefabs/slash.prefab"

local function Item(path, class)
  return select(2, AssetsUtil.LoadResourceItem(1, path, class))
end

local function Load(path, class)
  return Item(path, class):GetAsset()
end

--- The first of the sample's assets whose path ends in `ending`.
local function Asset(ending, class)
  return function()
    for _, path in pairs(Test.assets) do
      if path:sub(-#ending) == ending then return Load(path, class) end
    end
  end
end

local function OnStage(widget)
  widget.size = { 300, 200 }
  Toolkit.Stage.root:AddChild(widget)
  return widget
end

local function Texture() return Engine.Texture2D(4, 4) end
local function Sprite() return Engine.Sprite.Create(Texture(), { 0, 0, 4, 4 }, { 0.5, 0.5 }) end
local function Widget() return OnStage(Toolkit.Package.CreateObject("Common", "panel") or Toolkit.Graph()) end
local function Observable() return Host.ObservableTransform(Engine.GameObject().transform) end
local function BufferData() return Host.Zubo_Render.RenderBufferData(1, -1, "Sample/Highlight", 0) end

--- A mesh that is being drawn.
local function Mesh()
  local mesh, object = Engine.Mesh(), Engine.GameObject()
  mesh.vertices, mesh.triangles = { { 0, 0, 0 }, { 0, 1, 0 }, { 1, 0, 0 } }, { 0, 1, 2 }
  object:AddComponent(Engine.MeshFilter).sharedMesh = mesh
  object:AddComponent(Engine.MeshRenderer).sharedMaterial = Asset("glow.mat", Engine.Material)()
  return mesh, object
end

local function Material()
  local material = Engine.Material(Asset("glow.mat", Engine.Material)())
  select(2, Mesh()):GetComponent(Engine.MeshRenderer).sharedMaterial = material
  return material
end

local function Holder() return { holder = OnStage(Toolkit.Graph()), firstFrame = "intro", nameList = { "intro" } } end

local function HeroLook(n)
  return {
    scene = "Assets/GameRes/RenderTexture/HeroStage.prefab", ambientMode = n(1), isUseBackground = true,
    QualitySetting = n(Host.QualitySettingingEnum.uiShowHero),
  }
end

local instances = {
  ["CellDatas"] = function() return Host.CellDatas.GetInstance() end,
  ["Client.Interfaces.IState"] = function()
    local machine = Engine.GameObject():AddComponent(Host.Client.PeopleFSM)
    pcall(machine.Initialize, machine)
    return machine.InitialState
  end,
  ["Client.RssAnimationManager"] = function() return Host.Client.ClientUtils.rssAnimationManager end,
  ["EmitManager"] = function() return Host.EmitManager.inst end,
  ["Engine.AnimatorController"] = Asset(".controller", Engine.AnimatorController),
  ["Engine.AudioClip"] = Asset(".wav", Engine.AudioClip),
  ["Engine.GameObject"] = function() return select(2, Mesh()) end,
  ["Engine.LuaEnv"] = function() return Host.Globals.GetLuaEnv() end,
  ["Engine.Material"] = Material,
  ["Engine.Mesh"] = Mesh,
  ["Engine.Model"] = Asset(".glb", Engine.Model),
  ["Engine.PipelineAsset"] = function() return Engine.Graphics.pipeline end,
  ["Engine.RenderTexture"] = function() return Engine.RenderTexture(8, 8) end,
  ["Engine.Scene"] = function() return Engine.Scenes.active end,
  ["Engine.Shader"] = Asset(".shader", Engine.Shader),
  ["Engine.Sprite"] = Sprite,
  ["Engine.SpriteAtlas"] = Asset(".atlas", Engine.SpriteAtlas),
  ["Engine.Template"] = function() return Load(TEMPLATE, Engine.Template) end,
  ["Engine.TextAsset"] = Asset(".bytes", Engine.TextAsset),
  ["Engine.Texture2D"] = Texture,
  ["Engine.Toolkit.Button"] = function() return OnStage(Toolkit.Button()) end,
  ["Engine.Toolkit.Container"] = function()
    local container = OnStage(Toolkit.Container())
    container:AddChild(Widget())
    return container
  end,
  ["Engine.Toolkit.Graph"] = function() return OnStage(Toolkit.Graph()) end,
  ["Engine.Toolkit.Image"] = function() return OnStage(Toolkit.Image(Texture())) end,
  ["Engine.Toolkit.Loader"] = function() return OnStage(Toolkit.Loader()) end,
  ["Engine.Toolkit.Package"] = function() return Toolkit.Package.Find("Common") end,
  ["Engine.Toolkit.TextField"] = function()
    local field = OnStage(Toolkit.TextField())
    field.text = "A few words"
    return field
  end,
  ["Engine.Toolkit.Tweener"] = function() return Toolkit.Tweener.To(0, 1, 0.2) end,
  ["Engine.Toolkit.Widget"] = Widget,
  ["Engine.Transform"] = function() return select(2, Mesh()).transform end,
  ["Engine.Tween"] = function() return Host.LuaHelper.TweenTo(0.2, 0, 1, function() end) end,
  ["FogSystemSimulation"] = function() return Host.FogSystemSimulation.Instance end,
  ["HUD"] = function() return Host.HUD(Widget(), true) end,
  ["IArchery"] = function() return Engine.GameObject():AddComponent(Host.AnimationArchery) end,
  ["LogManager"] = function() return Host.LogManager.Instance end,
  ["ManorItem"] = function() return Host.ManorItem(1, { 1, 0, 0, 1 }, 0, 0, 18, 18) end,
  ["ManorLineMgr"] = function() return Host.ManorLineMgr.GetInstance() end,
  ["ManorMapItem"] = function() return Host.ManorMapItem(1, 1, 1, 1) end,
  ["MapTownItem"] = function() return Host.MapTownItem({ 1, 1 }, 1) end,
  ["NoBuildGrids"] = function() return Host.NoBuildGrids(4, 4) end,
  ["NormalHUD"] = function() return Host.NormalHUD(Observable(), Widget(), true) end,
  ["Normalize"] = function() return Host.Normalize(0, 1) end,
  ["ObservableTransform"] = Observable,
  ["PosHUD"] = function() return Host.PosHUD({ 1, 1, 1 }, Widget()) end,
  ["QualitySettingControl"] = function() return Host.QualitySettingControl.Instance end,
  ["RenderImage"] = function()
    local view = Host.RenderImageMgr.Instance:CreateRenderImage(Holder(), HeroLook(tonumber))
    view:LoadModel("Assets/Arts/Models/Prefabs/knight.prefab")
    return view
  end,
  ["RenderImageMgr"] = function() return Host.RenderImageMgr.Instance end,
  ["SquareHelper"] = function() return Host.SquareHelper.Instance end,
  ["TextureSpriteFetcher"] = function() return Host.TextureSpriteFetcher(1) end,
  ["Tolvane.InputManager"] = function() return Host.Tolvane.CoreUtils.inputManager end,
  ["Tolvane.ResourceItem"] = function() return Item(TEMPLATE, Engine.GameObject) end,
  ["TroopsDatas"] = function() return Host.TroopsDatas.Instance end,
  ["UIPackageManager"] = function() return Host.UIPackageManager.Instance end,
  ["VideoPlayerInfo"] = function()
    return Host.VideoPlayerInfo(Engine.GameObject():AddComponent(Engine.VideoPlayer), "intro.mp4")
  end,
  ["Zubo_QaulitySetting.QualitySettingModel"] = function()
    return Host.Zubo_QaulitySetting.QualitySettingModel.Instance
  end,
  ["Zubo_Render.BufferRenderPass"] = function() return Host.Zubo_Render.BufferRenderPass(1, BufferData()) end,
  ["Zubo_Render.RenderBufferData"] = BufferData,
}

local function Formation(n)
  local units = { { unitId = 1, unitCount = n(600), maxCount = n(900) }, { unitId = 3, unitCount = n(200), maxCount = 200 } }
  return Host.SquareHelper.GetSquareStringFromLua(units, { { heroId = n(1004), label = "hero_blue" } }, {},
    n(Host.Troops.ENMU_MATRIX_TYPE.COMMON))
end

local function Territory(n)
  local layer = Host.ManorData()
  layer.type, layer.width, layer.uvStep = "active", n(0.6), n(0.8)
  layer.list = { Host.ManorItem(n(1), { 1, 0, 0, 1 }, n(3600), n(3600), n(3690), n(3690)) }
  return { layer }
end

local function RowTable(key)
  return function(n) return { { type = n(1), [key] = n(2), range = { n(0), n(100000) } } } end
end

local function Bytes(count)
  return function() return ("\x55"):rep(count) end
end

--- Arguments with a structure, by member and position. The walk puts hostile numbers where a recipe says `n(number)`.
local arguments = {
  ["Engine.Input.GetAxis"] = { function() return "Mouse ScrollWheel" end },
  ["Engine.LuaEnv.DoString"] = { function() return "return 1" end },
  ["Engine.Texture2D.LoadImage"] = { function() return Texture():EncodeToPNG() end },
  ["Engine.Toolkit.Package.CreateObject"] = { function() return "Common" end, function() return "panel" end },
  ["Guardian.InitFormationS"] = { [2] = Formation },
  ["Guardian.SetFormationInfoS"] = { [2] = Formation },
  ["LoadingVideo.Preload"] = { Holder },
  ["ManorMgr.UpdateFakeTerritoryS"] = { Territory, function(n) return Territory(n)[1].list end },
  ["ManorMgr.UpdateTerritoryS"] = { Territory },
  ["RenderImage.new"] = { Holder, HeroLook },
  ["RenderImageMgr.CreateRenderImage"] = { Holder, HeroLook },
  ["Troops.InitFormationS"] = { [2] = Formation },
  ["Troops.SetFormationInfoS"] = { [2] = Formation },
  ["TroopsDatas.InitBackwardSpacing"] = { [2] = RowTable("spacing") },
  ["TroopsDatas.InitForwardSpacing"] = { [2] = RowTable("spacing") },
  ["TroopsDatas.InitMaxNumInRow"] = { [2] = RowTable("num") },
  ["TroopsDatas.InitNumberBySum"] = { [2] = RowTable("num") },
  ["TroopsDatas.InitRowWidth"] = { [2] = RowTable("row_width") },
  ["WarFogMgr.InitFogSystem"] = { function(n) return n(40) end, Bytes(200) },
}

local function RaiseFormation()
  local troops = Engine.Object.FindObjectOfType(Host.Troops)
  for _, kind in ipairs { Host.Troops.ENMU_MATRIX_TYPE.COMMON, Host.Troops.ENMU_MATRIX_TYPE.RALLY } do
    Host.Troops.InitFormationS(troops, (Formation(tonumber):gsub("^%d+", kind)), { 1, 1, 1, 1 })
  end
end

return {
  TEMPLATE = TEMPLATE,
  Load = Load,
  instances = instances,
  arguments = arguments,

  --- By class: what reads the tables that it only keeps.
  readers = { CellDatas = RaiseFormation, SquareHelper = RaiseFormation, TroopsDatas = RaiseFormation },

  --- The only arguments that the walk does not vary, by member and position. Members that open an address need no entry,
  --- since the test's device has no browser; nor do those that write files, since every path is relative.
  fixed = {
    ["TcpServerTool.TcpServer.StartServer"] = { "127.0.0.1" }, -- an empty address would listen to the whole network
  },
}
