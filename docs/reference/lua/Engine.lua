---@meta
-- Written by marchland-reference from the class descriptions: run `make reference`.
Host.Engine = {}

---@enum Engine.AmbientMode
Host.Engine.AmbientMode = {
  Trilight = 1,
  Flat = 3,
}

---@class Engine.Animation: Engine.Behaviour
---@field clip Engine.AnimationClip?
---@field playAutomatically boolean
---@field speed number
---@field isPlaying boolean (read-only)
---@field time number
Host.Engine.Animation = {}

---@param p1? string
---@return boolean
function Host.Engine.Animation:Play(p1) end

---@param p1 string
---@param p2 number
---@return boolean
function Host.Engine.Animation:CrossFade(p1, p2) end

function Host.Engine.Animation:Stop() end

---@param p1 string
---@return boolean
function Host.Engine.Animation:IsPlaying(p1) end

---@param p1 string
---@return Engine.AnimationClip?
function Host.Engine.Animation:GetClip(p1) end

function Host.Engine.Animation:Sample() end

---@class Engine.AnimationClip: Engine.Asset
---@field length number (read-only)
---@field loop boolean (read-only)
---@overload fun(): Engine.AnimationClip
Host.Engine.AnimationClip = {}

---@class Engine.AnimationClip.Channel
---@overload fun(): Engine.AnimationClip.Channel
Host.Engine.AnimationClip.Channel = {}

---@enum Engine.AnimationClip.Channel.Interpolation
Host.Engine.AnimationClip.Channel.Interpolation = {
  Linear = 0,
  Step = 1,
  Smooth = 2,
}

---@class Engine.AnimationClip.Channel.Key
---@overload fun(): Engine.AnimationClip.Channel.Key
Host.Engine.AnimationClip.Channel.Key = {}

---@enum Engine.AnimationClip.Channel.Property
Host.Engine.AnimationClip.Channel.Property = {
  Position = 0,
  Rotation = 1,
  Euler = 2,
  Scale = 3,
}

---@class Engine.AnimationClip.Event
---@overload fun(): Engine.AnimationClip.Event
Host.Engine.AnimationClip.Event = {}

---@class Engine.AnimationCurve
---@field keys Host.List<Engine.Keyframe>
---@overload fun(p1: Host.List<Engine.Keyframe>|Engine.Keyframe[]): Engine.AnimationCurve
---@overload fun(): Engine.AnimationCurve
Host.Engine.AnimationCurve = {}

---@param p1 number
---@return number
function Host.Engine.AnimationCurve:Evaluate(p1) end

---@param p1 Engine.Keyframe
---@return integer
---@overload fun(self: Engine.AnimationCurve, p1: number, p2: number): integer
function Host.Engine.AnimationCurve:AddKey(p1) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return Engine.AnimationCurve
function Host.Engine.AnimationCurve.Linear(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return Engine.AnimationCurve
function Host.Engine.AnimationCurve.EaseInOut(p1, p2, p3, p4) end

---@class Engine.AnimationPlayableAsset: Engine.PlayableAsset
---@overload fun(): Engine.AnimationPlayableAsset
Host.Engine.AnimationPlayableAsset = {}

---@class Engine.AnimationTrack: Engine.TrackAsset
---@overload fun(): Engine.AnimationTrack
Host.Engine.AnimationTrack = {}

---@class Engine.Animator: Engine.Behaviour
---@field runtimeAnimatorController Engine.AnimatorController?
---@field speed number
---@field updateMode Engine.AnimatorUpdateMode
Host.Engine.Animator = {}

---@param p1 string
---@param p2 boolean
function Host.Engine.Animator:SetBool(p1, p2) end

---@param p1 string
---@param p2 integer
function Host.Engine.Animator:SetInteger(p1, p2) end

---@param p1 string
---@param p2 number
function Host.Engine.Animator:SetFloat(p1, p2) end

---@param p1 string
function Host.Engine.Animator:SetTrigger(p1) end

---@param p1 string
function Host.Engine.Animator:ResetTrigger(p1) end

---@param p1 string
---@return boolean
function Host.Engine.Animator:GetBool(p1) end

---@param p1 string
---@return integer
function Host.Engine.Animator:GetInteger(p1) end

---@param p1 string
---@return number
function Host.Engine.Animator:GetFloat(p1) end

---@param p1 string
---@param p2? integer
---@param p3? number?
function Host.Engine.Animator:Play(p1, p2, p3) end

---@param p1 string
---@param p2 number
---@param p3? integer
function Host.Engine.Animator:CrossFade(p1, p2, p3) end

---@param p1 integer
---@return Engine.AnimatorStateInfo
function Host.Engine.Animator:GetCurrentAnimatorStateInfo(p1) end

---@param p1 integer
---@return boolean
function Host.Engine.Animator:IsInTransition(p1) end

function Host.Engine.Animator:Rebind() end

---@param p1 string
---@return integer
function Host.Engine.Animator.StringToHash(p1) end

---@class Engine.AnimatorCondition
---@overload fun(): Engine.AnimatorCondition
Host.Engine.AnimatorCondition = {}

---@enum Engine.AnimatorCondition.Mode
Host.Engine.AnimatorCondition.Mode = {
  If = 0,
  IfNot = 1,
  Greater = 2,
  Less = 3,
  Equals = 4,
  NotEqual = 5,
}

---@class Engine.AnimatorController: Engine.Asset
---@field animationClips Host.List<Engine.AnimationClip> (read-only)
---@overload fun(): Engine.AnimatorController
Host.Engine.AnimatorController = {}

---@class Engine.AnimatorLayer
---@overload fun(): Engine.AnimatorLayer
Host.Engine.AnimatorLayer = {}

---@class Engine.AnimatorParameter
---@overload fun(): Engine.AnimatorParameter
Host.Engine.AnimatorParameter = {}

---@enum Engine.AnimatorParameter.Kind
Host.Engine.AnimatorParameter.Kind = {
  Float = 0,
  Int = 1,
  Bool = 2,
  Trigger = 3,
}

---@class Engine.AnimatorState
---@overload fun(): Engine.AnimatorState
Host.Engine.AnimatorState = {}

---@class Engine.AnimatorStateInfo
---@field shortNameHash integer (read-only)
---@field normalizedTime number (read-only)
---@field length number (read-only)
---@field loop boolean (read-only)
---@overload fun(): Engine.AnimatorStateInfo
Host.Engine.AnimatorStateInfo = {}

---@param p1 string
---@return boolean
function Host.Engine.AnimatorStateInfo:IsName(p1) end

---@class Engine.AnimatorTransition
---@overload fun(): Engine.AnimatorTransition
Host.Engine.AnimatorTransition = {}

---@enum Engine.AnimatorUpdateMode
Host.Engine.AnimatorUpdateMode = {
  Normal = 0,
  UnscaledTime = 1,
}

---The run as a whole: its end, its pace and its folders.
---@class Engine.Application
---@field targetFrameRate integer
---@field version string (read-only)
---@field isPlaying boolean (read-only)
---@field dataPath string (read-only)
---@field contentPath string (read-only)
---@field persistentDataPath string (read-only)
---@field temporaryCachePath string (read-only)
Host.Engine.Application = {}

---Ends the run after this frame, with that exit status.
---@param status? integer
function Host.Engine.Application.Quit(status) end

---@class Engine.Asset
---@field name string
---@field path string (read-only)
---@overload fun(): Engine.Asset
Host.Engine.Asset = {}

---@class Engine.AudioClip: Engine.Asset
---@field length number (read-only)
---@field frequency integer (read-only)
Host.Engine.AudioClip = {}

---@class Engine.AudioPlayableAsset: Engine.PlayableAsset
---@overload fun(): Engine.AudioPlayableAsset
Host.Engine.AudioPlayableAsset = {}

---@class Engine.AudioSource: Engine.Behaviour
---@field clip Engine.AudioClip?
---@field loop boolean
---@field playOnEnable boolean
---@field volume number
---@field isPlaying boolean (read-only)
Host.Engine.AudioSource = {}

function Host.Engine.AudioSource:Play() end

function Host.Engine.AudioSource:Stop() end

---@class Engine.AudioTrack: Engine.TrackAsset
---@overload fun(): Engine.AudioTrack
Host.Engine.AudioTrack = {}

---@class Engine.Behaviour: Engine.Component
---@field enabled boolean
---@field isActiveAndEnabled boolean (read-only)
Host.Engine.Behaviour = {}

function Host.Engine.Behaviour:StopAllRoutines() end

---@param p1 function?
---@param p2 number
function Host.Engine.Behaviour:Invoke(p1, p2) end

---@param p1 function?
---@param p2 number
---@param p3 number
function Host.Engine.Behaviour:InvokeRepeating(p1, p2, p3) end

---@param p1 function?
function Host.Engine.Behaviour:CancelInvoke(p1) end

---@param p1 function?
---@return boolean
function Host.Engine.Behaviour:IsInvoking(p1) end

---@class Engine.Bounds
---@field center Engine.Vector3
---@field extents Engine.Vector3
---@field min Engine.Vector3 (read-only)
---@field max Engine.Vector3 (read-only)
---@field size Engine.Vector3 (read-only)
---@overload fun(p1: Engine.Vector3, p2: Engine.Vector3): Engine.Bounds
---@overload fun(): Engine.Bounds
Host.Engine.Bounds = {}

---@param p1 Engine.Vector3
---@return boolean
function Host.Engine.Bounds:Contains(p1) end

---@param p1 Engine.Bounds
---@return boolean
function Host.Engine.Bounds:Intersects(p1) end

---@param p1 Engine.Vector3
function Host.Engine.Bounds:Encapsulate(p1) end

---@class Engine.BoxCollider: Engine.Collider
---@field size Engine.Vector3
Host.Engine.BoxCollider = {}

---Takes the clicks on the graphics of its object and below it.
---@class Engine.Button: Engine.Behaviour
---@field interactable boolean While false, a click does nothing and the graphic fades.
---@field onClick Host.Event<fun()> Heard on each click while `interactable`.
Host.Engine.Button = {}

---Draws what its object looks at along +z, by the layers of `cullingMask`.
---@class Engine.Camera: Engine.Behaviour
---@field fieldOfView number The vertical angle of view in degrees, unless `orthographic`.
---@field orthographic boolean
---@field orthographicSize number Half the height of the view in world units, when `orthographic`.
---@field nearClipPlane number
---@field farClipPlane number
---@field depth number Cameras draw by rising depth, so the highest draws last, over the others.
---@field cullingMask integer A bit for each layer that it draws; `LayerMask.GetMask(name)` gives one layer's.
---@field clearFlags Engine.CameraClearFlags
---@field backgroundColor Engine.Color What it clears to, when `clearFlags` is SolidColor.
---@field targetTexture Engine.RenderTexture?
---@field renderType Engine.CameraRenderType
---@field cameraStack Host.List<Engine.Camera>
---@field renderPostProcessing boolean
---@field depthTexture boolean
---@field aspect number (read-only)
---@field pixelWidth integer (read-only)
---@field pixelHeight integer (read-only)
---@field worldToCameraMatrix Engine.Matrix4 (read-only)
---@field projectionMatrix Engine.Matrix4 (read-only)
---@field main Engine.Camera? (read-only) The first enabled camera whose object is tagged "MainCamera"; nil when there is none.
Host.Engine.Camera = {}

---@param p1 Engine.Vector3
---@return Engine.Vector3
function Host.Engine.Camera:WorldToViewportPoint(p1) end

---A point of the world in pixels from the lower left, with its distance in front of the camera as z.
---@param point Engine.Vector3
---@return Engine.Vector3
function Host.Engine.Camera:WorldToScreenPoint(point) end

---@param p1 Engine.Vector3
---@return Engine.Vector3
function Host.Engine.Camera:ViewportToWorldPoint(p1) end

---The point of the world under a pixel, at the distance z in front of the camera.
---@param point Engine.Vector3
---@return Engine.Vector3
function Host.Engine.Camera:ScreenToWorldPoint(point) end

---@param p1 Engine.Vector3
---@return Engine.Vector3
function Host.Engine.Camera:ScreenToViewportPoint(p1) end

---@param p1 Engine.Vector3
---@return Engine.Vector3
function Host.Engine.Camera:ViewportToScreenPoint(p1) end

---@param p1 Engine.Vector2
---@return Engine.Ray
---@overload fun(self: Engine.Camera, p1: Engine.Vector3): Engine.Ray
function Host.Engine.Camera:ViewportPointToRay(p1) end

---The ray from the near plane through a pixel, as for `Physics.Raycast`.
---@param point Engine.Vector2
---@return Engine.Ray
---@overload fun(self: Engine.Camera, p1: Engine.Vector3): Engine.Ray
function Host.Engine.Camera:ScreenPointToRay(point) end

function Host.Engine.Camera:Render() end

---@class Engine.CameraBlend
---@field duration number
---@field timeInBlend number
---@field weight number (read-only)
---@overload fun(): Engine.CameraBlend
Host.Engine.CameraBlend = {}

---@class Engine.CameraBrain: Engine.Behaviour
---@field blendTime number
---@field activeRig Engine.CameraRig? (read-only)
---@field activeBlend Engine.CameraBlend? (read-only)
---@field isBlending boolean (read-only)
Host.Engine.CameraBrain = {}

---@enum Engine.CameraClearFlags
Host.Engine.CameraClearFlags = {
  SolidColor = 0,
  Depth = 1,
  Nothing = 2,
}

---@enum Engine.CameraRenderType
Host.Engine.CameraRenderType = {
  Base = 0,
  Overlay = 1,
}

---@class Engine.CameraRig: Engine.Behaviour
---@field follow Engine.Transform?
---@field lookAt Engine.Transform?
---@field lookAtOffset Engine.Vector3
---@field damping number
---@field priority integer
---@field lens Engine.LensSettings
Host.Engine.CameraRig = {}

---@class Engine.Canvas: Engine.Renderer
---@field renderMode Engine.RenderMode
---@field worldCamera Engine.Camera?
---@field planeDistance number
---@field scaleFactor number (read-only)
Host.Engine.Canvas = {}

---@class Engine.CanvasGroup: Engine.Behaviour
---@field alpha number
---@field blocksRaycasts boolean
Host.Engine.CanvasGroup = {}

---@class Engine.CanvasScaler: Engine.Behaviour
---@field referenceResolution Engine.Vector2
---@field screenMatchMode Engine.CanvasScaler.ScreenMatchMode
---@field matchWidthOrHeight number
Host.Engine.CanvasScaler = {}

---@enum Engine.CanvasScaler.ScreenMatchMode
Host.Engine.CanvasScaler.ScreenMatchMode = {
  MatchWidthOrHeight = 0,
  Expand = 1,
}

---@class Engine.CapsuleCollider: Engine.Collider
---@field radius number
---@field height number
Host.Engine.CapsuleCollider = {}

---@class Engine.CharacterBody: Engine.Behaviour
---@field teleportDistance number
---@field lastMovementDirection Engine.Vector3
Host.Engine.CharacterBody = {}

---@class Engine.CharacterCamera: Engine.FreeLookCamera
---@field viewAround boolean
---@field degreesPerPixel number
Host.Engine.CharacterCamera = {}

---@param p1 Engine.CharacterBody
function Host.Engine.CharacterCamera:Bind(p1) end

---@enum Engine.ClipCaps
Host.Engine.ClipCaps = {
  None = 0,
}

---@enum Engine.Clock
Host.Engine.Clock = {
  Scaled = 0,
  Unscaled = 1,
}

---@class Engine.Collider: Engine.Behaviour
---@field center Engine.Vector3
---@field isTrigger boolean
---@field attachedRigidbody Engine.Rigidbody? (read-only)
Host.Engine.Collider = {}

---A colour and its opacity, each channel from 0 to 1.
---@class Engine.Color
---@field r number
---@field g number
---@field b number
---@field a number
---@field linear Engine.Color (read-only)
---@field white Engine.Color (read-only)
---@field black Engine.Color (read-only)
---@field clear Engine.Color (read-only)
---@field gray Engine.Color (read-only)
---@field red Engine.Color (read-only)
---@field green Engine.Color (read-only)
---@field blue Engine.Color (read-only)
---@field yellow Engine.Color (read-only)
---@operator add(Engine.Color): Engine.Color
---@operator sub(Engine.Color): Engine.Color
---@operator mul(number): Engine.Color
---@operator mul(Engine.Color): Engine.Color
---@overload fun(r: number, g: number, b: number, a?: number): Engine.Color
---@overload fun(html: string): Engine.Color
---@overload fun(): Engine.Color
Host.Engine.Color = {}

---The value a fraction `t` of the way from `a` to `b`, with `t` held between 0 and 1.
---@param a Engine.Color
---@param b Engine.Color
---@param t number
---@return Engine.Color
function Host.Engine.Color.Lerp(a, b, t) end

---The same, with `t` not held.
---@param a Engine.Color
---@param b Engine.Color
---@param t number
---@return Engine.Color
function Host.Engine.Color.LerpUnclamped(a, b, t) end

---@class Engine.Color32
---@field r integer
---@field g integer
---@field b integer
---@field a integer
---@overload fun(p1: integer, p2: integer, p3: integer, p4?: integer): Engine.Color32
---@overload fun(): Engine.Color32
Host.Engine.Color32 = {}

---@class Engine.CommandBuffer
---@field name string
---@overload fun(): Engine.CommandBuffer
Host.Engine.CommandBuffer = {}

function Host.Engine.CommandBuffer:Clear() end

---@param p1 Engine.RenderTexture?
function Host.Engine.CommandBuffer:SetRenderTarget(p1) end

---@param p1 boolean
---@param p2 boolean
---@param p3 Engine.Color
function Host.Engine.CommandBuffer:ClearRenderTarget(p1, p2, p3) end

---@param p1 Engine.Matrix4
---@param p2 Engine.Matrix4
function Host.Engine.CommandBuffer:SetViewProjectionMatrices(p1, p2) end

---@param p1 Engine.Mesh?
---@param p2 Engine.Matrix4
---@param p3 Engine.Material?
---@param p4? integer
---@param p5? integer
function Host.Engine.CommandBuffer:DrawMesh(p1, p2, p3, p4, p5) end

---A part of an object: what it does, it does for that object.
---@class Engine.Component: Engine.Object
---@field transform Engine.Transform (read-only) The object's place in the tree: position, rotation, scale, parent and children.
---@field gameObject Engine.GameObject (read-only)
---@field tag string (read-only)
Host.Engine.Component = {}

---Whether the object's tag is this one.
---@param tag string
---@return boolean
function Host.Engine.Component:CompareTag(tag) end

---The object's first component of `typeof(Class)`, a class derived from it or one that implements it; nil when it has none.
---@param class Host.Type
---@return Engine.Component?
function Host.Engine.Component:GetComponent(class) end

---All of the object's components of that class.
---@param class Host.Type
---@return Host.List<Engine.Component>
function Host.Engine.Component:GetComponents(class) end

---The first one on the object or, failing that, on its parents, nearest first.
---@param class Host.Type
---@return Engine.Component?
function Host.Engine.Component:GetComponentInParent(class) end

---The first one on the object or below it, depth first; inactive branches only when `all` is true.
---@param class Host.Type
---@param all? boolean
---@return Engine.Component?
function Host.Engine.Component:GetComponentInChildren(class, all) end

---All of them on the object and below it; inactive branches only when `all` is true.
---@param class Host.Type
---@param all? boolean
---@return Host.List<Engine.Component>
function Host.Engine.Component:GetComponentsInChildren(class, all) end

---Calls the described method of that name on every component of the object that has one, logging failures; false when none has.
---@param method string
---@param argument any
---@return boolean
function Host.Engine.Component:SendMessage(method, argument) end

---@class Engine.ControlPlayableAsset: Engine.PlayableAsset
---@overload fun(): Engine.ControlPlayableAsset
Host.Engine.ControlPlayableAsset = {}

---@class Engine.ControlTrack: Engine.TrackAsset
---@overload fun(): Engine.ControlTrack
Host.Engine.ControlTrack = {}

---@enum Engine.Ease
Host.Engine.Ease = {
  Linear = 0,
  InSine = 1,
  OutSine = 2,
  InOutSine = 3,
  InQuad = 4,
  OutQuad = 5,
  InOutQuad = 6,
  InCubic = 7,
  OutCubic = 8,
  InOutCubic = 9,
  InQuart = 10,
  OutQuart = 11,
  InOutQuart = 12,
  InQuint = 13,
  OutQuint = 14,
  InOutQuint = 15,
  InExpo = 16,
  OutExpo = 17,
  InOutExpo = 18,
  InCirc = 19,
  OutCirc = 20,
  InOutCirc = 21,
  InElastic = 22,
  OutElastic = 23,
  InOutElastic = 24,
  InBack = 25,
  OutBack = 26,
  InOutBack = 27,
  InBounce = 28,
  OutBounce = 29,
  InOutBounce = 30,
}

---@class Engine.EventSystem: Engine.Behaviour
---@field current Engine.EventSystem? (read-only)
---@field currentSelectedGameObject Engine.GameObject? (read-only)
Host.Engine.EventSystem = {}

---@param p1 Engine.Vector2
---@return Host.List<Engine.GameObject>
function Host.Engine.EventSystem.RaycastAll(p1) end

---@return boolean
function Host.Engine.EventSystem.IsPointerOverGameObject() end

---@enum Engine.FilterMode
Host.Engine.FilterMode = {
  Point = 0,
  Bilinear = 1,
}

---@enum Engine.ForceMode
Host.Engine.ForceMode = {
  Force = 0,
  Acceleration = 5,
  Impulse = 1,
  VelocityChange = 2,
}

---@class Engine.FrameData
---@field weight number
---@field deltaTime number
---@overload fun(): Engine.FrameData
Host.Engine.FrameData = {}

---@class Engine.FreeLookCamera: Engine.CameraRig
---@field distance number
---@field yaw number
---@field pitch number
Host.Engine.FreeLookCamera = {}

---A node of the scene: it has a transform and holds components.
---@class Engine.GameObject: Engine.Object
---@field transform Engine.Transform (read-only) The object's place in the tree: position, rotation, scale, parent and children.
---@field gameObject Engine.GameObject (read-only)
---@field tag string
---@field layer integer
---@field isStatic boolean
---@field scene Engine.Scene? (read-only)
---@field activeSelf boolean (read-only) Whether the object itself is switched on, whatever its parents are.
---@field activeInHierarchy boolean (read-only) Whether it and all its parents are switched on, so that it updates and draws.
---@overload fun(name?: string, parent?: Engine.Transform?): Engine.GameObject
Host.Engine.GameObject = {}

---Whether the object's tag is this one.
---@param tag string
---@return boolean
function Host.Engine.GameObject:CompareTag(tag) end

---The object's first component of `typeof(Class)`, a class derived from it or one that implements it; nil when it has none.
---@param class Host.Type
---@return Engine.Component?
function Host.Engine.GameObject:GetComponent(class) end

---All of the object's components of that class.
---@param class Host.Type
---@return Host.List<Engine.Component>
function Host.Engine.GameObject:GetComponents(class) end

---The first one on the object or, failing that, on its parents, nearest first.
---@param class Host.Type
---@return Engine.Component?
function Host.Engine.GameObject:GetComponentInParent(class) end

---The first one on the object or below it, depth first; inactive branches only when `all` is true.
---@param class Host.Type
---@param all? boolean
---@return Engine.Component?
function Host.Engine.GameObject:GetComponentInChildren(class, all) end

---All of them on the object and below it; inactive branches only when `all` is true.
---@param class Host.Type
---@param all? boolean
---@return Host.List<Engine.Component>
function Host.Engine.GameObject:GetComponentsInChildren(class, all) end

---Calls the described method of that name on every component of the object that has one, logging failures; false when none has.
---@param method string
---@param argument any
---@return boolean
function Host.Engine.GameObject:SendMessage(method, argument) end

---Switches the object on or off; its components hear `OnEnable` or `OnDisable` inside the call.
---@param active boolean
function Host.Engine.GameObject:SetActive(active) end

---A new component of `typeof(Class)` on the object; nil when the component destroyed itself at once.
---@param class Host.Type
---@return Engine.Component?
function Host.Engine.GameObject:AddComponent(class) end

---An active object of that name in the loaded scenes; "a/b" goes on to a child, "/a" starts at a root.
---@param path string
---@return Engine.GameObject?
function Host.Engine.GameObject.Find(path) end

---@param p1 string
---@return Engine.GameObject?
function Host.Engine.GameObject.FindWithTag(p1) end

---@param p1 string
---@return Host.List<Engine.GameObject>
function Host.Engine.GameObject.FindGameObjectsWithTag(p1) end

---@param p1 Engine.PrimitiveType
---@return Engine.GameObject?
function Host.Engine.GameObject.CreatePrimitive(p1) end

---@class Engine.Gradient
---@field keys Host.List<Engine.GradientKey>
---@overload fun(): Engine.Gradient
Host.Engine.Gradient = {}

---@param p1 number
---@return Engine.Color
function Host.Engine.Gradient:Evaluate(p1) end

---@class Engine.GradientKey
---@field time number
---@field color Engine.Color
---@overload fun(p1: number, p2: Engine.Color): Engine.GradientKey
---@overload fun(): Engine.GradientKey
Host.Engine.GradientKey = {}

---@class Engine.Graphic: Engine.Behaviour
---@field color Engine.Color
---@field raycastTarget boolean
---@field material Engine.Material?
---@field rectTransform Engine.RectTransform (read-only)
Host.Engine.Graphic = {}

---@class Engine.Graphics
---@field pipeline Engine.PipelineAsset?
---@field drawCalls integer (read-only)
---@field gpuObjectCount integer (read-only)
Host.Engine.Graphics = {}

---@param p1 Engine.CommandBuffer
function Host.Engine.Graphics.ExecuteCommandBuffer(p1) end

---@class Engine.GuiEvent
---@field type Engine.GuiEvent.Kind (read-only)
---@field keyCode Engine.KeyCode (read-only)
---@field delta Engine.Vector2 (read-only)
---@field isKey boolean (read-only)
---@field isScrollWheel boolean (read-only)
---@field current Engine.GuiEvent (read-only)
---@overload fun(): Engine.GuiEvent
Host.Engine.GuiEvent = {}

---@enum Engine.GuiEvent.Kind
Host.Engine.GuiEvent.Kind = {
  None = 0,
  MouseDown = 1,
  MouseUp = 2,
  KeyDown = 3,
  KeyUp = 4,
  ScrollWheel = 5,
}

---@class Engine.Image: Engine.Graphic
---@field sprite Engine.Sprite?
---@field imageType Engine.Image.ImageType
---@field fillMethod Engine.Image.FillMethod
---@field fillAmount number
Host.Engine.Image = {}

function Host.Engine.Image:SetNativeSize() end

---@enum Engine.Image.FillMethod
Host.Engine.Image.FillMethod = {
  Horizontal = 0,
  Vertical = 1,
}

---@enum Engine.Image.ImageType
Host.Engine.Image.ImageType = {
  Simple = 0,
  Sliced = 1,
  Filled = 2,
}

---@class Engine.ImpulseDefinition
---@field sustainTime number
---@field decayTime number
---@field amplitudeGain number
---@field frequencyGain number
---@overload fun(): Engine.ImpulseDefinition
Host.Engine.ImpulseDefinition = {}

---@class Engine.ImpulseSource: Engine.Behaviour
---@field definition Engine.ImpulseDefinition
Host.Engine.ImpulseSource = {}

function Host.Engine.ImpulseSource:GenerateImpulse() end

---Touches, the pointer, keys and axes, as they stand in this frame.
---@class Engine.Input
---@field touchCount integer (read-only) The touches of this frame; the left mouse button is a touch too.
---@field mousePosition Engine.Vector2 (read-only) The pointer in pixels from the lower left of the window.
Host.Engine.Input = {}

---@param p1 Engine.Input.Kind
---@param p2 integer
---@param p3? number
---@param p4? number
function Host.Engine.Input.Submit(p1, p2, p3, p4) end

---A touch of this frame by index from 0, in the order in which they began.
---@param index integer
---@return Engine.Touch
function Host.Engine.Input.GetTouch(index) end

---Whether the button is held: 0 left, 1 right, 2 middle. The first finger is also the left button.
---@param button integer
---@return boolean
function Host.Engine.Input.GetMouseButton(button) end

---Whether the button went down in this frame.
---@param button integer
---@return boolean
function Host.Engine.Input.GetMouseButtonDown(button) end

---Whether the button went up in this frame.
---@param button integer
---@return boolean
function Host.Engine.Input.GetMouseButtonUp(button) end

---Whether the key is held.
---@param key Engine.KeyCode
---@return boolean
function Host.Engine.Input.GetKey(key) end

---Whether the key went down in this frame.
---@param key Engine.KeyCode
---@return boolean
function Host.Engine.Input.GetKeyDown(key) end

---Whether the key went up in this frame.
---@param key Engine.KeyCode
---@return boolean
function Host.Engine.Input.GetKeyUp(key) end

---"Movement X" or "Movement Y": -1, 0 or 1 from the arrows and W, A, S, D; "Mouse ScrollWheel": 0.1 a notch.
---@param name string
---@return number
function Host.Engine.Input.GetAxis(name) end

---@enum Engine.Input.Kind
Host.Engine.Input.Kind = {
  TouchDown = 0,
  TouchMove = 1,
  TouchUp = 2,
  TouchCancel = 3,
  MouseDown = 4,
  MouseMove = 5,
  MouseUp = 6,
  Wheel = 7,
  KeyDown = 8,
  KeyUp = 9,
}

---@class Engine.InputAxes: Engine.Behaviour
---@field value Engine.Vector2
Host.Engine.InputAxes = {}

---@enum Engine.KeyCode
Host.Engine.KeyCode = {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Delete = 127,
  UpArrow = 128,
  DownArrow = 129,
  RightArrow = 130,
  LeftArrow = 131,
  Home = 132,
  LeftShift = 133,
  LeftControl = 134,
  LeftAlt = 135,
  A = 97,
  B = 98,
  C = 99,
  D = 100,
  E = 101,
  F = 102,
  G = 103,
  H = 104,
  I = 105,
  J = 106,
  K = 107,
  L = 108,
  M = 109,
  N = 110,
  O = 111,
  P = 112,
  Q = 113,
  R = 114,
  S = 115,
  T = 116,
  U = 117,
  V = 118,
  W = 119,
  X = 120,
  Y = 121,
  Z = 122,
  Alpha0 = 48,
  Alpha1 = 49,
  Alpha2 = 50,
  Alpha3 = 51,
  Alpha4 = 52,
  Alpha5 = 53,
  Alpha6 = 54,
  Alpha7 = 55,
  Alpha8 = 56,
  Alpha9 = 57,
  F1 = 136,
  F2 = 137,
  F3 = 138,
  F4 = 139,
  F5 = 140,
  F6 = 141,
  F7 = 142,
  F8 = 143,
  F9 = 144,
  F10 = 145,
  F11 = 146,
  F12 = 147,
}

---@class Engine.Keyframe
---@field time number
---@field value number
---@field inTangent number
---@field outTangent number
---@overload fun(p1: number, p2: number): Engine.Keyframe
---@overload fun(p1: number, p2: number, p3: number, p4: number): Engine.Keyframe
---@overload fun(): Engine.Keyframe
Host.Engine.Keyframe = {}

---@class Engine.LayerMask
Host.Engine.LayerMask = {}

---@param p1 string
---@return integer
function Host.Engine.LayerMask.NameToLayer(p1) end

---@param p1 integer
---@return string
function Host.Engine.LayerMask.LayerToName(p1) end

---@param p1 string
---@return integer
function Host.Engine.LayerMask.GetMask(p1) end

---@class Engine.Layers: Engine.Asset
---@overload fun(): Engine.Layers
Host.Engine.Layers = {}

---@class Engine.LensSettings
---@field fieldOfView number
---@field nearClipPlane number
---@overload fun(): Engine.LensSettings
Host.Engine.LensSettings = {}

---@class Engine.Light: Engine.Behaviour
---@field color Engine.Color
---@field intensity number
---@field shadows boolean
---@field shadowStrength number
Host.Engine.Light = {}

---@enum Engine.LineAlignment
Host.Engine.LineAlignment = {
  View = 0,
  Ground = 1,
}

---@class Engine.LineRenderer: Engine.RibbonRenderer
---@field positions Host.List<Engine.Vector3>
---@field useWorldSpace boolean
---@field loop boolean
---@field positionCount integer
Host.Engine.LineRenderer = {}

---@param p1 integer
---@return Engine.Vector3
function Host.Engine.LineRenderer:GetPosition(p1) end

---@param p1 integer
---@param p2 Engine.Vector3
function Host.Engine.LineRenderer:SetPosition(p1, p2) end

---@enum Engine.LineTextureMode
Host.Engine.LineTextureMode = {
  Stretch = 0,
  Tile = 1,
}

---@enum Engine.LoadSceneMode
Host.Engine.LoadSceneMode = {
  Single = 0,
  Additive = 1,
}

---@class Engine.Log
---@field filter Engine.LogType
---@field enabled boolean
---@field errorCount integer (read-only)
Host.Engine.Log = {}

---Writes a line to the client log.
---@param message string
function Host.Engine.Log.Info(message) end

---Writes a warning to the client log.
---@param message string
function Host.Engine.Log.Warning(message) end

---Writes an error to the client log.
---@param message string
function Host.Engine.Log.Error(message) end

---@param p1 fun(a1: string, a2: string, a3: Engine.LogType)|nil
function Host.Engine.Log.AddListener(p1) end

---@param p1 fun(a1: string, a2: string, a3: Engine.LogType)|nil
function Host.Engine.Log.RemoveListener(p1) end

---@enum Engine.LogType
Host.Engine.LogType = {
  Error = 0,
  Assert = 1,
  Warning = 2,
  Log = 3,
  Exception = 4,
}

---@class Engine.LuaEnv
---@field Global table? (read-only)
---@overload fun(): Engine.LuaEnv
Host.Engine.LuaEnv = {}

---@param p1 string
---@param p2? string
---@return any
function Host.Engine.LuaEnv:DoString(p1, p2) end

---@return table?
function Host.Engine.LuaEnv:NewTable() end

function Host.Engine.LuaEnv:Tick() end

---@class Engine.Material: Engine.Asset
---@field enableInstancing boolean
---@field shader Engine.Shader?
---@field color Engine.Color
---@field mainTexture Engine.Texture?
---@field renderQueue integer
---@overload fun(p1: Engine.Shader): Engine.Material
---@overload fun(p1: Engine.Material): Engine.Material
---@overload fun(): Engine.Material
Host.Engine.Material = {}

---@param p1 any
---@param p2 number
function Host.Engine.Material:SetFloat(p1, p2) end

---@param p1 any
---@param p2 number
function Host.Engine.Material:SetInt(p1, p2) end

---@param p1 any
---@param p2 Engine.Vector4
function Host.Engine.Material:SetVector(p1, p2) end

---@param p1 any
---@param p2 Engine.Color
function Host.Engine.Material:SetColor(p1, p2) end

---@param p1 any
---@param p2 Engine.Matrix4
function Host.Engine.Material:SetMatrix(p1, p2) end

---@param p1 any
---@param p2 Engine.Texture?
function Host.Engine.Material:SetTexture(p1, p2) end

---@param p1 any
---@param p2 Host.List<number>|number[]
function Host.Engine.Material:SetFloatArray(p1, p2) end

---@param p1 any
---@return number
function Host.Engine.Material:GetFloat(p1) end

---@param p1 any
---@return Engine.Vector4
function Host.Engine.Material:GetVector(p1) end

---@param p1 any
---@return Engine.Color
function Host.Engine.Material:GetColor(p1) end

---@param p1 any
---@return Engine.Matrix4
function Host.Engine.Material:GetMatrix(p1) end

---@param p1 any
---@return Engine.Texture?
function Host.Engine.Material:GetTexture(p1) end

---@param p1 any
---@return Host.List<number>
function Host.Engine.Material:GetFloatArray(p1) end

---@param p1 any
---@return boolean
function Host.Engine.Material:HasProperty(p1) end

---@param p1 any
---@return Engine.Vector2
function Host.Engine.Material:GetTextureScale(p1) end

---@param p1 any
---@return Engine.Vector2
function Host.Engine.Material:GetTextureOffset(p1) end

---@param p1 any
---@param p2 Engine.Vector2
function Host.Engine.Material:SetTextureScale(p1, p2) end

---@param p1 any
---@param p2 Engine.Vector2
function Host.Engine.Material:SetTextureOffset(p1, p2) end

---@param p1 any
function Host.Engine.Material:EnableKeyword(p1) end

---@param p1 any
function Host.Engine.Material:DisableKeyword(p1) end

---@param p1 any
---@return boolean
function Host.Engine.Material:IsKeywordEnabled(p1) end

---@class Engine.MaterialPropertyBlock
---@field isEmpty boolean (read-only)
---@overload fun(): Engine.MaterialPropertyBlock
Host.Engine.MaterialPropertyBlock = {}

function Host.Engine.MaterialPropertyBlock:Clear() end

---@param p1 any
---@param p2 number
function Host.Engine.MaterialPropertyBlock:SetFloat(p1, p2) end

---@param p1 any
---@param p2 number
function Host.Engine.MaterialPropertyBlock:SetInt(p1, p2) end

---@param p1 any
---@param p2 Engine.Vector4
function Host.Engine.MaterialPropertyBlock:SetVector(p1, p2) end

---@param p1 any
---@param p2 Engine.Color
function Host.Engine.MaterialPropertyBlock:SetColor(p1, p2) end

---@param p1 any
---@param p2 Engine.Matrix4
function Host.Engine.MaterialPropertyBlock:SetMatrix(p1, p2) end

---@param p1 any
---@param p2 Engine.Texture?
function Host.Engine.MaterialPropertyBlock:SetTexture(p1, p2) end

---@param p1 any
---@param p2 Host.List<number>|number[]
function Host.Engine.MaterialPropertyBlock:SetFloatArray(p1, p2) end

---@param p1 any
---@return number
function Host.Engine.MaterialPropertyBlock:GetFloat(p1) end

---@param p1 any
---@return Engine.Vector4
function Host.Engine.MaterialPropertyBlock:GetVector(p1) end

---@param p1 any
---@return Engine.Color
function Host.Engine.MaterialPropertyBlock:GetColor(p1) end

---@param p1 any
---@return Engine.Matrix4
function Host.Engine.MaterialPropertyBlock:GetMatrix(p1) end

---@param p1 any
---@return Engine.Texture?
function Host.Engine.MaterialPropertyBlock:GetTexture(p1) end

---@param p1 any
---@return Host.List<number>
function Host.Engine.MaterialPropertyBlock:GetFloatArray(p1) end

---@class Engine.Mathf
---@field PI number
---@field Deg2Rad number
---@field Rad2Deg number
---@field Infinity number
Host.Engine.Mathf = {}

---@param p1 number
---@return number
function Host.Engine.Mathf.Abs(p1) end

---@param p1 number
---@param p2 number
---@return number
function Host.Engine.Mathf.Min(p1, p2) end

---@param p1 number
---@param p2 number
---@return number
function Host.Engine.Mathf.Max(p1, p2) end

---@param p1 number
---@return number
function Host.Engine.Mathf.Round(p1) end

---@param p1 number
---@return integer
function Host.Engine.Mathf.RoundToInt(p1) end

---@param p1 number
---@return integer
function Host.Engine.Mathf.FloorToInt(p1) end

---@param p1 number
---@return integer
function Host.Engine.Mathf.CeilToInt(p1) end

---@param p1 number
---@param p2 number
---@param p3 number
---@return number
function Host.Engine.Mathf.Clamp(p1, p2, p3) end

---@param p1 number
---@return number
function Host.Engine.Mathf.Clamp01(p1) end

---@param p1 number
---@return number
function Host.Engine.Mathf.Sign(p1) end

---@param p1 number
---@param p2 number
---@param p3 number
---@return number
function Host.Engine.Mathf.Lerp(p1, p2, p3) end

---@param p1 number
---@param p2 number
---@param p3 number
---@return number
function Host.Engine.Mathf.InverseLerp(p1, p2, p3) end

---@param p1 number
---@param p2 number
---@param p3 number
---@return number
function Host.Engine.Mathf.MoveTowards(p1, p2, p3) end

---@param p1 number
---@param p2 number
---@return number
function Host.Engine.Mathf.Repeat(p1, p2) end

---@param p1 number
---@param p2 number
---@return number
function Host.Engine.Mathf.PingPong(p1, p2) end

---@param p1 number
---@param p2 number
---@return number
function Host.Engine.Mathf.DeltaAngle(p1, p2) end

---@param p1 number
---@param p2 number
---@param p3 number
---@return number
function Host.Engine.Mathf.LerpAngle(p1, p2, p3) end

---@param p1 number
---@param p2 number
---@return boolean
function Host.Engine.Mathf.Approximately(p1, p2) end

---@class Engine.Matrix4
---@field inverse Engine.Matrix4 (read-only)
---@operator mul(Engine.Matrix4): Engine.Matrix4
---@overload fun(): Engine.Matrix4
Host.Engine.Matrix4 = {}

---@param p1 integer
---@param p2 integer
---@return number
function Host.Engine.Matrix4:Get(p1, p2) end

---@param p1 integer
---@param p2 integer
---@param p3 number
function Host.Engine.Matrix4:Set(p1, p2, p3) end

---@param p1 Engine.Vector3
---@return Engine.Vector3
function Host.Engine.Matrix4:MultiplyPoint(p1) end

---@param p1 Engine.Vector3
---@return Engine.Vector3
function Host.Engine.Matrix4:MultiplyVector(p1) end

---@param p1 Engine.Vector3
---@param p2 Engine.Quaternion
---@param p3 Engine.Vector3
---@return Engine.Matrix4
function Host.Engine.Matrix4.TRS(p1, p2, p3) end

---@class Engine.Mesh: Engine.Asset
---@field vertices Host.List<Engine.Vector3>
---@field normals Host.List<Engine.Vector3>
---@field colors Host.List<Engine.Color>
---@field uv Host.List<Engine.Vector2>
---@field uv2 Host.List<Engine.Vector2>
---@field triangles Host.List<integer>
---@field vertexCount integer (read-only)
---@field subMeshCount integer (read-only)
---@field bounds Engine.Bounds
---@overload fun(): Engine.Mesh
Host.Engine.Mesh = {}

function Host.Engine.Mesh:Clear() end

function Host.Engine.Mesh:RecalculateBounds() end

function Host.Engine.Mesh:RecalculateNormals() end

---@param p1 Engine.PrimitiveType
---@return Engine.Mesh?
function Host.Engine.Mesh.Primitive(p1) end

---@class Engine.MeshCollider: Engine.Collider
---@field sharedMesh Engine.Mesh?
Host.Engine.MeshCollider = {}

---@class Engine.MeshFilter: Engine.Component
---@field sharedMesh Engine.Mesh?
---@field mesh Engine.Mesh?
Host.Engine.MeshFilter = {}

---@class Engine.MeshRenderer: Engine.Renderer
Host.Engine.MeshRenderer = {}

---@class Engine.Model: Engine.Asset
Host.Engine.Model = {}

---@class Engine.NavMesh
Host.Engine.NavMesh = {}

---@param p1 Engine.Vector3
---@param p2 number
---@return Engine.Vector3?
function Host.Engine.NavMesh.SamplePosition(p1, p2) end

---@class Engine.NavMeshSurface: Engine.Behaviour
---@field sharedMesh Engine.Mesh?
Host.Engine.NavMeshSurface = {}

---What the scene holds: objects and their components.
---@class Engine.Object: Host.SceneObject
---@field name string
---@field liveCount integer (read-only)
Host.Engine.Object = {}

---@return Host.Type
function Host.Engine.Object:GetType() end

---Whether the value is nil or a destroyed object.
---@param object Engine.Object?
---@return boolean
function Host.Engine.Object.IsNull(object) end

---Destroys an object with its children, or one component, at the end of this frame or after `delay` seconds of scaled time.
---@param object Engine.Object?
---@param delay? number
function Host.Engine.Object.Destroy(object, delay) end

---Destroys it inside the call.
---@param object Engine.Object?
function Host.Engine.Object.DestroyImmediate(object) end

---Lets a root object, or the one that a component is on, survive the loading of another scene.
---@param object Engine.Object?
function Host.Engine.Object.DontDestroyOnLoad(object) end

---A deep copy of a template's root or of a live object, named with "(Clone)" added, under `parent` or at the root of the active scene.
---@param original Engine.GameObject
---@param parent Engine.Transform?
---@return Engine.GameObject?
---@overload fun(original: Engine.GameObject, position: Engine.Vector3, rotation: Engine.Quaternion, parent: Engine.Transform?): Engine.GameObject?
function Host.Engine.Object.Instantiate(original, parent) end

---@param p1 Host.Type
---@return Engine.Component?
function Host.Engine.Object.FindObjectOfType(p1) end

---@param p1 Host.Type
---@return Host.List<Engine.Component>
function Host.Engine.Object.FindObjectsOfType(p1) end

---@class Engine.ParticleEmission
---@field duration number
---@field loop boolean
---@field rateOverTime number
---@field burst integer
---@field maxParticles integer
---@overload fun(): Engine.ParticleEmission
Host.Engine.ParticleEmission = {}

---@class Engine.ParticleLook
---@field renderMode Engine.ParticleLook.RenderMode
---@field size Engine.Vector2
---@field lengthScale number
---@field color Engine.Color
---@field sizeOverLifetime Engine.AnimationCurve
---@overload fun(): Engine.ParticleLook
Host.Engine.ParticleLook = {}

---@enum Engine.ParticleLook.RenderMode
Host.Engine.ParticleLook.RenderMode = {
  Billboard = 0,
  Stretch = 1,
  Ground = 2,
}

---@class Engine.ParticleMotion
---@field lifetime Engine.Vector2
---@field speed Engine.Vector2
---@field velocity Engine.Vector3
---@field acceleration Engine.Vector3
---@field drag number
---@field rotation Engine.Vector2
---@field spin Engine.Vector2
---@overload fun(): Engine.ParticleMotion
Host.Engine.ParticleMotion = {}

---@class Engine.ParticleShape
---@field shapeType Engine.ParticleShape.ShapeType
---@field position Engine.Vector3
---@field radius number
---@field angle number
---@field size Engine.Vector3
---@overload fun(): Engine.ParticleShape
Host.Engine.ParticleShape = {}

---@enum Engine.ParticleShape.ShapeType
Host.Engine.ParticleShape.ShapeType = {
  Cone = 0,
  Sphere = 1,
  Box = 2,
  Circle = 3,
}

---@class Engine.ParticleSystem: Engine.Renderer
---@field emission Engine.ParticleEmission
---@field shape Engine.ParticleShape
---@field motion Engine.ParticleMotion
---@field look Engine.ParticleLook
---@field playOnAwake boolean
---@field useUnscaledTime boolean
---@field simulationSpace Engine.ParticleSystem.SimulationSpace
---@field isPlaying boolean (read-only)
---@field isPaused boolean (read-only)
---@field isEmitting boolean (read-only)
---@field particleCount integer (read-only)
Host.Engine.ParticleSystem = {}

---@param p1? boolean
function Host.Engine.ParticleSystem:Play(p1) end

---@param p1? boolean
function Host.Engine.ParticleSystem:Pause(p1) end

---@param p1? boolean
function Host.Engine.ParticleSystem:Stop(p1) end

---@param p1? boolean
function Host.Engine.ParticleSystem:Clear(p1) end

---@param p1 number
---@param p2? boolean
---@param p3? boolean
function Host.Engine.ParticleSystem:Simulate(p1, p2, p3) end

---@param p1 integer
function Host.Engine.ParticleSystem:Emit(p1) end

---@enum Engine.ParticleSystem.SimulationSpace
Host.Engine.ParticleSystem.SimulationSpace = {
  Local = 0,
  World = 1,
}

---@class Engine.PassQueue
---@field passes Host.List<Engine.RenderPass> (read-only)
---@overload fun(): Engine.PassQueue
Host.Engine.PassQueue = {}

---@param p1 Engine.RenderPass?
function Host.Engine.PassQueue:EnqueuePass(p1) end

---@class Engine.Physics
---@field gravity Engine.Vector3
Host.Engine.Physics = {}

---@param p1 Engine.Ray
---@param p2? number
---@param p3? integer
---@return boolean
---@return Engine.RaycastHit
function Host.Engine.Physics.Raycast(p1, p2, p3) end

---@param p1 Engine.Ray
---@param p2? number
---@param p3? integer
---@return Host.List<Engine.RaycastHit>
function Host.Engine.Physics.RaycastAll(p1, p2, p3) end

---@param p1 Engine.Ray
---@param p2 number
---@param p3? number
---@param p4? integer
---@return boolean
---@return Engine.RaycastHit
function Host.Engine.Physics.SphereCast(p1, p2, p3, p4) end

---@param p1 Engine.Ray
---@param p2 number
---@param p3? number
---@param p4? integer
---@return Host.List<Engine.RaycastHit>
function Host.Engine.Physics.SphereCastAll(p1, p2, p3, p4) end

---@class Engine.PipelineAsset: Engine.Asset
---@field shadowDistance number
---@field shadowResolution integer
---@field depthTexture boolean
---@field postProcess Engine.Material?
---@field features Host.List<Engine.RendererFeature> (read-only)
---@overload fun(): Engine.PipelineAsset
Host.Engine.PipelineAsset = {}

---@param p1 Host.Type
---@return Engine.RendererFeature?
function Host.Engine.PipelineAsset:GetFeature(p1) end

---@param p1 Engine.RendererFeature?
function Host.Engine.PipelineAsset:AddFeature(p1) end

---@class Engine.Plane
---@field normal Engine.Vector3 (read-only)
---@field distance number (read-only)
---@overload fun(p1: Engine.Vector3, p2: number): Engine.Plane
---@overload fun(p1: Engine.Vector3, p2: Engine.Vector3): Engine.Plane
---@overload fun(): Engine.Plane
Host.Engine.Plane = {}

---@param p1 Engine.Ray
---@return number?
function Host.Engine.Plane:Raycast(p1) end

---@enum Engine.PlayState
Host.Engine.PlayState = {
  Stopped = 0,
  Playing = 1,
  Paused = 2,
}

---@class Engine.Playable
---@field director Engine.PlayableDirector?
---@field time number
---@overload fun(): Engine.Playable
Host.Engine.Playable = {}

---@class Engine.PlayableAsset
Host.Engine.PlayableAsset = {}

---@param p1 Engine.PlayableDirector?
---@param p2 Engine.GameObject?
---@return Engine.PlayableBehaviour?
function Host.Engine.PlayableAsset:CreatePlayable(p1, p2) end

---@class Engine.PlayableBehaviour
---@overload fun(): Engine.PlayableBehaviour
Host.Engine.PlayableBehaviour = {}

---@param p1 Engine.Playable
function Host.Engine.PlayableBehaviour:OnPlayableCreate(p1) end

---@param p1 Engine.Playable
---@param p2 Engine.FrameData
---@param p3 Engine.GameObject?
function Host.Engine.PlayableBehaviour:ProcessFrame(p1, p2, p3) end

---@param p1 Engine.Playable
---@param p2 Engine.FrameData
function Host.Engine.PlayableBehaviour:OnBehaviourPause(p1, p2) end

---@class Engine.PlayableDirector: Engine.Behaviour
---@field playableAsset Engine.TimelineAsset?
---@field playOnAwake boolean
---@field state Engine.PlayState (read-only)
---@field time number
---@field stopped Host.Event<fun(a1: Engine.PlayableDirector?)>
Host.Engine.PlayableDirector = {}

function Host.Engine.PlayableDirector:Play() end

function Host.Engine.PlayableDirector:Pause() end

function Host.Engine.PlayableDirector:Resume() end

function Host.Engine.PlayableDirector:Stop() end

---@param p1 string
---@param p2 Engine.GameObject?
function Host.Engine.PlayableDirector:SetBinding(p1, p2) end

---@param p1 string
---@return Engine.GameObject?
function Host.Engine.PlayableDirector:GetBinding(p1) end

---@class Engine.PointerEventData
---@field pointerId integer
---@field position Engine.Vector2
---@overload fun(): Engine.PointerEventData
Host.Engine.PointerEventData = {}

---Values kept on the device from run to run, in preferences.json of the writable data folder.
---@class Engine.Preferences
Host.Engine.Preferences = {}

---Whether the key holds a value.
---@param key string
---@return boolean
function Host.Engine.Preferences.HasKey(key) end

---The integer that the key holds, or `fallback` when it holds none or another kind of value.
---@param key string
---@param fallback? integer
---@return integer
function Host.Engine.Preferences.GetInt(key, fallback) end

---The number that `SetFloat` stored, or `fallback`.
---@param key string
---@param fallback? number
---@return number
function Host.Engine.Preferences.GetFloat(key, fallback) end

---The text that the key holds, or `fallback`.
---@param key string
---@param fallback? string
---@return string
function Host.Engine.Preferences.GetString(key, fallback) end

---Replaces whatever the key held.
---@param key string
---@param value integer
function Host.Engine.Preferences.SetInt(key, value) end

---Replaces whatever the key held; an error for an infinite number or NaN.
---@param key string
---@param value number
function Host.Engine.Preferences.SetFloat(key, value) end

---Replaces whatever the key held.
---@param key string
---@param value string
function Host.Engine.Preferences.SetString(key, value) end

---Forgets the key.
---@param key string
function Host.Engine.Preferences.DeleteKey(key) end

---Forgets every key.
function Host.Engine.Preferences.DeleteAll() end

---Writes the file now, if anything changed; the client does so at the end of every frame anyway.
function Host.Engine.Preferences.Save() end

---@enum Engine.PrimitiveType
Host.Engine.PrimitiveType = {
  Sphere = 0,
  Capsule = 1,
  Cylinder = 2,
  Cube = 3,
  Plane = 4,
  Quad = 5,
}

---A rotation. `Quaternion.Euler(x, y, z)` makes one from degrees.
---@class Engine.Quaternion
---@field x number
---@field y number
---@field z number
---@field w number
---@field eulerAngles Engine.Vector3 (read-only)
---@field identity Engine.Quaternion (read-only)
---@operator mul(Engine.Quaternion): Engine.Quaternion
---@operator mul(Engine.Vector3): Engine.Vector3
---@overload fun(p1: number, p2: number, p3: number, p4: number): Engine.Quaternion
---@overload fun(): Engine.Quaternion
Host.Engine.Quaternion = {}

---@param p1 Engine.Vector3
---@return Engine.Quaternion
---@overload fun(p1: number, p2: number, p3: number): Engine.Quaternion
function Host.Engine.Quaternion.Euler(p1) end

---@param p1 number
---@param p2 Engine.Vector3
---@return Engine.Quaternion
function Host.Engine.Quaternion.AngleAxis(p1, p2) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3?
---@return Engine.Quaternion
function Host.Engine.Quaternion.LookRotation(p1, p2) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@return Engine.Quaternion
function Host.Engine.Quaternion.FromToRotation(p1, p2) end

---@param p1 Engine.Quaternion
---@return Engine.Quaternion
function Host.Engine.Quaternion.Inverse(p1) end

---@param p1 Engine.Quaternion
---@param p2 Engine.Quaternion
---@return number
function Host.Engine.Quaternion.Angle(p1, p2) end

---@param p1 Engine.Quaternion
---@param p2 Engine.Quaternion
---@param p3 number
---@return Engine.Quaternion
function Host.Engine.Quaternion.Lerp(p1, p2, p3) end

---@param p1 Engine.Quaternion
---@param p2 Engine.Quaternion
---@param p3 number
---@return Engine.Quaternion
function Host.Engine.Quaternion.Slerp(p1, p2, p3) end

---@param p1 Engine.Quaternion
---@param p2 Engine.Quaternion
---@param p3 number
---@return Engine.Quaternion
function Host.Engine.Quaternion.RotateTowards(p1, p2, p3) end

---@class Engine.Random
---@field value number (read-only) A number from 0 to 1, both included.
Host.Engine.Random = {}

---Makes the sequence the same from run to run; until then it differs.
---@param seed integer
function Host.Engine.Random.Seed(seed) end

---A number between the two ends, both included.
---@param a number
---@param b number
---@return number
---@overload fun(from: integer, to: integer): integer
function Host.Engine.Random.Range(a, b) end

---@class Engine.RawImage: Engine.Graphic
---@field texture Engine.Texture?
Host.Engine.RawImage = {}

---@class Engine.Ray
---@field origin Engine.Vector3
---@field direction Engine.Vector3
---@overload fun(p1: Engine.Vector3, p2: Engine.Vector3): Engine.Ray
---@overload fun(): Engine.Ray
Host.Engine.Ray = {}

---@param p1 number
---@return Engine.Vector3
function Host.Engine.Ray:GetPoint(p1) end

---@class Engine.Ray2D
---@field origin Engine.Vector2
---@field direction Engine.Vector2
---@overload fun(p1: Engine.Vector2, p2: Engine.Vector2): Engine.Ray2D
---@overload fun(): Engine.Ray2D
Host.Engine.Ray2D = {}

---@param p1 number
---@return Engine.Vector2
function Host.Engine.Ray2D:GetPoint(p1) end

---@class Engine.RaycastHit
---@field collider Engine.Collider?
---@field point Engine.Vector3
---@field normal Engine.Vector3
---@field distance number
---@field transform Engine.Transform? (read-only)
---@overload fun(): Engine.RaycastHit
Host.Engine.RaycastHit = {}

---@class Engine.Rect
---@field x number
---@field y number
---@field width number
---@field height number
---@field xMax number (read-only)
---@field yMax number (read-only)
---@field size Engine.Vector2 (read-only)
---@field center Engine.Vector2 (read-only)
---@overload fun(p1: number, p2: number, p3: number, p4: number): Engine.Rect
---@overload fun(): Engine.Rect
Host.Engine.Rect = {}

---@param p1 Engine.Vector2
---@return boolean
function Host.Engine.Rect:Contains(p1) end

---@param p1 Engine.Rect
---@return boolean
function Host.Engine.Rect:Overlaps(p1) end

---@class Engine.RectTransform: Engine.Transform
---@field sizeDelta Engine.Vector2
---@field anchorMin Engine.Vector2
---@field anchorMax Engine.Vector2
---@field pivot Engine.Vector2
---@field anchoredPosition Engine.Vector2
---@field rect Engine.Rect (read-only)
Host.Engine.RectTransform = {}

function Host.Engine.RectTransform:RebuildLayout() end

---@class Engine.RenderContext
---@overload fun(): Engine.RenderContext
Host.Engine.RenderContext = {}

---@enum Engine.RenderMode
Host.Engine.RenderMode = {
  ScreenSpaceOverlay = 0,
  ScreenSpaceCamera = 1,
}

---@class Engine.RenderPass
---@field renderPassEvent integer
Host.Engine.RenderPass = {}

---@param p1 Engine.CommandBuffer
---@param p2 Engine.Vector2
function Host.Engine.RenderPass:Configure(p1, p2) end

---@param p1 Engine.RenderContext
---@param p2 Engine.RenderingData
function Host.Engine.RenderPass:Execute(p1, p2) end

---@class Engine.RenderSettings
---@field ambientMode Engine.AmbientMode
---@field ambientLight Engine.Color
---@field ambientSkyColor Engine.Color
---@field ambientEquatorColor Engine.Color
---@field ambientGroundColor Engine.Color
---@field sun Engine.Light? (read-only)
Host.Engine.RenderSettings = {}

---@class Engine.RenderTexture: Engine.Texture
---@field depth integer (read-only)
---@field format Engine.RenderTextureFormat (read-only)
---@field antiAliasing integer (read-only)
---@overload fun(p1: integer, p2: integer, p3?: integer, p4?: Engine.RenderTextureFormat): Engine.RenderTexture
---@overload fun(): Engine.RenderTexture
Host.Engine.RenderTexture = {}

function Host.Engine.RenderTexture:Release() end

---@enum Engine.RenderTextureFormat
Host.Engine.RenderTextureFormat = {
  RGBA32 = 0,
  R8 = 1,
  Depth = 2,
}

---@class Engine.Renderer: Engine.Behaviour
---@field sharedMaterials Host.List<Engine.Material>
---@field sortingOrder integer
---@field renderingLayerMask integer
---@field castShadows boolean
---@field receiveShadows boolean
---@field sharedMaterial Engine.Material?
---@field material Engine.Material?
---@field materials Host.List<Engine.Material>
---@field bounds Engine.Bounds (read-only)
Host.Engine.Renderer = {}

---@return Engine.MaterialPropertyBlock
function Host.Engine.Renderer:GetPropertyBlock() end

---@param p1 Engine.MaterialPropertyBlock?
function Host.Engine.Renderer:SetPropertyBlock(p1) end

---@class Engine.RendererFeature: Engine.Asset
---@field enabled boolean
Host.Engine.RendererFeature = {}

function Host.Engine.RendererFeature:Create() end

---@param p1 Engine.PassQueue
---@param p2 Engine.RenderingData
function Host.Engine.RendererFeature:AddRenderPasses(p1, p2) end

---@class Engine.RenderingData
---@field camera Engine.Camera?
---@field renderType Engine.CameraRenderType
---@field postProcessEnabled boolean
---@overload fun(): Engine.RenderingData
Host.Engine.RenderingData = {}

---@class Engine.RibbonRenderer: Engine.Renderer
---@field startWidth number
---@field endWidth number
---@field startColor Engine.Color
---@field endColor Engine.Color
---@field alignment Engine.LineAlignment
---@field textureMode Engine.LineTextureMode
Host.Engine.RibbonRenderer = {}

---@class Engine.Rigidbody: Engine.Behaviour
---@field mass number
---@field drag number
---@field useGravity boolean
---@field isKinematic boolean
---@field constraints Engine.RigidbodyConstraints
---@field velocity Engine.Vector3
---@field angularVelocity Engine.Vector3
Host.Engine.Rigidbody = {}

---@param p1 Engine.Vector3
---@param p2? Engine.ForceMode
function Host.Engine.Rigidbody:AddForce(p1, p2) end

---@enum Engine.RigidbodyConstraints
Host.Engine.RigidbodyConstraints = {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
}

---@class Engine.Scene
---@field name string (read-only)
---@field isLoaded boolean (read-only)
Host.Engine.Scene = {}

---@return Host.List<Engine.GameObject>
function Host.Engine.Scene:GetRootGameObjects() end

---@class Engine.SceneAsset: Engine.Asset
Host.Engine.SceneAsset = {}

---@class Engine.Scenes
---@field active Engine.Scene (read-only)
Host.Engine.Scenes = {}

---@param p1 string
---@return Engine.Scene?
function Host.Engine.Scenes.Find(p1) end

---@class Engine.Screen
---@field width integer (read-only)
---@field height integer (read-only)
---@field vSyncCount integer
Host.Engine.Screen = {}

---@class Engine.Settings
Host.Engine.Settings = {}

---@param p1 string
---@param p2 Host.Type?
---@return Engine.Asset?
function Host.Engine.Settings.Load(p1, p2) end

---@class Engine.Shader: Engine.Asset
---@field maximumLOD integer
Host.Engine.Shader = {}

---@param p1 string
---@return Engine.Shader?
function Host.Engine.Shader.Find(p1) end

---@param p1 string
---@return any
function Host.Engine.Shader.PropertyToID(p1) end

---@param p1 any
---@param p2 number
function Host.Engine.Shader.SetGlobalFloat(p1, p2) end

---@param p1 any
---@param p2 Engine.Vector4
function Host.Engine.Shader.SetGlobalVector(p1, p2) end

---@param p1 any
---@param p2 Engine.Color
function Host.Engine.Shader.SetGlobalColor(p1, p2) end

---@param p1 any
---@param p2 Engine.Matrix4
function Host.Engine.Shader.SetGlobalMatrix(p1, p2) end

---@param p1 any
---@param p2 Engine.Texture?
function Host.Engine.Shader.SetGlobalTexture(p1, p2) end

---@param p1 any
---@param p2 Host.List<number>|number[]
function Host.Engine.Shader.SetGlobalFloatArray(p1, p2) end

---@param p1 any
---@return number
function Host.Engine.Shader.GetGlobalFloat(p1) end

---@param p1 any
---@return Engine.Vector4
function Host.Engine.Shader.GetGlobalVector(p1) end

---@param p1 any
---@return Engine.Color
function Host.Engine.Shader.GetGlobalColor(p1) end

---@param p1 any
---@return Engine.Matrix4
function Host.Engine.Shader.GetGlobalMatrix(p1) end

---@param p1 any
---@return Host.List<number>
function Host.Engine.Shader.GetGlobalFloatArray(p1) end

---@param p1 any
function Host.Engine.Shader.EnableKeyword(p1) end

---@param p1 any
function Host.Engine.Shader.DisableKeyword(p1) end

---@param p1 any
---@return boolean
function Host.Engine.Shader.IsKeywordEnabled(p1) end

---@class Engine.ShaderVariantCollection: Engine.Asset
---@overload fun(): Engine.ShaderVariantCollection
Host.Engine.ShaderVariantCollection = {}

function Host.Engine.ShaderVariantCollection:WarmUp() end

---@class Engine.SignalAsset: Engine.PlayableAsset
---@overload fun(): Engine.SignalAsset
Host.Engine.SignalAsset = {}

---@class Engine.SignalTrack: Engine.TrackAsset
---@overload fun(): Engine.SignalTrack
Host.Engine.SignalTrack = {}

---@class Engine.SkeletonAnimation: Engine.SkeletonHolder
Host.Engine.SkeletonAnimation = {}

---@class Engine.SkeletonData: Engine.Asset
---@field skins Host.List<string> (read-only)
---@field defaultSkin string (read-only)
---@overload fun(): Engine.SkeletonData
Host.Engine.SkeletonData = {}

---@class Engine.SkeletonGraphic: Engine.SkeletonHolder
Host.Engine.SkeletonGraphic = {}

---@class Engine.SkeletonHolder: Engine.Behaviour
---@field skeletonDataAsset Engine.SkeletonData? (read-only)
---@field initialSkinName string (read-only)
Host.Engine.SkeletonHolder = {}

---@class Engine.SkinnedMeshRenderer: Engine.Renderer
---@field sharedMesh Engine.Mesh?
---@field bones Host.List<Engine.Transform>
Host.Engine.SkinnedMeshRenderer = {}

---@enum Engine.Space
Host.Engine.Space = {
  World = 0,
  Self = 1,
}

---@class Engine.SphereCollider: Engine.Collider
---@field radius number
Host.Engine.SphereCollider = {}

---@class Engine.Sprite: Engine.Asset
---@field texture Engine.Texture2D? (read-only)
---@field rect Engine.Rect (read-only)
---@field pivot Engine.Vector2 (read-only)
---@field pixelsPerUnit number (read-only)
---@field border Engine.Vector4 (read-only)
---@overload fun(): Engine.Sprite
Host.Engine.Sprite = {}

---@param p1 Engine.Texture2D?
---@param p2 Engine.Rect
---@param p3 Engine.Vector2
---@param p4? number
---@return Engine.Sprite?
function Host.Engine.Sprite.Create(p1, p2, p3, p4) end

---@class Engine.SpriteAtlas: Engine.Asset
---@field spriteCount integer (read-only)
---@overload fun(): Engine.SpriteAtlas
Host.Engine.SpriteAtlas = {}

---@param p1 string
---@return Engine.Sprite?
function Host.Engine.SpriteAtlas:GetSprite(p1) end

---@class Engine.SpriteAtlas.Entry
---@overload fun(): Engine.SpriteAtlas.Entry
Host.Engine.SpriteAtlas.Entry = {}

---@class Engine.SpriteMask: Engine.Renderer
---@field sprite Engine.Sprite?
---@field alphaCutoff number
Host.Engine.SpriteMask = {}

---@enum Engine.SpriteMaskInteraction
Host.Engine.SpriteMaskInteraction = {
  None = 0,
  VisibleInsideMask = 1,
  VisibleOutsideMask = 2,
}

---@class Engine.SpriteRenderer: Engine.Renderer
---@field sprite Engine.Sprite?
---@field color Engine.Color
---@field flipX boolean
---@field flipY boolean
---@field maskInteraction Engine.SpriteMaskInteraction
Host.Engine.SpriteRenderer = {}

---@class Engine.StateMachineBehaviour
---@overload fun(): Engine.StateMachineBehaviour
Host.Engine.StateMachineBehaviour = {}

---@class Engine.Template: Engine.Asset
---@field root Engine.GameObject (read-only)
Host.Engine.Template = {}

---@class Engine.Text: Engine.Graphic
---@field text string
---@field fontSize number
---@field bold boolean
---@field alignment Engine.TextAnchor
---@field wrap boolean
---@field outline number
---@field outlineColor Engine.Color
---@field preferredSize Engine.Vector2 (read-only)
Host.Engine.Text = {}

---@enum Engine.TextAnchor
Host.Engine.TextAnchor = {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
}

---@class Engine.TextAsset: Engine.Asset
---@field bytes string (read-only)
---@field text string (read-only)
Host.Engine.TextAsset = {}

---@class Engine.TextEditor
---@field text string
---@overload fun(): Engine.TextEditor
Host.Engine.TextEditor = {}

function Host.Engine.TextEditor:Copy() end

---Text in the world, in its object's xy plane, read looking along +z. Lines end only at line feeds.
---@class Engine.TextMesh: Engine.Renderer
---@field text string
---@field characterSize number How tall the font's size is in the object's own units, before its scale: letters of `fontSize` pixels span `characterSize` units. 1 by default.
---@field fontSize number The pixels that the letters are drawn with, which is also what `outline` counts in; it changes their sharpness, not their size in the world.
---@field bold boolean
---@field anchor Engine.TextAnchor The point of the text that lies on the object.
---@field color Engine.Color
---@field outline number
---@field outlineColor Engine.Color
Host.Engine.TextMesh = {}

---@class Engine.Texture: Engine.Asset
---@field filterMode Engine.FilterMode
---@field wrapMode Engine.TextureWrapMode
---@field width integer (read-only)
---@field height integer (read-only)
Host.Engine.Texture = {}

---@class Engine.Texture2D: Engine.Texture
---@field format Engine.TextureFormat (read-only)
---@field isReadable boolean (read-only)
---@overload fun(p1: integer, p2: integer, p3?: Engine.TextureFormat, p4?: boolean): Engine.Texture2D
---@overload fun(): Engine.Texture2D
Host.Engine.Texture2D = {}

---@param p1 integer
---@param p2 integer
---@return Engine.Color
function Host.Engine.Texture2D:GetPixel(p1, p2) end

---@param p1 integer
---@param p2 integer
---@param p3 Engine.Color
function Host.Engine.Texture2D:SetPixel(p1, p2, p3) end

---@param p1? boolean
function Host.Engine.Texture2D:Apply(p1) end

---@param p1 Engine.RenderTexture
---@param p2 Engine.Rect
function Host.Engine.Texture2D:ReadPixels(p1, p2) end

---@param p1 string
function Host.Engine.Texture2D:LoadImage(p1) end

---@return string
function Host.Engine.Texture2D:EncodeToPNG() end

---@return string
function Host.Engine.Texture2D:EncodeToJPG() end

---@enum Engine.TextureFormat
Host.Engine.TextureFormat = {
  RGBA32 = 0,
  RGB24 = 1,
  Alpha8 = 2,
}

---@enum Engine.TextureWrapMode
Host.Engine.TextureWrapMode = {
  Repeat = 0,
  Clamp = 1,
}

---The clocks, in seconds.
---@class Engine.Time
---@field time number (read-only) Scaled time at the start of this frame.
---@field unscaledTime number (read-only) The same, which `timeScale` does not slow.
---@field timeSinceLevelLoad number (read-only) Scaled time since the last scene load that replaced the others.
---@field realtimeSinceStartup number (read-only) Real time since start-up, read live: it moves within a frame.
---@field deltaTime number (read-only) The scaled length of this frame, a third of a second at most (in a fixed step, the step's): move by `speed * deltaTime`.
---@field unscaledDeltaTime number (read-only) The same, which `timeScale` does not slow.
---@field fixedTime number (read-only) Scaled time of the last fixed step.
---@field fixedDeltaTime number The length of a fixed step, in which physics moves.
---@field frameCount integer (read-only) 1 in the first frame.
---@field timeScale number How fast scaled time runs: 0 stops it, 1 is real time; held between 0 and 100.
Host.Engine.Time = {}

---@class Engine.TimelineAsset: Engine.Asset
---@field duration number (read-only)
---@overload fun(): Engine.TimelineAsset
Host.Engine.TimelineAsset = {}

---@class Engine.TimelineClip
---@overload fun(): Engine.TimelineClip
Host.Engine.TimelineClip = {}

---@class Engine.Timers
Host.Engine.Timers = {}

---@param p1 number
---@param p2 function?
---@param p3? Engine.Clock
---@return any
function Host.Engine.Timers.After(p1, p2, p3) end

---@param p1 number
---@param p2 function?
---@param p3? Engine.Clock
---@return any
function Host.Engine.Timers.Every(p1, p2, p3) end

---@param p1 any
function Host.Engine.Timers.Cancel(p1) end

function Host.Engine.Timers.CancelAll() end

---@param p1 any
---@return boolean
function Host.Engine.Timers.IsPending(p1) end

---@class Engine.Touch
---@field fingerId integer (read-only)
---@field position Engine.Vector2 (read-only)
---@field deltaPosition Engine.Vector2 (read-only)
---@field phase Engine.TouchPhase (read-only)
---@overload fun(): Engine.Touch
Host.Engine.Touch = {}

---@enum Engine.TouchPhase
Host.Engine.TouchPhase = {
  Began = 0,
  Moved = 1,
  Stationary = 2,
  Ended = 3,
  Canceled = 4,
}

---@class Engine.TrackAsset
---@field name string (read-only)
---@overload fun(): Engine.TrackAsset
Host.Engine.TrackAsset = {}

---@class Engine.TrailRenderer: Engine.RibbonRenderer
---@field time number
---@field minVertexDistance number
---@field emitting boolean
---@field positionCount integer (read-only)
Host.Engine.TrailRenderer = {}

function Host.Engine.TrailRenderer:Clear() end

---Where an object is: its pose relative to its parent and in the world, and its children.
---@class Engine.Transform: Engine.Component
---@field position Engine.Vector3 In the world.
---@field rotation Engine.Quaternion
---@field eulerAngles Engine.Vector3
---@field localPosition Engine.Vector3 Relative to the parent, in its units.
---@field localRotation Engine.Quaternion
---@field localEulerAngles Engine.Vector3 Relative to the parent, in degrees about z, then x, then y.
---@field localScale Engine.Vector3
---@field lossyScale Engine.Vector3 (read-only)
---@field right Engine.Vector3 (read-only)
---@field up Engine.Vector3
---@field forward Engine.Vector3 The object's +z in the world, of length 1; setting it turns the object.
---@field localToWorldMatrix Engine.Matrix4 (read-only)
---@field worldToLocalMatrix Engine.Matrix4 (read-only)
---@field hasChanged boolean
---@field parent Engine.Transform?
---@field root Engine.Transform (read-only)
---@field childCount integer (read-only)
Host.Engine.Transform = {}

---Becomes the last child of `parent`, or a root of the active scene when it is nil; with `keepWorld` it stays where it is in the world.
---@param parent Engine.Transform?
---@param keepWorld? boolean
function Host.Engine.Transform:SetParent(parent, keepWorld) end

function Host.Engine.Transform:DetachChildren() end

---@param p1 Engine.Transform
---@return boolean
function Host.Engine.Transform:IsChildOf(p1) end

---The child at an index from 0; an error when there is none.
---@param index integer
---@return Engine.Transform
function Host.Engine.Transform:GetChild(index) end

---A child by name, or a descendant by "a/b", active or not; ".." is the parent. Nil when there is none.
---@param path string
---@return Engine.Transform?
function Host.Engine.Transform:Find(path) end

---@return integer
function Host.Engine.Transform:GetSiblingIndex() end

---@param p1 integer
function Host.Engine.Transform:SetSiblingIndex(p1) end

function Host.Engine.Transform:SetAsFirstSibling() end

function Host.Engine.Transform:SetAsLastSibling() end

---@param p1 Engine.Vector3
---@overload fun(self: Engine.Transform, p1: Engine.Transform)
function Host.Engine.Transform:LookAt(p1) end

---@param p1 Engine.Vector3
---@param p2? Engine.Space
function Host.Engine.Transform:Translate(p1, p2) end

---@param p1 Engine.Vector3
---@param p2? Engine.Space
function Host.Engine.Transform:Rotate(p1, p2) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@param p3 number
function Host.Engine.Transform:RotateAround(p1, p2, p3) end

---@param p1 Engine.Vector3
---@return Engine.Vector3
function Host.Engine.Transform:TransformPoint(p1) end

---@param p1 Engine.Vector3
---@return Engine.Vector3
function Host.Engine.Transform:InverseTransformPoint(p1) end

---@param p1 Engine.Vector3
---@return Engine.Vector3
function Host.Engine.Transform:TransformDirection(p1) end

---@param p1 Engine.Vector3
---@return Engine.Vector3
function Host.Engine.Transform:InverseTransformDirection(p1) end

---@class Engine.Tween
Host.Engine.Tween = {}

---@param p1 Engine.Ease
---@return Engine.Tween
function Host.Engine.Tween:SetEase(p1) end

---@param p1 number
---@return Engine.Tween
function Host.Engine.Tween:SetDelay(p1) end

---@param p1 boolean
---@return Engine.Tween
function Host.Engine.Tween:SetUnscaled(p1) end

---@param p1 function?
---@return Engine.Tween
function Host.Engine.Tween:OnComplete(p1) end

function Host.Engine.Tween:Pause() end

function Host.Engine.Tween:Play() end

function Host.Engine.Tween:Complete() end

---@param p1? boolean
function Host.Engine.Tween:Kill(p1) end

---@return boolean
function Host.Engine.Tween:IsActive() end

---@return boolean
function Host.Engine.Tween:IsPlaying() end

---A point, a direction or a size in the plane; a record, so change a copy and assign it back.
---@class Engine.Vector2
---@field x number
---@field y number
---@field magnitude number (read-only) Its length.
---@field sqrMagnitude number (read-only)
---@field normalized Engine.Vector2 (read-only) The same direction with length 1.
---@field zero Engine.Vector2 (read-only)
---@field one Engine.Vector2 (read-only)
---@field right Engine.Vector2 (read-only)
---@field up Engine.Vector2 (read-only)
---@operator add(Engine.Vector2): Engine.Vector2
---@operator sub(Engine.Vector2): Engine.Vector2
---@operator mul(number): Engine.Vector2
---@operator div(number): Engine.Vector2
---@operator unm: Engine.Vector2
---@overload fun(x?: number, y?: number): Engine.Vector2
Host.Engine.Vector2 = {}

---The value a fraction `t` of the way from `a` to `b`, with `t` held between 0 and 1.
---@param a Engine.Vector2
---@param b Engine.Vector2
---@param t number
---@return Engine.Vector2
function Host.Engine.Vector2.Lerp(a, b, t) end

---The same, with `t` not held.
---@param a Engine.Vector2
---@param b Engine.Vector2
---@param t number
---@return Engine.Vector2
function Host.Engine.Vector2.LerpUnclamped(a, b, t) end

---@param p1 Engine.Vector2
---@param p2 Engine.Vector2
---@return number
function Host.Engine.Vector2.Dot(p1, p2) end

---How far apart two points are.
---@param a Engine.Vector2
---@param b Engine.Vector2
---@return number
function Host.Engine.Vector2.Distance(a, b) end

---@param p1 Engine.Vector2
---@param p2 Engine.Vector2
---@return number
function Host.Engine.Vector2.Angle(p1, p2) end

---@param p1 Engine.Vector2
---@param p2 Engine.Vector2
---@param p3 number
---@return Engine.Vector2
function Host.Engine.Vector2.MoveTowards(p1, p2, p3) end

---@param p1 Engine.Vector2
---@param p2 Engine.Vector2
---@return Engine.Vector2
function Host.Engine.Vector2.Scale(p1, p2) end

---A point, a direction or a scale in space; a record, so change a copy and assign it back.
---@class Engine.Vector3
---@field x number
---@field y number
---@field magnitude number (read-only) Its length.
---@field sqrMagnitude number (read-only)
---@field normalized Engine.Vector3 (read-only) The same direction with length 1.
---@field z number
---@field zero Engine.Vector3 (read-only)
---@field one Engine.Vector3 (read-only)
---@field right Engine.Vector3 (read-only)
---@field up Engine.Vector3 (read-only)
---@field forward Engine.Vector3 (read-only)
---@field left Engine.Vector3 (read-only)
---@field down Engine.Vector3 (read-only)
---@field back Engine.Vector3 (read-only)
---@operator add(Engine.Vector3): Engine.Vector3
---@operator sub(Engine.Vector3): Engine.Vector3
---@operator mul(number): Engine.Vector3
---@operator div(number): Engine.Vector3
---@operator unm: Engine.Vector3
---@overload fun(x?: number, y?: number, z?: number): Engine.Vector3
Host.Engine.Vector3 = {}

---The value a fraction `t` of the way from `a` to `b`, with `t` held between 0 and 1.
---@param a Engine.Vector3
---@param b Engine.Vector3
---@param t number
---@return Engine.Vector3
function Host.Engine.Vector3.Lerp(a, b, t) end

---The same, with `t` not held.
---@param a Engine.Vector3
---@param b Engine.Vector3
---@param t number
---@return Engine.Vector3
function Host.Engine.Vector3.LerpUnclamped(a, b, t) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@return number
function Host.Engine.Vector3.Dot(p1, p2) end

---How far apart two points are.
---@param a Engine.Vector3
---@param b Engine.Vector3
---@return number
function Host.Engine.Vector3.Distance(a, b) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@return number
function Host.Engine.Vector3.Angle(p1, p2) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@param p3 number
---@return Engine.Vector3
function Host.Engine.Vector3.MoveTowards(p1, p2, p3) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@return Engine.Vector3
function Host.Engine.Vector3.Scale(p1, p2) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@return Engine.Vector3
function Host.Engine.Vector3.Cross(p1, p2) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@param p3 number
---@param p4 number
---@return Engine.Vector3
function Host.Engine.Vector3.RotateTowards(p1, p2, p3, p4) end

---@class Engine.Vector4
---@field x number
---@field y number
---@field magnitude number (read-only) Its length.
---@field sqrMagnitude number (read-only)
---@field normalized Engine.Vector4 (read-only) The same direction with length 1.
---@field z number
---@field w number
---@field zero Engine.Vector4 (read-only)
---@operator add(Engine.Vector4): Engine.Vector4
---@operator sub(Engine.Vector4): Engine.Vector4
---@operator mul(number): Engine.Vector4
---@operator div(number): Engine.Vector4
---@operator unm: Engine.Vector4
---@overload fun(x?: number, y?: number, z?: number, w?: number): Engine.Vector4
Host.Engine.Vector4 = {}

---The value a fraction `t` of the way from `a` to `b`, with `t` held between 0 and 1.
---@param a Engine.Vector4
---@param b Engine.Vector4
---@param t number
---@return Engine.Vector4
function Host.Engine.Vector4.Lerp(a, b, t) end

---The same, with `t` not held.
---@param a Engine.Vector4
---@param b Engine.Vector4
---@param t number
---@return Engine.Vector4
function Host.Engine.Vector4.LerpUnclamped(a, b, t) end

---@param p1 Engine.Vector4
---@param p2 Engine.Vector4
---@return number
function Host.Engine.Vector4.Dot(p1, p2) end

---How far apart two points are.
---@param a Engine.Vector4
---@param b Engine.Vector4
---@return number
function Host.Engine.Vector4.Distance(a, b) end

---@param p1 Engine.Vector4
---@param p2 Engine.Vector4
---@return number
function Host.Engine.Vector4.Angle(p1, p2) end

---@param p1 Engine.Vector4
---@param p2 Engine.Vector4
---@param p3 number
---@return Engine.Vector4
function Host.Engine.Vector4.MoveTowards(p1, p2, p3) end

---@class Engine.VideoPlayer: Engine.Behaviour
---@field url string
---@field targetTexture Engine.RenderTexture?
---@field prepareCompleted Host.Event<fun(a1: Engine.VideoPlayer)>
---@field endReached Host.Event<fun(a1: Engine.VideoPlayer)>
---@field isPlaying boolean (read-only)
Host.Engine.VideoPlayer = {}

function Host.Engine.VideoPlayer:Play() end

function Host.Engine.VideoPlayer:Stop() end

---@class Engine.VirtualCamera: Engine.CameraRig
---@field followOffset Engine.Vector3
Host.Engine.VirtualCamera = {}
