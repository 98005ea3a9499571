---@meta
-- Written by marchland-reference from the class descriptions: run `make reference`.
Host.Client = {}

---@class Client.AirshipFlutter: Engine.Behaviour
Host.Client.AirshipFlutter = {}

---@class Client.AnalyticsParameter
---@field name string
---@field value string
---@overload fun(p1: string, p2: string): Client.AnalyticsParameter
---@overload fun(): Client.AnalyticsParameter
Host.Client.AnalyticsParameter = {}

---@class Client.AnalyticsSdk
---@overload fun(): Client.AnalyticsSdk
Host.Client.AnalyticsSdk = {}

function Host.Client.AnalyticsSdk:Init() end

---@param p1 string
function Host.Client.AnalyticsSdk:SetUserID(p1) end

---@param p1 string
---@param p2 string
function Host.Client.AnalyticsSdk:SetCustomKey(p1, p2) end

---@class Client.AnalyticsService
Host.Client.AnalyticsService = {}

---@param p1 string
---@param p2 Host.List<Client.AnalyticsParameter>|Client.AnalyticsParameter[]|nil
function Host.Client.AnalyticsService.LogEvent(p1, p2) end

---@class Client.AndroidSdk: Client.BaseSdk
---@overload fun(): Client.AndroidSdk
Host.Client.AndroidSdk = {}

---@class Client.AttributionSdk
---@field devKey string
---@field appID string?
---@field UWPAppID string?
---@overload fun(): Client.AttributionSdk
Host.Client.AttributionSdk = {}

function Host.Client.AttributionSdk:Init() end

---@param p1 string
function Host.Client.AttributionSdk:SetUserID(p1) end

---@param p1 any
---@param p2 string
function Host.Client.AttributionSdk:OnTokenReceived(p1, p2) end

---@param p1 string
function Host.Client.AttributionSdk:onConversionDataSuccess(p1) end

---@param p1 string
function Host.Client.AttributionSdk:onConversionDataFail(p1) end

---@param p1 string
function Host.Client.AttributionSdk:onAppOpenAttribution(p1) end

---@param p1 string
function Host.Client.AttributionSdk:onAppOpenAttributionFailure(p1) end

---@class Client.AttributionService
Host.Client.AttributionService = {}

---@param p1 string
---@param p2 Host.Map<string, string>|table<string, string>|nil
function Host.Client.AttributionService.SendEvent(p1, p2) end

---@class Client.BaseSdk
---@overload fun(): Client.BaseSdk
Host.Client.BaseSdk = {}

function Host.Client.BaseSdk:Init() end

---@class Client.BenchmarkRunner: Engine.Behaviour
Host.Client.BenchmarkRunner = {}

---@class Client.ClientUtils
---@field isMapLoadComplete boolean
---@field loginIP Host.List<string>|nil
---@field rssAnimationManager Client.RssAnimationManager? (read-only)
---@field lodManager LevelDetailManager (read-only)
---@field mapManager MapManager (read-only)
---@field lightingManager Client.LightManager? (read-only)
---@field weatherMgr Client.WeatherManager? (read-only)
Host.Client.ClientUtils = {}

---@param p1 string?
---@param p2 Host.List<integer>|integer[]
---@return string?
function Host.Client.ClientUtils.SafeFormat(p1, p2) end

---@param p1 integer
---@return string
function Host.Client.ClientUtils.CurrencyFormat(p1) end

---@param p1 string?
---@return number
function Host.Client.ClientUtils.PerctangleToDecimal(p1) end

---@param p1 number
---@param p2 integer
---@return string
function Host.Client.ClientUtils.FormatDecimal(p1, p2) end

---@param p1 string
---@return integer
function Host.Client.ClientUtils.SubStringGetTotalIndex(p1) end

---@param p1 string?
---@param p2 integer
---@return integer
function Host.Client.ClientUtils.SubStringGetByteCount(p1, p2) end

---@param p1 string
---@param p2 integer
---@return integer
function Host.Client.ClientUtils.SubStringGetTrueIndex(p1, p2) end

---@param p1 string?
---@param p2 integer
---@param p3? integer
---@return string
function Host.Client.ClientUtils.SubStringUTF8(p1, p2, p3) end

---@param p1 string?
---@return Engine.Color
function Host.Client.ClientUtils.StringToHtmlColor(p1) end

---@param p1 string
---@return Engine.Color
function Host.Client.ClientUtils.HexRGBAToColor(p1) end

---@param p1 string
---@return Engine.Color
function Host.Client.ClientUtils.HexRGBToColor(p1) end

---@param p1 Engine.Text
---@param p2 string?
---@overload fun(p1: Engine.Text, p2: Engine.Color)
function Host.Client.ClientUtils.TextSetColor(p1, p2) end

---@param p1 Engine.GameObject
function Host.Client.ClientUtils.UIReLayout(p1) end

function Host.Client.ClientUtils.ChangeUICameraRenderTypeToBase() end

---@param p1 Engine.Animator
---@param p2 string
function Host.Client.ClientUtils.PlayUIAnimation(p1, p2) end

---@param p1 Engine.Animator?
---@param p2 string
---@return number
---@overload fun(p1: Engine.Animator?, p2: integer): number
function Host.Client.ClientUtils.GetAnimationLength(p1, p2) end

---@return Host.List<string>|nil
function Host.Client.ClientUtils.GetLoginIPList() end

function Host.Client.ClientUtils.ClearCore() end

---@param p1 Engine.Vector2
---@param p2 number
---@return Engine.Vector2
function Host.Client.ClientUtils.GetCenterByPos(p1, p2) end

---@param p1 Engine.Rect
---@param p2 Engine.Vector2
---@return boolean
function Host.Client.ClientUtils.RectLeftBottomContains(p1, p2) end

---@param p1 Engine.Camera
---@param p2 Engine.Plane
---@return Host.List<Engine.Vector3>
function Host.Client.ClientUtils.GetCameraCornors(p1, p2) end

---@param p1 Engine.Vector2
---@param p2 Engine.Vector2
---@param p3 Engine.Vector2
---@param p4 number
---@param p5 Engine.Vector2
---@param p6 Engine.Vector2
---@return boolean
---@return Engine.Vector2
---@return Engine.Vector2
function Host.Client.ClientUtils.LineInterCircle(p1, p2, p3, p4, p5, p6) end

---@param p1 string
---@param p2 Engine.GameObject?
---@return Engine.GameObject?
function Host.Client.ClientUtils.GetEffect(p1, p2) end

---@param p1 Engine.GameObject
---@param p2 string
---@return Engine.Transform?
function Host.Client.ClientUtils.FindDeepChild(p1, p2) end

---@param p1 Engine.GameObject
---@param p2 string
---@return Host.List<Engine.Transform>|nil
function Host.Client.ClientUtils.FindDeepMulChild(p1, p2) end

---@param p1 Engine.GameObject
---@param p2 integer
function Host.Client.ClientUtils.SetLayer(p1, p2) end

---@class Client.Common
---@field s_ticktick number
---@field m_previous_lod_Distance number
---@field rt Engine.RenderTexture?
---@field DATA_DELIMITER_LEVEL_0 Host.List<integer>
---@field DATA_DELIMITER_LEVEL_1 Host.List<integer>
---@field DATA_DELIMITER_LEVEL_2 Host.List<integer>
---@field DATA_DELIMITER_LEVEL_3 Host.List<integer>
---@field DATA_DELIMITER_LEVEL_4 Host.List<integer>
Host.Client.Common = {}

function Host.Client.Common.Update() end

---@param p1 number
function Host.Client.Common.SyncTickS(p1) end

---@return integer
function Host.Client.Common.currentTimeMillis() end

---@return number
function Host.Client.Common.RealtimeSinceStartup() end

---@return number
function Host.Client.Common.GetRealtimeSinceStartup() end

---@return number
function Host.Client.Common.GetUnscaledDeltaTime() end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@return number
---@overload fun(p1: Engine.Vector2, p2: Engine.Vector2): number
function Host.Client.Common.GetAngle360(p1, p2) end

---@param p1 number
---@return Engine.Vector2
function Host.Client.Common.RadianToVector2(p1) end

---@param p1 number
---@return Engine.Vector2
function Host.Client.Common.DegreeToVector2(p1) end

---@param p1 Engine.Vector2
---@param p2 number
---@return Engine.Vector2
function Host.Client.Common.GetCenterByPos(p1, p2) end

---@param p1 Engine.Rect
---@param p2 Engine.Vector2
---@return boolean
function Host.Client.Common.RectLeftBottomContains(p1, p2) end

---@param p1 Host.List<Engine.Vector2>|Engine.Vector2[]
---@param p2 number
---@param p3 integer
---@param p4? integer
---@return Host.List<Engine.Vector2>
function Host.Client.Common.SmoothLine(p1, p2, p3, p4) end

---@param p1 Host.List<Engine.Vector2>|Engine.Vector2[]
---@param p2 number
---@return Host.List<Engine.Vector2>
function Host.Client.Common.SmoothTroopLine(p1, p2) end

---@param p1 Engine.Ray
---@param p2 number
---@return Engine.Vector3
function Host.Client.Common.CalcRayEnterPos(p1, p2) end

---@param p1 Engine.Plane
---@param p2 Engine.Ray
---@return boolean
---@return Engine.Plane
---@return Engine.Vector3
function Host.Client.Common.GetRayPlaneIntersection(p1, p2) end

---@param p1 Engine.Vector2
---@return number
---@return number
function Host.Client.Common.UnpackVector2(p1) end

---@param p1 Engine.Vector3
---@return number
---@return number
---@return number
function Host.Client.Common.UnpackVector3(p1) end

---@param p1 Engine.Vector4
---@return number
---@return number
---@return number
---@return number
function Host.Client.Common.UnpackVector4(p1) end

---@return number
function Host.Client.Common.GetLodDistance() end

---@return number
function Host.Client.Common.GetCameraFov() end

---@return number
function Host.Client.Common.GetCameraDist() end

---@return number
function Host.Client.Common.GetPreviousLodDistance() end

---@param p1 Engine.Camera
---@param p2 Engine.Plane
---@return Host.List<Engine.Vector3>
function Host.Client.Common.GetCameraCornors(p1, p2) end

---@param p1 Engine.Camera
---@param p2 Engine.Vector3
---@return Engine.Vector3
function Host.Client.Common.WorldToViewportPoint(p1, p2) end

---@param p1 Engine.Camera?
---@param p2 Engine.Vector3
---@param p3? number
---@return boolean
function Host.Client.Common.IsInViewPort(p1, p2, p3) end

---@param p1 Engine.Camera?
---@param p2 number
---@param p3 number
---@param p4? number
---@return boolean
function Host.Client.Common.IsInViewPort2D(p1, p2, p3, p4) end

---@param p1 Engine.Camera?
---@param p2 number
---@param p3 number
---@param p4 string?
---@return boolean
function Host.Client.Common.IsInViewPort2DS(p1, p2, p3, p4) end

---@return integer
---@return integer
function Host.Client.Common.GetScreenSize() end

---@param p1 Engine.Camera
---@param p2 Engine.Vector2
---@param p3 Engine.Vector2
---@param p4? integer
---@return Engine.Sprite?
function Host.Client.Common.ScreenShot(p1, p2, p3, p4) end

---@param p1 Engine.Renderer
---@param p2 string
---@param p3 Engine.Color
function Host.Client.Common.SetRendererColor(p1, p2, p3) end

---@param p1 Engine.GameObject
---@param p2 Engine.Vector3
function Host.Client.Common.SetGameObjectPos(p1, p2) end

---@param p1 Engine.GameObject
---@return Engine.Vector3
function Host.Client.Common.GetGameObjectPos(p1) end

---@param p1 Engine.GameObject
---@param p2 Engine.Vector3
function Host.Client.Common.SetGameObjectLocalPos(p1, p2) end

---@param p1 Engine.GameObject
---@return Engine.Vector3
function Host.Client.Common.GetGameObjectLocalPos(p1) end

---@param p1 Engine.GameObject
---@param p2 Engine.Vector3
function Host.Client.Common.SetGameObjectLocalScale(p1, p2) end

---@param p1 Engine.GameObject
---@return Engine.Vector3
function Host.Client.Common.GetGameObjectLocalScale(p1) end

---@param p1 Engine.GameObject
---@param p2 Engine.Vector3
function Host.Client.Common.SetGameObjectLocalEulerAngles(p1, p2) end

---@param p1 Engine.GameObject
---@return Engine.Vector3
function Host.Client.Common.GetGameObjectLocalEulerAngles(p1) end

---@param p1 Engine.Component
---@param p2 Engine.Vector3
function Host.Client.Common.SetComponentPos(p1, p2) end

---@param p1 Engine.Component
---@return Engine.Vector3
function Host.Client.Common.GetComponentPos(p1) end

---@param p1 Engine.Transform
---@param p2 string
---@return Engine.Transform?
function Host.Client.Common.FindInParent(p1, p2) end

---@param p1 Engine.GameObject
---@param p2 string
---@return Engine.GameObject?
function Host.Client.Common.FindGameObjectChildObj(p1, p2) end

---@param p1 Engine.GameObject
---@param p2 string
---@return Host.List<Engine.GameObject>
function Host.Client.Common.GetChildrenByNamePrefix(p1, p2) end

---@param p1 Engine.GameObject
---@param p2 string
---@return Engine.GameObject?
function Host.Client.Common.GetChildrenByName(p1, p2) end

---@param p1 Engine.GameObject?
---@return string
function Host.Client.Common.GetGameObjectPath(p1) end

---@param p1 Engine.GameObject?
function Host.Client.Common.DestroyAllChildObj(p1) end

---@param p1 Engine.GameObject?
---@param p2 number
function Host.Client.Common.AdaptPos(p1, p2) end

---@param p1 Engine.GameObject
---@return Engine.Vector3
function Host.Client.Common.GetColliderWorldPos(p1) end

---@param p1 Engine.RectTransform
---@return number
---@return number
function Host.Client.Common.GetRectTransformSizeDelta(p1) end

---@param p1 any
function Host.Client.Common.MySqlLog(p1) end

---@param p1 any
function Host.Client.Common.BeginSample(p1) end

function Host.Client.Common.EndSample() end

---@param p1 any
---@param p2 any
---@param p3 any
---@param p4 any
function Host.Client.Common.EditorWriteResourceImage(p1, p2, p3, p4) end

---@param p1 integer
---@return Engine.Color
function Host.Client.Common.RGBAToColor(p1) end

---@param p1 integer
---@return Engine.Color
function Host.Client.Common.RGBToColor(p1) end

---@param p1 Engine.Color
---@return integer
---@return integer
---@return integer
---@return integer
function Host.Client.Common.ColorToRGBA(p1) end

---@param p1 string?
---@return number
function Host.Client.Common.ToNumber(p1) end

---@param p1 number
---@return boolean
function Host.Client.Common.IsNaN(p1) end

---@param p1 any
---@return boolean
function Host.Client.Common.CastLuaBool(p1) end

---@param p1 string?
---@param p2? string
---@return string
function Host.Client.Common.RemoveEmoji(p1, p2) end

---@param p1 string?
---@param p2? string
---@param p3? integer
---@return string
function Host.Client.Common.RemoveEmojiV2(p1, p2, p3) end

---@return string
function Host.Client.Common.GetAppVer() end

---@param p1 string?
---@param p2 string?
function Host.Client.Common.RemovePreDlcFolder(p1, p2) end

---@param p1 Host.Map<integer, integer>|table<integer, integer>
function Host.Client.Common.PrintDictionary(p1) end

---@param p1 AnimationArchery?
---@param p2 AnimationBase.ENMU_SPRITE_STATE
---@param p3 boolean
function Host.Client.Common.SetAnimationState(p1, p2, p3) end

---@enum Client.DependencyStatus
Host.Client.DependencyStatus = {
  Available = 0,
  UnavailableOther = 1,
}

---@class Client.EasingManager
Host.Client.EasingManager = {}

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.Linear(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.QuadEaseOut(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.QuadEaseIn(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.QuadEaseInOut(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.QuadEaseOutIn(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.ExpoEaseOut(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.ExpoEaseIn(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.ExpoEaseInOut(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.ExpoEaseOutIn(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.CubicEaseOut(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.CubicEaseIn(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.CubicEaseInOut(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.CubicEaseOutIn(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.QuartEaseOut(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.QuartEaseIn(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.QuartEaseInOut(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.QuartEaseOutIn(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.QuintEaseOut(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.QuintEaseIn(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.QuintEaseInOut(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.QuintEaseOutIn(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.CircEaseOut(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.CircEaseIn(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.CircEaseInOut(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.CircEaseOutIn(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.SineEaseOut(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.SineEaseIn(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.SineEaseInOut(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.SineEaseOutIn(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.ElasticEaseOut(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.ElasticEaseIn(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.ElasticEaseInOut(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.ElasticEaseOutIn(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.BounceEaseOut(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.BounceEaseIn(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.BounceEaseInOut(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.BounceEaseOutIn(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.BackEaseOut(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.BackEaseIn(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.BackEaseInOut(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.Client.EasingManager.BackEaseOutIn(p1, p2, p3, p4) end

---@param p1 Client.EasingManager.EasingEquation
---@param p2 number
---@return number
---@overload fun(p1: Client.EasingManager.EasingEquation, p2: number, p3: number, p4: number, p5: number): number
function Host.Client.EasingManager.GetEaseProgress(p1, p2) end

---@param p1 Client.EasingManager.EasingEquation
---@return Client.EasingManager.EasingEquation
function Host.Client.EasingManager.GetEaseTypeOpposite(p1) end

---@enum Client.EasingManager.EasingEquation
Host.Client.EasingManager.EasingEquation = {
  Linear = 0,
  QuadEaseOut = 1,
  QuadEaseIn = 2,
  QuadEaseInOut = 3,
  QuadEaseOutIn = 4,
  ExpoEaseOut = 5,
  ExpoEaseIn = 6,
  ExpoEaseInOut = 7,
  ExpoEaseOutIn = 8,
  CubicEaseOut = 9,
  CubicEaseIn = 10,
  CubicEaseInOut = 11,
  CubicEaseOutIn = 12,
  QuartEaseOut = 13,
  QuartEaseIn = 14,
  QuartEaseInOut = 15,
  QuartEaseOutIn = 16,
  QuintEaseOut = 17,
  QuintEaseIn = 18,
  QuintEaseInOut = 19,
  QuintEaseOutIn = 20,
  CircEaseOut = 21,
  CircEaseIn = 22,
  CircEaseInOut = 23,
  CircEaseOutIn = 24,
  SineEaseOut = 25,
  SineEaseIn = 26,
  SineEaseInOut = 27,
  SineEaseOutIn = 28,
  ElasticEaseOut = 29,
  ElasticEaseIn = 30,
  ElasticEaseInOut = 31,
  ElasticEaseOutIn = 32,
  BounceEaseOut = 33,
  BounceEaseIn = 34,
  BounceEaseInOut = 35,
  BounceEaseOutIn = 36,
  BackEaseOut = 37,
  BackEaseIn = 38,
  BackEaseInOut = 39,
  BackEaseOutIn = 40,
}

---@class Client.IosSdk: Client.BaseSdk
---@overload fun(): Client.IosSdk
Host.Client.IosSdk = {}

---@class Client.LightManager: Engine.Behaviour
---@field isNight boolean (read-only)
Host.Client.LightManager = {}

function Host.Client.LightManager:Init() end

---@param p1 boolean
function Host.Client.LightManager:SetIsNight(p1) end

---@param p1 NightingObject
function Host.Client.LightManager:RegisterNightObject(p1) end

---@return number
function Host.Client.LightManager:GetfadeAlpha() end

---@param p1 number
function Host.Client.LightManager:SetfadeAlpha(p1) end

---@return Engine.Color
function Host.Client.LightManager:GetCameraFillBaseColor() end

---@param p1 Engine.Color
function Host.Client.LightManager:SetCameraFillBaseColor(p1) end

---@param p1 Engine.Color
---@param p2 Engine.Color
---@param p3 number
---@param p4 number
---@param p5 number
---@param p6 number
function Host.Client.LightManager:UpdateThunderLighting(p1, p2, p3, p4, p5, p6) end

---@param p1 Engine.Color
---@param p2 Engine.Color
---@param p3 number
---@param p4 Engine.Color
---@param p5 Engine.Color
---@param p6 number
---@param p7 number
---@param p8 number
function Host.Client.LightManager:UpdateLighting(p1, p2, p3, p4, p5, p6, p7, p8) end

---@param p1? boolean
---@return Client.LightManager?
function Host.Client.LightManager.Instance(p1) end

---@class Client.LockAngle45: Engine.Behaviour
Host.Client.LockAngle45 = {}

function Host.Client.LockAngle45:LockAngle() end

---@class Client.LockRotate180: Engine.Behaviour
Host.Client.LockRotate180 = {}

---@param p1 number
function Host.Client.LockRotate180:UpdateRotation(p1) end

---@class Client.MainCameraFollow: Engine.Behaviour
---@field Offset Engine.Vector3
Host.Client.MainCameraFollow = {}

---@param p1 boolean
function Host.Client.MainCameraFollow:Enable(p1) end

---@class Client.PCSdk: Client.BaseSdk
---@overload fun(): Client.PCSdk
Host.Client.PCSdk = {}

---@class Client.PeopleFSM: Client.SceneFSM
---@field Owner People?
Host.Client.PeopleFSM = {}

---@class Client.RssAniGroup
---@overload fun(): Client.RssAniGroup
Host.Client.RssAniGroup = {}

---@param p1 Engine.Vector3
---@return Client.RssAniGroup
---@overload fun(self: Client.RssAniGroup, p1: Engine.Transform): Client.RssAniGroup?
function Host.Client.RssAniGroup:SetStartPos(p1) end

---@param p1 Engine.Vector3
---@return Client.RssAniGroup
---@overload fun(self: Client.RssAniGroup, p1: Engine.Transform): Client.RssAniGroup?
function Host.Client.RssAniGroup:SetEndPos(p1) end

---@param p1 any
---@param p2 any
---@param p3 any
---@param p4 any
---@return Client.RssAniGroup?
function Host.Client.RssAniGroup:FlyItem(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@return Client.RssAniGroup
function Host.Client.RssAniGroup:SetAniTime(p1, p2) end

---@param p1 number
---@param p2 number
---@return Client.RssAniGroup
function Host.Client.RssAniGroup:SetScale2D(p1, p2) end

---@param p1 number
---@param p2 number
---@return Client.RssAniGroup
function Host.Client.RssAniGroup:SetAniStep1VTAndDist(p1, p2) end

---@param p1 Engine.Vector3
---@return Client.RssAniGroup
function Host.Client.RssAniGroup:SetLaunchAngle(p1) end

---@param p1 function?
---@return Client.RssAniGroup
function Host.Client.RssAniGroup:SetAniDoneCallBack(p1) end

---@param p1 function?
---@return Client.RssAniGroup
function Host.Client.RssAniGroup:SetStepOneCallBack(p1) end

---@param p1 function?
---@return Client.RssAniGroup
function Host.Client.RssAniGroup:SetStartReachCallback(p1) end

---@param p1 boolean
---@return Client.RssAniGroup
function Host.Client.RssAniGroup:SetDestroy(p1) end

---@param p1 Host.List<Engine.GameObject>|Engine.GameObject[]
---@return Client.RssAniGroup
function Host.Client.RssAniGroup:SetAniGameObjects(p1) end

function Host.Client.RssAniGroup:ClearData() end

---@param p1 number
function Host.Client.RssAniGroup:Update(p1) end

---@return Client.RssAniGroup?
---@overload fun(p1: Engine.Vector3, p2: Engine.Vector3): Client.RssAniGroup?
function Host.Client.RssAniGroup.Register() end

---@class Client.RssAnimationManager
---@field RssAniGroups Host.List<Client.RssAniGroup> (read-only)
---@overload fun(): Client.RssAnimationManager
Host.Client.RssAnimationManager = {}

---@param p1 Client.RssAniGroup
function Host.Client.RssAnimationManager:AddAnimaitonGroup(p1) end

---@param p1 Client.RssAniGroup
function Host.Client.RssAnimationManager:RemoveAnimationGroup(p1) end

function Host.Client.RssAnimationManager:Update() end

function Host.Client.RssAnimationManager:ClearData() end

---@class Client.SceneFSM: Engine.Behaviour
---@field MachineName string
---@field ManualUpdateFrequency number
---@field CurrentState Client.Interfaces.IState? (read-only)
---@field InitialState Client.Interfaces.IState? (read-only)
---@field NextState Client.Interfaces.IState? (read-only)
---@field PreviousState Client.Interfaces.IState? (read-only)
Host.Client.SceneFSM = {}

function Host.Client.SceneFSM:OnExecute() end

function Host.Client.SceneFSM:OnManualExecute() end

function Host.Client.SceneFSM:OnPhysicsExecute() end

function Host.Client.SceneFSM:SetInitialStateToCurrentState() end

function Host.Client.SceneFSM:RemoveAllStates() end

function Host.Client.SceneFSM:Initialize() end

---@param p1 number
function Host.Client.SceneFSM:SetUpdateFrequency(p1) end

function Host.Client.SceneFSM:StartManualExecute() end

function Host.Client.SceneFSM:StopManualExecute() end

function Host.Client.SceneFSM:GoToPreviousState() end

---@class Client.SdkManager: Engine.Behaviour
---@field SDK Client.BaseSdk? (read-only)
---@field AttributionSdk Client.AttributionSdk? (read-only)
---@field AnalyticsSdk Client.AnalyticsSdk? (read-only)
Host.Client.SdkManager = {}

function Host.Client.SdkManager:Init() end

function Host.Client.SdkManager:InitSdk() end

---@param p1 string
function Host.Client.SdkManager:SetUserID(p1) end

function Host.Client.SdkManager:TestLogExceptionCA() end

function Host.Client.SdkManager:TestLogExceptionCB() end

---@param p1? boolean
---@return Client.SdkManager?
function Host.Client.SdkManager.Instance(p1) end

---@class Client.TrainMgr: Engine.Behaviour
Host.Client.TrainMgr = {}

---@param p1 string
---@param p2 number
---@param p3 string
---@param p4 string
function Host.Client.TrainMgr:AddClipEvent(p1, p2, p3, p4) end

---@param p1 string
---@param p2 number
---@param p3 string
---@param p4 string
function Host.Client.TrainMgr:RemoveClipEvent(p1, p2, p3, p4) end

function Host.Client.TrainMgr:RemoveAllEvent() end

---@return Engine.Animator?
function Host.Client.TrainMgr:GetAnimator() end

---@class Client.UIFlowPos: Engine.Behaviour
Host.Client.UIFlowPos = {}

---@class Client.UIMaterial: Engine.Behaviour
Host.Client.UIMaterial = {}

---@class Client.UIParticleOrder: Engine.Behaviour
Host.Client.UIParticleOrder = {}

---@class Client.UITrailOrder: Engine.Behaviour
Host.Client.UITrailOrder = {}

---@class Client.UVAnimation: Engine.Behaviour
Host.Client.UVAnimation = {}

---@class Client.WeatherManager: Engine.Behaviour
---@field m_rain_particle string
---@field m_snow_particle string
---@field m_thunderstorm_particle string
---@field m_thunder_ambient_color Engine.Color
---@field m_thunder_direction_Color Engine.Color
---@field m_thunder_in_time number
---@field m_thunder_out_time number
---@field m_thunder_intensity_min number
---@field m_thunder_intensity_max number
---@field m_is_rainning boolean (read-only)
---@field m_is_snowing boolean (read-only)
---@field m_is_thunderstorm boolean (read-only)
Host.Client.WeatherManager = {}

function Host.Client.WeatherManager:Init() end

---@param p1 boolean
function Host.Client.WeatherManager:StartUpdateRain(p1) end

function Host.Client.WeatherManager:StartRain() end

function Host.Client.WeatherManager:StartThunderstorm() end

function Host.Client.WeatherManager:StopRain() end

function Host.Client.WeatherManager:StopThunderstorm() end

---@param p1? boolean
---@return Client.WeatherManager?
function Host.Client.WeatherManager.Instance(p1) end

---@class Client.WorldCamera: Engine.Behaviour
---@field worldMinX number
---@field worldMaxX number
---@field worldMinY number
---@field worldMaxY number
---@field worldXCurve Engine.AnimationCurve
---@field worldYCurve Engine.AnimationCurve
---@field worldCenterX number
---@field worldCenterY number
---@field boundOffX number
---@field boundOffY number
---@field customMaxDxf number
---@field customMinDxf number
---@field enableReboundXY boolean
---@field reboundBaseOffX number
---@field reboundBaseOffY number
---@field reboundTime number
---@field slowDragRate number
---@field slowDragPowValue number
---@field stopUITouchWhenAutoMoving boolean
---@field AllowTouchWhenMovingOrZooming boolean
---@field gridSize Engine.Vector2
---@field cameraInfoList Host.List<Client.WorldCamera.cameraInfoItem>|nil
---@field testDist number
---@field GetTerrainPlane Engine.Plane (read-only)
---@field isMovingToPos boolean
---@field INVALID_FLOAT_VALUE number
---@field INVALID_VECTOR2 Engine.Vector2 (read-only)
---@field INVALID_VECTOR3 Engine.Vector3 (read-only)
---@field isInWorldMap boolean
Host.Client.WorldCamera = {}

function Host.Client.WorldCamera:Init() end

function Host.Client.WorldCamera:OnDestroy() end

function Host.Client.WorldCamera:Update() end

---@param p1 Host.List<Client.WorldCamera.cameraInfoItem>|Client.WorldCamera.cameraInfoItem[]|nil
function Host.Client.WorldCamera:ResetCamera(p1) end

---@param p1 integer
function Host.Client.WorldCamera:SetZoomLevel(p1) end

---@return integer
function Host.Client.WorldCamera:GetZoomLevel() end

---@param p1 string?
function Host.Client.WorldCamera:SetFollowObj(p1) end

---@return string?
function Host.Client.WorldCamera:GetFollowObj() end

---@return number
function Host.Client.WorldCamera:getCurrentCameraDxf() end

---@return number
function Host.Client.WorldCamera:getCurrentCameraFov() end

---@return number
function Host.Client.WorldCamera:getCurrentCameraDist() end

---@param p1 number
---@return boolean
---@return number
---@return number
function Host.Client.WorldCamera:GetDistFovByDxf(p1) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@param p5 number
---@return boolean
---@return number
---@return number
function Host.Client.WorldCamera:GetDistFovWithTwoCameraInfo(p1, p2, p3, p4, p5) end

---@param p1 string
---@return number
function Host.Client.WorldCamera:getCameraDxf(p1) end

---@param p1 number
function Host.Client.WorldCamera:setAdditionHeightForMinDxf(p1) end

function Host.Client.WorldCamera:UpdateChangeMinCameraDxf() end

---@return Engine.Camera?
function Host.Client.WorldCamera:GetCamera() end

---@return Engine.Vector3
function Host.Client.WorldCamera:GetViewCenter() end

---@param p1 Engine.Camera
---@param p2 number
---@param p3 number
---@return Engine.Vector3
function Host.Client.WorldCamera:GetTouchTerrainPos(p1, p2, p3) end

---@param p1 Engine.Camera?
function Host.Client.WorldCamera:InitViewCenter(p1) end

---@param p1 number
---@param p2 number
---@return boolean
function Host.Client.WorldCamera:IsTouchOnMeshCollider(p1, p2) end

---@param p1 number
---@param p2 number
---@return boolean
function Host.Client.WorldCamera:CheckCanDragout(p1, p2) end

---@param p1 Engine.Camera
---@param p2 Engine.Vector3
---@param p3 boolean
function Host.Client.WorldCamera:SetCameraPosByViewPos(p1, p2, p3) end

---@param p1 boolean
---@param p2 boolean
function Host.Client.WorldCamera:SetCameraState(p1, p2) end

---@param p1 integer
---@param p2 integer
function Host.Client.WorldCamera:OnTouchBegan(p1, p2) end

---@param p1 integer
---@param p2 integer
function Host.Client.WorldCamera:OnTouchMoved(p1, p2) end

---@param p1 integer
---@param p2 integer
function Host.Client.WorldCamera:OnTouchEnded(p1, p2) end

---@param p1 integer
---@param p2 integer
function Host.Client.WorldCamera:OnTouchZoomedBegin(p1, p2) end

---@param p1 integer
---@param p2 integer
---@param p3 number
function Host.Client.WorldCamera:OnTouchZoomed(p1, p2, p3) end

---@param p1 Engine.Camera
---@param p2 number
---@return Engine.Vector3
function Host.Client.WorldCamera:UpdateInertial(p1, p2) end

---@param p1 Engine.Camera
---@param p2 Engine.Vector3
---@param p3 number
function Host.Client.WorldCamera:UpdateZooming(p1, p2, p3) end

---@return boolean
function Host.Client.WorldCamera:IsSlipping() end

---@return Engine.Vector2
function Host.Client.WorldCamera:GetTouchMovePos() end

---@return boolean
function Host.Client.WorldCamera:CanClick() end

---@return boolean
function Host.Client.WorldCamera:CanDrag() end

---@return boolean
function Host.Client.WorldCamera:CanZoom() end

---@param p1 boolean
function Host.Client.WorldCamera:SetCanClick(p1) end

---@param p1 boolean
function Host.Client.WorldCamera:SetCanDrag(p1) end

---@param p1 boolean
function Host.Client.WorldCamera:SetCanZoom(p1) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@param p5? function?
function Host.Client.WorldCamera:ViewTerrainPos(p1, p2, p3, p4, p5) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@param p5 Host.List<number>|number[]|nil
---@param p6? function?
function Host.Client.WorldCamera:ViewTerrainPosCurve(p1, p2, p3, p4, p5, p6) end

---@param p1 number
---@param p2 number
---@param p3? function?
function Host.Client.WorldCamera:SetCameraDxf(p1, p2, p3) end

---@param p1 number
---@param p2 number
---@param p3 Host.List<number>|number[]|nil
---@param p4? function?
function Host.Client.WorldCamera:SetCameraDxfCurve(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 Engine.Vector2
---@param p4? function?
function Host.Client.WorldCamera:SetCameraDxfAtScreenPos(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 Engine.Vector2
---@param p4 Host.List<number>|number[]|nil
---@param p5? function?
function Host.Client.WorldCamera:SetCameraDxfCurveAtScreenPos(p1, p2, p3, p4, p5) end

function Host.Client.WorldCamera:UpdateMoveToPos() end

---@return boolean
function Host.Client.WorldCamera:IsMovingToPos() end

---@return boolean
function Host.Client.WorldCamera:IsAutoMoving() end

---@param p1 fun(a1: number, a2: number, a3: number)|nil
function Host.Client.WorldCamera:AddViewChange(p1) end

---@param p1 fun(a1: number, a2: number, a3: number)|nil
function Host.Client.WorldCamera:RemoveViewChange(p1) end

function Host.Client.WorldCamera:ClearViewChange() end

---@param p1 fun(a1: number, a2: number)|nil
function Host.Client.WorldCamera:AddMapClickListner(p1) end

---@param p1 fun(a1: number, a2: number)|nil
function Host.Client.WorldCamera:RemoveMapClickListner(p1) end

function Host.Client.WorldCamera:InitLuaFunction() end

function Host.Client.WorldCamera:ClearLuaFunction() end

---@param p1? boolean
---@return Client.WorldCamera?
function Host.Client.WorldCamera.Instance(p1) end

---@class Client.WorldCamera.cameraInfoItem
---@field Id string
---@field dist number
---@field fov number
---@field dxf number
---@field forward Engine.Vector3
---@overload fun(): Client.WorldCamera.cameraInfoItem
Host.Client.WorldCamera.cameraInfoItem = {}
