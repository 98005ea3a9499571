---@meta
-- Written by marchland-reference from the class descriptions: run `make reference`.
Host.Tolvane = {}

---@class Tolvane.AssetsUtil
---@field liveHandleCount integer (read-only)
Host.Tolvane.AssetsUtil = {}

function Host.Tolvane.AssetsUtil.Init() end

---@param p1 integer
---@param p2 string
---@param p3 Host.Type
---@return integer
---@return Tolvane.ResourceItem?
function Host.Tolvane.AssetsUtil.LoadResourceItem(p1, p2, p3) end

---@param p1 integer
---@param p2 string
---@param p3 Host.Type
---@param p4 fun(a1: Tolvane.ResourceItem)|nil
---@return integer
function Host.Tolvane.AssetsUtil.LoadResourceItemAsync(p1, p2, p3, p4) end

---@param p1 integer
---@param p2 string
---@return integer
---@return Tolvane.ResourceItem?
function Host.Tolvane.AssetsUtil.LoadGameObject(p1, p2) end

---@param p1 integer
---@param p2 string
---@param p3 fun(a1: Tolvane.ResourceItem)|nil
---@return integer
function Host.Tolvane.AssetsUtil.LoadGameObjectAsync(p1, p2, p3) end

---@param p1 integer
---@param p2 string
---@return integer
---@return Tolvane.ResourceItem?
function Host.Tolvane.AssetsUtil.LoadText(p1, p2) end

---@param p1 integer
---@param p2 string
---@param p3 fun(a1: Tolvane.ResourceItem)|nil
---@return integer
function Host.Tolvane.AssetsUtil.LoadTextAsync(p1, p2, p3) end

---@param p1 integer
---@param p2 string
---@return integer
---@return Tolvane.ResourceItem?
function Host.Tolvane.AssetsUtil.LoadTexture(p1, p2) end

---@param p1 integer
---@param p2 string
---@param p3 fun(a1: Tolvane.ResourceItem)|nil
---@return integer
function Host.Tolvane.AssetsUtil.LoadTextureAsync(p1, p2, p3) end

---@param p1 integer
---@param p2 string
---@return integer
---@return Tolvane.ResourceItem?
function Host.Tolvane.AssetsUtil.LoadSprite(p1, p2) end

---@param p1 integer
---@param p2 string
---@param p3 fun(a1: Tolvane.ResourceItem)|nil
---@return integer
function Host.Tolvane.AssetsUtil.LoadSpriteAsync(p1, p2, p3) end

---@param p1 integer
---@param p2 string
---@param p3 fun(a1: Tolvane.ResourceItem)|nil
---@return integer
function Host.Tolvane.AssetsUtil.LoadMaterial(p1, p2, p3) end

---@param p1 string
function Host.Tolvane.AssetsUtil.WarmUpShaderVariants(p1) end

---@param p1 integer
---@param p2 string
---@param p3 fun(a1: Tolvane.ResourceItem)|nil
---@return integer
function Host.Tolvane.AssetsUtil.LoadAudioAsync(p1, p2, p3) end

---@param p1 integer
---@param p2 string
---@param p3 integer
---@param p4 fun(a1: Tolvane.ResourceItem)|nil
function Host.Tolvane.AssetsUtil.PreLoadGameObjectAsync(p1, p2, p3, p4) end

---@param p1 string
---@param p2 boolean
---@param p3 fun(a1: Ostrel.Scene)|nil
---@return Ostrel.Scene?
function Host.Tolvane.AssetsUtil.LoadSceneAssetAsync(p1, p2, p3) end

---@param p1 integer
---@return boolean
function Host.Tolvane.AssetsUtil.Recycle(p1) end

---@param p1 integer
---@return boolean
function Host.Tolvane.AssetsUtil.RecycleInstanceID(p1) end

---@param p1 Engine.GameObject?
function Host.Tolvane.AssetsUtil.RecycleGameObject(p1) end

---@param p1 integer
---@overload fun(p1: Tolvane.ResourceItem?)
function Host.Tolvane.AssetsUtil.KeepAliveOnLoad(p1) end

---@param p1 integer
---@param p2 integer
function Host.Tolvane.AssetsUtil.ChangeEmDestroy(p1, p2) end

---@param p1 integer
---@return Tolvane.ResourceItem?
function Host.Tolvane.AssetsUtil.GetResItemByInstanceID(p1) end

function Host.Tolvane.AssetsUtil.DestroyByJumpScene() end

---@param p1 function?
function Host.Tolvane.AssetsUtil.StartYield(p1) end

---@param p1 string
---@param p2 any
---@param p3 any
---@param p4 any
---@param p5 any
---@param p6 any
---@param p7 any
---@param p8 any
---@param p9 any
function Host.Tolvane.AssetsUtil.Log(p1, p2, p3, p4, p5, p6, p7, p8, p9) end

---@param p1 Tolvane.ResourceItem?
---@return boolean
function Host.Tolvane.AssetsUtil.RecycleToClassObjectPool(p1) end

---@param p1 Tolvane.ResourceItem
function Host.Tolvane.AssetsUtil.AddToGameObjectPool(p1) end

---@class Tolvane.CoreUtils
---@field inputManager Tolvane.InputManager?
Host.Tolvane.CoreUtils = {}

function Host.Tolvane.CoreUtils.ClearCore() end

---@return Tolvane.CoreUtils.GraphicLevel
function Host.Tolvane.CoreUtils.GetGraphicLevel() end

---@param p1 Tolvane.CoreUtils.GraphicLevel
function Host.Tolvane.CoreUtils.SetGraphicLevel(p1) end

---@return number
function Host.Tolvane.CoreUtils.getScreenScale() end

---@param p1 number
function Host.Tolvane.CoreUtils.setScreenScale(p1) end

function Host.Tolvane.CoreUtils.RestarGame() end

---@return string
function Host.Tolvane.CoreUtils.getSafeAreaInsets() end

---@return Engine.Vector4
function Host.Tolvane.CoreUtils.getSafeAreaInset() end

---@param p1 string
---@return string
function Host.Tolvane.CoreUtils.Encrypt(p1) end

---@param p1 string
---@return string
function Host.Tolvane.CoreUtils.Decrypt(p1) end

---@param p1 string
function Host.Tolvane.CoreUtils.EncryptFile(p1) end

---@param p1 string
---@return string
function Host.Tolvane.CoreUtils.GetFileMd5(p1) end

---@enum Tolvane.CoreUtils.GraphicLevel
Host.Tolvane.CoreUtils.GraphicLevel = {
  NONE = 0,
  LOW = 1,
  MEDIUM = 2,
  HIGH = 3,
}

---@class Tolvane.Crypt
Host.Tolvane.Crypt = {}

---@return string
function Host.Tolvane.Crypt.randomkey() end

---@param p1 string
---@return string?
function Host.Tolvane.Crypt.dhexchange(p1) end

---@param p1 string
---@param p2 string
---@return string
function Host.Tolvane.Crypt.dhsecret(p1, p2) end

---@param p1 string
---@param p2 string
---@return string
function Host.Tolvane.Crypt.hmac64(p1, p2) end

---@param p1 string
---@return string
function Host.Tolvane.Crypt.hashkey(p1) end

---@param p1 string
---@param p2 integer
---@param p3 string
---@return string
function Host.Tolvane.Crypt.Hash(p1, p2, p3) end

---@enum Tolvane.EM_Destroy
Host.Tolvane.EM_Destroy = {
  Norm = 0,
  Scene = 1,
  Immediately = 2,
}

---@class Tolvane.GestureManager: Engine.Behaviour
---@field EnableTouch boolean
---@field sceneCam Engine.Camera?
---@field clickDeltaDis number
---@field clickTimeInterval number
---@field dirHitPoint Engine.Vector3
---@field OnTouchDown fun(a1: Engine.Vector3)|nil
---@field OnTouchPress fun(a1: Engine.Vector3)|nil
---@field OnTouchUp fun(a1: Engine.Vector3)|nil
---@field OnClick fun(a1: Engine.Vector3)|nil
---@field OnMulitTouch fun(a1: Engine.Touch, a2: Engine.Touch)|nil
---@field OnMouseScroll fun(a1: number)|nil
---@field OnTouchUpdate function?
---@field OnAndroidEscape function?
---@field OnAndroidHome function?
---@field OnTouchClick Host.Event<fun(a1: Engine.Vector3)>
---@field OnTouchDoubleClick Host.Event<fun(a1: Engine.Vector3)>
Host.Tolvane.GestureManager = {}

function Host.Tolvane.GestureManager:Init() end

---@param p1 fun(a1: Engine.Vector3)|nil
---@param p2 fun(a1: Engine.Vector3)|nil
---@param p3 fun(a1: Engine.Vector3)|nil
---@param p4 fun(a1: Engine.Vector3)|nil
function Host.Tolvane.GestureManager:AddCallBack(p1, p2, p3, p4) end

function Host.Tolvane.GestureManager:ClearCallBack() end

---@param p1 Engine.Camera?
function Host.Tolvane.GestureManager:SetSceneCam(p1) end

function Host.Tolvane.GestureManager:FindCamera() end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@param p3 number
---@param p4 integer
---@return Host.List<Engine.GameObject>|nil
function Host.Tolvane.GestureManager:GetHitGameObjects(p1, p2, p3, p4) end

---@param p1 Engine.Vector3
---@param p2 number
---@param p3 integer
---@return Host.List<Engine.GameObject>|nil
function Host.Tolvane.GestureManager:GetScreenHitGameObjects(p1, p2, p3) end

---@param p1 Engine.Vector3
---@param p2 integer
---@return Engine.GameObject?
function Host.Tolvane.GestureManager:GetHitGameObject(p1, p2) end

---@param p1 Engine.Vector3
---@param p2 integer
---@return Engine.Vector3
function Host.Tolvane.GestureManager:GetHitPosition(p1, p2) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@param p3 integer
---@return boolean
function Host.Tolvane.GestureManager:RaycastToDest(p1, p2, p3) end

function Host.Tolvane.GestureManager:Update() end

function Host.Tolvane.GestureManager:OnDestroy() end

---@param p1? boolean
---@return Tolvane.GestureManager?
function Host.Tolvane.GestureManager.Instance(p1) end

---@class Tolvane.InputHandler: Engine.Behaviour
---@field Instance Tolvane.InputHandler?
Host.Tolvane.InputHandler = {}

---@param p1 Engine.PointerEventData?
function Host.Tolvane.InputHandler:OnPointerDown(p1) end

---@param p1 Engine.PointerEventData?
function Host.Tolvane.InputHandler:OnPointerUp(p1) end

---@class Tolvane.InputManager
---@field MoveThreshold number
---@field HoldThreshold number
---@field IsBgActived boolean
---@overload fun(): Tolvane.InputManager
Host.Tolvane.InputManager = {}

function Host.Tolvane.InputManager:Init() end

function Host.Tolvane.InputManager:Update() end

---@return integer
function Host.Tolvane.InputManager:GetTouchCount() end

---@return boolean
function Host.Tolvane.InputManager:IsTouchedUI() end

---@param p1 Host.List<Engine.GameObject>|Engine.GameObject[]
---@return boolean
function Host.Tolvane.InputManager:IsTouchUIGiven(p1) end

---@param p1 Host.List<string>|string[]
function Host.Tolvane.InputManager:SetIgnoreUITouchPanels(p1) end

---@param p1 fun(a1: integer, a2: integer)|nil
---@param p2 fun(a1: integer, a2: integer)|nil
---@param p3 fun(a1: integer, a2: integer)|nil
---@param p4 fun(a1: integer, a2: integer)|nil
function Host.Tolvane.InputManager:AddTouchEvent(p1, p2, p3, p4) end

---@param p1 fun(a1: integer, a2: integer)|nil
---@param p2 fun(a1: integer, a2: integer)|nil
---@param p3 fun(a1: integer, a2: integer)|nil
---@param p4 fun(a1: integer, a2: integer)|nil
function Host.Tolvane.InputManager:RemoveTouchEvent(p1, p2, p3, p4) end

---@param p1 fun(a1: integer, a2: integer)|nil
---@param p2 fun(a1: integer, a2: integer)|nil
---@param p3 fun(a1: integer, a2: integer)|nil
---@param p4 fun(a1: integer, a2: integer)|nil
function Host.Tolvane.InputManager:AddTouch2DEvent(p1, p2, p3, p4) end

---@param p1 fun(a1: integer, a2: integer)|nil
---@param p2 fun(a1: integer, a2: integer)|nil
---@param p3 fun(a1: integer, a2: integer)|nil
---@param p4 fun(a1: integer, a2: integer)|nil
function Host.Tolvane.InputManager:RemoveTouch2DEvent(p1, p2, p3, p4) end

---@param p1 fun(a1: integer, a2: integer)|nil
---@param p2 fun(a1: integer, a2: integer, a3: number)|nil
function Host.Tolvane.InputManager:AddTouchZoomEvent(p1, p2) end

---@param p1 fun(a1: integer, a2: integer)|nil
---@param p2 fun(a1: integer, a2: integer, a3: number)|nil
function Host.Tolvane.InputManager:RemoveTouchZoomEvent(p1, p2) end

---@param p1 fun(a1: integer, a2: integer, a3: string, a4: Engine.GameObject?)|nil
---@param p2 fun(a1: integer, a2: integer, a3: string, a4: Engine.GameObject?)|nil
---@param p3 fun(a1: integer, a2: integer, a3: string, a4: Engine.GameObject?)|nil
---@param p4 fun(a1: integer, a2: integer, a3: string, a4: Engine.GameObject?)|nil
---@param p5 function?
function Host.Tolvane.InputManager:SetTouch3DEvent(p1, p2, p3, p4, p5) end

---@param p1 fun(a1: integer, a2: integer, a3: string, a4: Engine.GameObject?)|nil
---@param p2 fun(a1: integer, a2: integer, a3: string, a4: Engine.GameObject?)|nil
---@param p3 fun(a1: integer, a2: integer, a3: string, a4: Engine.GameObject?)|nil
---@param p4 fun(a1: integer, a2: integer, a3: string, a4: Engine.GameObject?)|nil
---@param p5 function?
function Host.Tolvane.InputManager:SetTouch3DRPGEvent(p1, p2, p3, p4, p5) end

function Host.Tolvane.InputManager:RemoveTouch3DEvent() end

---@param p1 integer
---@param p2 integer
---@return boolean
function Host.Tolvane.InputManager:TouchBegan3DCheck(p1, p2) end

---@param p1 integer
---@param p2 integer
---@return boolean
function Host.Tolvane.InputManager:TouchEnded3DCheck(p1, p2) end

---@param p1 integer
---@param p2 integer
---@return Host.List<Engine.RaycastHit>
---@return integer
function Host.Tolvane.InputManager:RayCashHit3D(p1, p2) end

---@class Tolvane.ResourceItem
---@field guid integer
---@field applicant integer
---@field assetName string
---@field type Host.Type?
---@field isCache boolean
---@field addToPoolTime number
---@field instanceID integer
---@field EmDestroy Tolvane.EM_Destroy (read-only)
---@overload fun(): Tolvane.ResourceItem
Host.Tolvane.ResourceItem = {}

---@param p1 fun(a1: Tolvane.ResourceItem)|nil
---@return integer
function Host.Tolvane.ResourceItem:Load(p1) end

---@param p1 fun(a1: Tolvane.ResourceItem)|nil
---@return integer
function Host.Tolvane.ResourceItem:LoadAsync(p1) end

---@return Engine.GameObject?
function Host.Tolvane.ResourceItem:GetGameObject() end

---@return Engine.Asset?
function Host.Tolvane.ResourceItem:GetAsset() end

---@return Engine.TextAsset?
function Host.Tolvane.ResourceItem:GetTextAsset() end

---@return Engine.Texture?
function Host.Tolvane.ResourceItem:GetTexture() end

---@return Engine.Texture2D?
function Host.Tolvane.ResourceItem:GetTexture2D() end

---@return Engine.Sprite?
function Host.Tolvane.ResourceItem:GetSprite() end

---@return Engine.SpriteAtlas?
function Host.Tolvane.ResourceItem:GetSpriteAtlas() end

---@return Engine.Material?
function Host.Tolvane.ResourceItem:GetMaterial() end

---@return Engine.ShaderVariantCollection?
function Host.Tolvane.ResourceItem:GetShaderVariantCollection() end

---@return Engine.AudioClip?
function Host.Tolvane.ResourceItem:GetAudioClip() end

---@return string?
function Host.Tolvane.ResourceItem:GetText() end

---@return string
function Host.Tolvane.ResourceItem:GetPathOrURL() end

---@return boolean
function Host.Tolvane.ResourceItem:IsLoadError() end

---@return boolean
function Host.Tolvane.ResourceItem:IsGameObject() end

---@param p1 integer
function Host.Tolvane.ResourceItem:ChangeEmDestroy(p1) end

function Host.Tolvane.ResourceItem:KeepAliveOnLoad() end

---@return Host.List<any>|nil
function Host.Tolvane.ResourceItem:GetIPoolItem() end

---@return ObjectPoolItem?
function Host.Tolvane.ResourceItem:GetObjectPoolItem() end

---@return ObjctPoolAutoDespawn?
function Host.Tolvane.ResourceItem:GetObjctPoolAutoDespawn() end

function Host.Tolvane.ResourceItem:CallOnSpawn() end

function Host.Tolvane.ResourceItem:CallOnDespawn() end

function Host.Tolvane.ResourceItem:ResetGameObject() end

function Host.Tolvane.ResourceItem:Clear() end

function Host.Tolvane.ResourceItem:ClearToCache() end
