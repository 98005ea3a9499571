---@meta
-- Written by marchland-reference from the class descriptions: run `make reference`.

---@class AnimationArchery: AnimationBase
Host.AnimationArchery = {}

---@param p1 Engine.GameObject?
function Host.AnimationArchery:SetTarget(p1) end

---@class AnimationBase: Engine.Behaviour
---@field m_state Host.List<SpriteStateArray>|nil
---@field m_shadow_state Host.List<SpriteStateArray>|nil
---@field m_sprite_render Engine.SpriteRenderer?
---@field m_atk_additional_num integer
---@field m_enable_particle_path Host.List<string>
---@field m_attach_particle_path string
---@field m_attach_particle_path_big string
---@field m_attach_particle_path_small string
---@field m_attach_particle_trigger_frame integer
---@field m_attach_particle_trigger_state integer
---@field m_fire_offset Host.List<Engine.Vector3>
---@field m_fade_out_mat Engine.Material?
---@field m_normal_mat Engine.Material?
---@field m_playing_random_offset number
---@field m_fState Troops.ENMU_SQUARE_STAT
---@field FormationState Troops.ENMU_SQUARE_STAT
---@field CurDirection integer
---@field CurFrame integer
---@field CurFullDirection integer
---@field CurState AnimationBase.ENMU_SPRITE_STATE
---@field ElapseFrame integer (read-only)
---@field IsAttacking boolean (read-only)
---@field curMapViewLevel integer
---@field ATTACK_STATE integer
Host.AnimationBase = {}

function Host.AnimationBase:FadeIn() end

---@return boolean
function Host.AnimationBase:Fadeout() end

---@param p1 AnimationBase.ENMU_SPRITE_STATE
---@return integer
function Host.AnimationBase:GetFrameCount(p1) end

---@param p1 AnimationBase.ENMU_SPRITE_STATE
---@return number
function Host.AnimationBase:GetUpdateRate(p1) end

function Host.AnimationBase:OnDespawn() end

function Host.AnimationBase:OnDisable() end

function Host.AnimationBase:OnSpawn() end

function Host.AnimationBase:ReleaseParticle() end

---@param p1 integer
function Host.AnimationBase:SetCurLodForParticle(p1) end

---@param p1 number
---@param p2? boolean
function Host.AnimationBase:SetDirection(p1, p2) end

---@param p1 string
---@param p2 integer
---@param p3 integer
function Host.AnimationBase:SetParticleParams(p1, p2, p3) end

---@param p1 AnimationBase.ENMU_SPRITE_STATE
---@param p2? boolean
---@overload fun(self: AnimationBase, p1: AnimationBase.ENMU_SPRITE_STATE, p2: integer, p3: boolean)
function Host.AnimationBase:SetState(p1, p2) end

---@param p1 AnimationBase.ENMU_SPRITE_STATE
---@param p2 number
function Host.AnimationBase:SetUpdateRate(p1, p2) end

function Host.AnimationBase:UpdateAnimation() end

---@enum AnimationBase.ENMU_SPRITE_STATE
Host.AnimationBase.ENMU_SPRITE_STATE = {
  IDLE = 0,
  MOVE = 1,
  FIGHT = 2,
  RUN = 3,
  WORK = 4,
  CARRY = 5,
  BUILD = 6,
  FIREFIGHTING = 7,
  HIDE = 8,
  NUM = 9,
}

---@enum AnimationBase.ENUM_FADE_STATE
Host.AnimationBase.ENUM_FADE_STATE = {
  NONE = 0,
  FADE_IN = 1,
  FADE_OUT = 2,
  NORMAL = 3,
}

---@class AnimationBase3D: Engine.Behaviour
---@field m_animator Engine.Animator?
---@field m_modelEffect RPGModelComponent?
---@field m_attach_particle_path string
---@field m_mp_full_particle string
---@field m_die_particle string
---@field m_atkType AnimationBase3D.AttackType
---@field m_dieType AnimationBase3D.DeadType
Host.AnimationBase3D = {}

function Host.AnimationBase3D:FadeIn() end

function Host.AnimationBase3D:Fadeout() end

function Host.AnimationBase3D:OnDespawn() end

function Host.AnimationBase3D:OnSpawn() end

function Host.AnimationBase3D:PlayDeadParticle() end

function Host.AnimationBase3D:PlayMpFull() end

---@param p1 Engine.Vector3
---@param p2 string
---@param p3? number
function Host.AnimationBase3D:PlayShotEffect(p1, p2, p3) end

---@param p1 Engine.Vector3
---@param p2 string
---@param p3? number
function Host.AnimationBase3D:PlaySkill(p1, p2, p3) end

---@param p1 number
function Host.AnimationBase3D:SetDirection(p1) end

---@param p1 Troops.ENMU_SQUARE_STAT
function Host.AnimationBase3D:SetState(p1) end

---@param p1 Engine.GameObject?
function Host.AnimationBase3D:SetTarget(p1) end

---@param p1 Troops.ENMU_SQUARE_STAT
function Host.AnimationBase3D:UpdateAnimation(p1) end

---@enum AnimationBase3D.AttackType
Host.AnimationBase3D.AttackType = {
  StandAtk = 0,
  SquatAtk = 1,
  ProstrateAtk = 2,
}

---@enum AnimationBase3D.DeadType
Host.AnimationBase3D.DeadType = {
  FallGround = 0,
  BlowUp = 1,
}

---@class AnimationHero: AnimationBase
Host.AnimationHero = {}

---@class AnimationHero.SkillAniParamItem
---@overload fun(): AnimationHero.SkillAniParamItem
Host.AnimationHero.SkillAniParamItem = {}

---@class AnimationRobot: AnimationBase
Host.AnimationRobot = {}

---@class AppConfig: Engine.Asset
---@field development boolean
---@field loggable boolean
---@field assetLoggable boolean
---@field logType Engine.LogType
---@field isApk boolean
---@field encrypt string
---@field luaEncrypt boolean
---@field isClearAllBundles boolean
---@field isFirstSvn boolean
---@field instance AppConfig (read-only)
---@overload fun(): AppConfig
Host.AppConfig = {}

function Host.AppConfig:PrintAppConfig() end

---@return AppConfig
function Host.AppConfig.Get() end

---@class AppStartup: Engine.Behaviour
Host.AppStartup = {}

---@class AppVersion: Engine.Asset
---@overload fun(): AppVersion
Host.AppVersion = {}

---@class AreaGrids: Engine.Behaviour
---@field MF Engine.MeshFilter?
---@field MR Engine.MeshRenderer?
Host.AreaGrids = {}

---@param p1 Engine.Mesh?
---@param p2 Host.List<Engine.Vector3>|Engine.Vector3[]|nil
---@param p3 number
function Host.AreaGrids:SetGridMeshes(p1, p2, p3) end

---@class AxisRotator: Engine.Behaviour
---@field Axis Engine.Vector3
---@field smooth number
Host.AxisRotator = {}

---@class BackgroundAdapter: Engine.Behaviour
Host.BackgroundAdapter = {}

---@class Barbarian: Engine.Behaviour
Host.Barbarian = {}

---@class BarbarianConfig: Engine.Behaviour
Host.BarbarianConfig = {}

---@class BarbarianConfig.UnitDummyConfig
---@overload fun(): BarbarianConfig.UnitDummyConfig
Host.BarbarianConfig.UnitDummyConfig = {}

---@class BarbarianConfigHelper: Engine.Behaviour
Host.BarbarianConfigHelper = {}

---@class BattleTest: Engine.Behaviour
Host.BattleTest = {}

---@enum BezierControlPointMode
Host.BezierControlPointMode = {
  Free = 0,
  Aligned = 1,
  Mirrored = 2,
}

---@class CameraAdjust: Engine.Behaviour
Host.CameraAdjust = {}

---@class CameraOcclusion: Engine.Behaviour
Host.CameraOcclusion = {}

---@class Cell: SlotFollower
Host.Cell = {}

---@enum Cell.DieType
Host.Cell.DieType = {
  Normal = 0,
  Fall = 1,
}

---@class CellBase: LevelDetailBase
Host.CellBase = {}

---@enum CellBase.CHASE_MODE
Host.CellBase.CHASE_MODE = {
  ROTATE_SPRITE = 0,
  ORIGIN_SPRITE = 1,
  ORIGIN_MODEL = 2,
}

---@enum CellBase.MOVE_STATE
Host.CellBase.MOVE_STATE = {
  STATIC = 0,
  CHASE = 1,
  UNBOUND = 2,
  NUMBER = 4,
}

---@class CellClone: Engine.Behaviour
Host.CellClone = {}

---@class CellDatas
Host.CellDatas = {}

function Host.CellDatas:InitSquareData() end

---@param p1 integer
---@return string
function Host.CellDatas:ReadUnitPrefabPathByType(p1) end

---@param p1 integer
---@param p2 Troops.ENMU_MATRIX_TYPE
---@return integer
function Host.CellDatas:ReadUnitDisplayNumberInRow(p1, p2) end

---@param p1 integer
---@param p2 Troops.ENMU_MATRIX_TYPE
---@return number
function Host.CellDatas:ReadUnitRowWidthByCategory(p1, p2) end

---@param p1 integer
---@param p2 Troops.ENMU_MATRIX_TYPE
---@return number
function Host.CellDatas:ReadUnitRowForwardSpacingByCategory(p1, p2) end

---@param p1 integer
---@param p2 Troops.ENMU_MATRIX_TYPE
---@return number
function Host.CellDatas:ReadUnitRowBackwardSpacingByCategory(p1, p2) end

---@param p1 integer
---@param p2 integer
---@param p3 Troops.ENMU_MATRIX_TYPE
---@return integer
function Host.CellDatas:ReadUnitDisplayNumberByUnitSum(p1, p2, p3) end

---@param p1 integer
---@param p2 Troops.ENMU_MATRIX_TYPE
---@return HeroOffsetItem
function Host.CellDatas:ReadHeroOffset(p1, p2) end

---@param p1 integer
---@param p2 integer
---@return integer
function Host.CellDatas:ReadUnitLodMultiplier(p1, p2) end

---@param p1 integer
---@param p2 integer
---@return integer
function Host.CellDatas:ReadUnitLodAddend(p1, p2) end

---@return CellDatas
function Host.CellDatas.GetInstance() end

function Host.CellDatas.InitSquareData_S() end

---@param p1 string
function Host.CellDatas.InitUnitPrefabDict_S(p1) end

---@class CellNoTex: SlotFollower
Host.CellNoTex = {}

function Host.CellNoTex:SkillAniEnd() end

function Host.CellNoTex:TriggerSkillEffect() end

function Host.CellNoTex:DeadAniEnd() end

---@class CellShadowLod1: Engine.Behaviour
Host.CellShadowLod1 = {}

---@class ChangeMaterialColor: Engine.Behaviour
---@field renderer Engine.MeshRenderer?
Host.ChangeMaterialColor = {}

function Host.ChangeMaterialColor:Awake() end

---@param p1 Engine.Color
---@param p2 string
function Host.ChangeMaterialColor:ChangeColor(p1, p2) end

---@class ChangeSpriteColor: Engine.Behaviour
---@field m_change_color_sprite Engine.Transform?
Host.ChangeSpriteColor = {}

---@param p1 ChangeSpriteColor?
---@param p2 Engine.Color
---@param p3 string
function Host.ChangeSpriteColor.SetColor(p1, p2, p3) end

---@param p1 Engine.GameObject
---@param p2 Engine.Color
---@param p3 string
function Host.ChangeSpriteColor.ChangeColor(p1, p2, p3) end

---@class CityMesh: FadingMesh
Host.CityMesh = {}

---@param p1 Host.List<number>|number[]
---@param p2 integer
function Host.CityMesh:CombineMeshes(p1, p2) end

---@enum CityMesh.STATE
Host.CityMesh.STATE = {
  NORMAL = 0,
  FADE_IN = 1,
  FADE_OUT = 2,
}

---@class ColorX
Host.ColorX = {}

---@param p1 Engine.Color
---@param p2 Engine.Color
---@param p3 Host.List<number>|number[]
---@return Engine.Color
function Host.ColorX.Lerp(p1, p2, p3) end

---@class Cone: Engine.Behaviour
---@field LBorder Engine.GameObject?
---@field RBorder Engine.GameObject?
---@field angle number
Host.Cone = {}

---@class CustomProjector: Engine.Behaviour
Host.CustomProjector = {}

---@class DatabyNumberbySum
---@field type integer
---@field range integer
---@field rangeMax integer
---@field num integer
---@overload fun(): DatabyNumberbySum
Host.DatabyNumberbySum = {}

---@class DebugUnitAttrInspector: Engine.Behaviour
---@field mGameObejct Engine.GameObject?
---@field unitId string
---@field heroId string
---@field hpCur integer
---@field hpMax integer
---@field hpLose integer
---@field hpLosePercent number
---@field healAddRate number
---@field shield integer
---@field attack number
---@field defense number
---@field speed number
---@field energyCur integer
---@field energyMax integer
---@field apPercentRoundSelf number
---@field apPercentRoundFriend number
---@field apPercentRoundEnemy number
---@field actionPoint integer
---@field actionPointMax integer
---@field dizzy boolean
---@field silent boolean
---@field sleepy boolean
---@field invincible boolean
---@field frozen boolean
---@field forbiddenActionPoint boolean
---@field forbiddenHp boolean
---@field unSelectable boolean
---@field skillList Host.List<DebugUnitAttrInspector.SkillInfo>
---@field buffList Host.List<DebugUnitAttrInspector.BuffInfo>
Host.DebugUnitAttrInspector = {}

---@param p1 fun(a1: string, a2: number)|nil
function Host.DebugUnitAttrInspector:SetAttributeChangeCallBack(p1) end

function Host.DebugUnitAttrInspector:OnCurHPChange() end

function Host.DebugUnitAttrInspector:OnShieldChange() end

function Host.DebugUnitAttrInspector:OnAttackChange() end

function Host.DebugUnitAttrInspector:OnDefenseChange() end

function Host.DebugUnitAttrInspector:OnSpeedChange() end

function Host.DebugUnitAttrInspector:OnEnergyCurChange() end

function Host.DebugUnitAttrInspector:OnApPercentRoundSelfChange() end

function Host.DebugUnitAttrInspector:OnApPercentRoundFriendChange() end

function Host.DebugUnitAttrInspector:OnApPercentRoundEnemyChange() end

function Host.DebugUnitAttrInspector:OnActionPointChange() end

function Host.DebugUnitAttrInspector:OnDizzyChange() end

function Host.DebugUnitAttrInspector:OnSilentChange() end

function Host.DebugUnitAttrInspector:OnSleepyChange() end

function Host.DebugUnitAttrInspector:OnInvincibleChange() end

function Host.DebugUnitAttrInspector:OnFrozenChange() end

function Host.DebugUnitAttrInspector:OnForbiddenActionPointChange() end

function Host.DebugUnitAttrInspector:OnForbiddenHpChange() end

function Host.DebugUnitAttrInspector:OnUnSelectableChange() end

---@class DebugUnitAttrInspector.BuffInfo
---@field buffId string
---@field seq integer
---@field layer integer
---@overload fun(): DebugUnitAttrInspector.BuffInfo
Host.DebugUnitAttrInspector.BuffInfo = {}

---@class DebugUnitAttrInspector.SkillInfo
---@field skillId string
---@field skillType string
---@field skillName string
---@field skillCD integer
---@overload fun(): DebugUnitAttrInspector.SkillInfo
Host.DebugUnitAttrInspector.SkillInfo = {}

---@class Defer: Engine.Behaviour
Host.Defer = {}

---@return Defer?
function Host.Defer.getRunner() end

---@return Defer?
function Host.Defer.getRunner2() end

---@param p1 integer
---@param p2 function?
function Host.Defer.Frames(p1, p2) end

---@param p1 number
---@param p2 function?
function Host.Defer.Seconds(p1, p2) end

---@param p1 number
---@param p2 function?
function Host.Defer.SecondAlways(p1, p2) end

---@param p1 number
---@param p2 function?
---@return Defer?
function Host.Defer.SecondsWithEnd(p1, p2) end

---@class Delay: Engine.Behaviour
---@field delayTime number
Host.Delay = {}

---@class DontDestroy: Engine.Behaviour
Host.DontDestroy = {}

---@class DrawMask: Engine.Behaviour
---@field mat Engine.Material?
---@field brushMaterial Engine.Material?
---@field step number
---@field brushSize number
Host.DrawMask = {}

---@param p1 fun(a1: Engine.Vector3)|nil
---@param p2 fun(a1: Engine.Vector3)|nil
---@param p3 fun(a1: Engine.Vector3)|nil
function Host.DrawMask:RegisterHandler(p1, p2, p3) end

---@param p1 boolean
function Host.DrawMask:SetTriggerVisible(p1) end

function Host.DrawMask:ResetMask() end

function Host.DrawMask:Dispose() end

---@param p1 Engine.Vector2
---@param p2 Engine.Vector2
---@param p3 Engine.Vector2
---@param p4 integer
---@return Host.List<Engine.Vector2>
function Host.DrawMask:Beizier(p1, p2, p3, p4) end

---@param p1 Engine.Vector2
---@param p2 Engine.Vector2
---@param p3 Engine.Vector2
---@param p4 integer
---@return Host.List<Engine.Vector2>
function Host.DrawMask.Beizier(p1, p2, p3, p4) end

---@class DrawTool: Engine.Behaviour
---@field color Engine.Color32
---@field meshGo Engine.GameObject?
---@field mf Engine.MeshFilter?
---@field mr Engine.MeshRenderer?
---@field material Engine.Material?
---@field isStopDraw boolean
---@field drawType DrawType
---@field angle number
---@field radius number
---@field length number
---@field width number
Host.DrawTool = {}

---@param p1 integer
---@param p2 number
---@param p3 number
---@param p4 number
---@param p5 number
---@param p6 Engine.Transform?
---@param p7 integer
function Host.DrawTool:LuaCallStartDraw(p1, p2, p3, p4, p5, p6, p7) end

function Host.DrawTool:LuaCallStopDraw() end

---@param p1 Host.List<Engine.Vector3>|Engine.Vector3[]
function Host.DrawTool:CreateMesh(p1) end

function Host.DrawTool:destroy() end

---@enum DrawType
Host.DrawType = {
  DrawSectorSolid = 0,
  DrawCircleSolid = 1,
  DrawRectangleSolid = 2,
}

---@class DynamicLine: Engine.Behaviour
---@field ArrowHead Engine.GameObject?
---@field ArrowBody Engine.GameObject?
---@field range number
---@field width number
Host.DynamicLine = {}

---@return Engine.Vector3
function Host.DynamicLine:Get3DMousePosition() end

---@class EffectAdapter: Engine.Behaviour
Host.EffectAdapter = {}

---@class EmitComponent: Engine.Toolkit.Container
---@overload fun(): EmitComponent
Host.EmitComponent = {}

---@param p1 Engine.Transform?
---@param p2 integer
---@param p3 integer
---@param p4 number
---@param p5 boolean
function Host.EmitComponent:Play(p1, p2, p3, p4, p5) end

---@param p1 Engine.Transform?
---@param p2 integer
---@param p3 integer
---@param p4 number
---@param p5 number
---@param p6 boolean
function Host.EmitComponent:Play2(p1, p2, p3, p4, p5, p6) end

function Host.EmitComponent:Cancel() end

---@class EmitManager
---@field normal string
---@field skill string
---@field rpgnormalhurt string
---@field rpgCritical string
---@field heal string
---@field rpgEnergy string
---@field view Engine.Toolkit.Container? (read-only)
---@field inst EmitManager (read-only)
---@overload fun(): EmitManager
Host.EmitManager = {}

---@param p1 Engine.Transform?
---@param p2 integer
---@param p3 integer
---@param p4 number
---@param p5 boolean
---@overload fun(self: EmitManager, p1: Engine.Transform?, p2: integer, p3: integer, p4: number, p5: boolean, p6: number)
function Host.EmitManager:Emit(p1, p2, p3, p4, p5) end

---@param p1 Engine.Transform?
---@param p2 integer
---@param p3 integer
---@param p4 number
---@param p5 number
---@param p6 boolean
---@param p7 number
function Host.EmitManager:Emit2(p1, p2, p3, p4, p5, p6, p7) end

---@param p1 EmitComponent
function Host.EmitManager:ReturnComponent(p1) end

---@class EncryptSettings: Engine.Asset
---@overload fun(): EncryptSettings
Host.EncryptSettings = {}

---@class EngineObjectExtension
Host.EngineObjectExtension = {}

---@class FadingMesh: Engine.Behaviour
Host.FadingMesh = {}

---@param p1 boolean
function Host.FadingMesh:Fade(p1) end

---@param p1 Engine.Color
function Host.FadingMesh:SetColor(p1) end

---@class FlipBook: Engine.Behaviour
---@field m_cur_sprite Host.List<Engine.Sprite>
---@field m_cur_frame integer
---@field m_update_rate number
---@field m_autoPlay boolean
---@field m_isNeat boolean
Host.FlipBook = {}

---@class Flow3DPos: Engine.Behaviour
---@field invert boolean
---@field m_target Engine.Transform?
Host.Flow3DPos = {}

---@class FlowDirection: Engine.Behaviour
---@field m_plane Engine.GameObject?
Host.FlowDirection = {}

---@param p1 number
function Host.FlowDirection:SetFlowDirection(p1) end

---@class FogSystemSimulation
---@field m_fogSystem Engine.GameObject? (read-only)
---@field m_isDispose boolean (read-only)
---@field m_kingdomOffsetX number
---@field m_kingdomOffsetY number
---@field Instance FogSystemSimulation (read-only)
---@field ID_FORMATER integer
---@field FADE_TYPE_CLICK integer
---@field FADE_TYPE_EXPLORE integer
---@field NotConnection integer
---@field ConnectionOpen integer
---@field ConnectionClose integer
---@field TIlE_BASE_SIZE integer
---@field CITY_GRID_SIZE number
---@field CITY_GRID_SIZE_RECIPROCAL integer
---@field CITY_BUILDING_TYPE_OFFSET integer
Host.FogSystemSimulation = {}

function Host.FogSystemSimulation:OnRemove() end

---@param p1 boolean
function Host.FogSystemSimulation:SetFogBorderVisible(p1) end

function Host.FogSystemSimulation:UnlocakAllFog() end

---@param p1 integer
---@param p2 integer
function Host.FogSystemSimulation:OpenFog(p1, p2) end

function Host.FogSystemSimulation:RebuildConnection() end

---@param p1 number
---@param p2 number
function Host.FogSystemSimulation:OnMapClick(p1, p2) end

---@param p1 number
---@param p2 number
---@param p3 number
function Host.FogSystemSimulation:OnMapViewChange(p1, p2, p3) end

---@param p1 number
---@param p2 number
---@return boolean
function Host.FogSystemSimulation:IsClickUnlockFog(p1, p2) end

---@param p1 number
---@param p2 number
---@return Pos2
function Host.FogSystemSimulation:Pos2Tile(p1, p2) end

---@param p1 integer
---@param p2 integer
---@return Engine.Vector2
function Host.FogSystemSimulation:Tile2Pos(p1, p2) end

---@param p1 integer
---@param p2 integer
---@return integer
function Host.FogSystemSimulation:Tile2Id(p1, p2) end

---@param p1 number
---@param p2 number
---@param p3 integer
---@return integer
function Host.FogSystemSimulation:GetFadeGroupId(p1, p2, p3) end

---@param p1 number
---@param p2 number
---@return integer
function Host.FogSystemSimulation:GetGroupIdByPos(p1, p2) end

---@param p1 number
---@param p2 number
---@param p3 integer
---@return Engine.Vector3
function Host.FogSystemSimulation:GetGroupFogCenterPos(p1, p2, p3) end

---@param p1 number
---@param p2 number
---@return Engine.Vector2
function Host.FogSystemSimulation:FindClosestAtWorldPos(p1, p2) end

---@param p1 number
---@param p2 number
---@param p3 Host.Map<integer, any>|table<integer, any>|nil
---@return Engine.Vector2
function Host.FogSystemSimulation:FindClosestAtWorldPos2(p1, p2, p3) end

---@param p1 number
---@param p2 number
---@return boolean
function Host.FogSystemSimulation:HasFogAtWorldPos(p1, p2) end

---@param p1 number
---@param p2 number
---@return Host.List<Pos2>
function Host.FogSystemSimulation:GetGroupFog(p1, p2) end

---@class FormationBase: LevelDetailBase
---@field m_square_pos_offset number
---@field m_formation_state Troops.ENMU_SQUARE_STAT
---@field m_beHitEffect string
---@field m_beHitEffectEnemy string
---@field m_curBeHitEffect string
---@field m_move_smoke_particle_str string?
---@field max_row_number integer
Host.FormationBase = {}

---@return Troops.ENMU_MATRIX_TYPE
function Host.FormationBase:GetFormationType() end

---@return integer
function Host.FormationBase:GetCurrentLodLevel() end

---@param p1 number
function Host.FormationBase:SetRadius(p1) end

---@param p1 FormationBase?
---@param p2 number
function Host.FormationBase.SetRadiusS(p1, p2) end

---@param p1 FormationBase?
---@param p2 Troops.ENUM_FORMATION_CAMP
function Host.FormationBase.SetCampS(p1, p2) end

---@param p1 FormationBase?
---@param p2 Troops.ENUM_FORMATION_CAMP
function Host.FormationBase.SetBeAtkEffectCampS(p1, p2) end

---@param p1 FormationBase?
---@return Engine.Vector3
function Host.FormationBase.GetShowPositionS(p1) end

---@param p1 FormationBase?
function Host.FormationBase.FadeIn_S(p1) end

---@param p1 FormationBase?
function Host.FormationBase.FadeOut_S(p1) end

---@param p1 FormationBase?
---@param p2? any
function Host.FormationBase.ReservedFunc1S(p1, p2) end

---@param p1 FormationBase?
---@param p2? any
function Host.FormationBase.ReservedFunc2S(p1, p2) end

---@param p1 FormationBase?
---@param p2? any
function Host.FormationBase.ReservedFunc3S(p1, p2) end

---@param p1 FormationBase?
---@param p2? any
function Host.FormationBase.ReservedFunc4S(p1, p2) end

---@param p1 FormationBase?
---@param p2? any
function Host.FormationBase.ReservedFunc5S(p1, p2) end

---@param p1 FormationBase?
---@param p2? any
function Host.FormationBase.ReservedFunc6S(p1, p2) end

---@class FrameworkSettings: Engine.Asset
---@overload fun(): FrameworkSettings
Host.FrameworkSettings = {}

---@class GMGestures: Engine.Behaviour
---@field numOfCircleToShow integer
Host.GMGestures = {}

---@class GObjectTranslator
Host.GObjectTranslator = {}

---@param p1 Engine.Toolkit.Widget?
---@return Engine.Toolkit.Widget?
function Host.GObjectTranslator.ToGObject(p1) end

---@param p1 Engine.Toolkit.Button?
---@return Engine.Toolkit.Button?
function Host.GObjectTranslator.ToGButton(p1) end

---@param p1 Engine.Toolkit.PopupMenu
---@param p2 string
---@param p3 function?
---@return Engine.Toolkit.Button?
function Host.GObjectTranslator.PopupMenuAddItem(p1, p2, p3) end

---@class GameObjectPool: Engine.Behaviour
Host.GameObjectPool = {}

---@param p1 Tolvane.ResourceItem
function Host.GameObjectPool:AddToPool(p1) end

---@param p1 string
---@return Tolvane.ResourceItem?
function Host.GameObjectPool:GetInPool(p1) end

function Host.GameObjectPool:DestroyByJumpScene() end

---@return GameObjectPool?
function Host.GameObjectPool.Init() end

---@class GameObjectX
Host.GameObjectX = {}

---@class GameViewUtils
---@field Portrait boolean
---@field m_scale number
---@field CameraScale number
---@field DefaultName string (read-only)
---@field GameSceneName string (read-only)
---@field GameDisplayWidth number (read-only)
---@field GameDisplayHeight number (read-only)
---@field EditorDisplayWidth number (read-only)
---@field EditorDisplayHeigth number (read-only)
---@field DisplayRow integer (read-only)
---@field DisplayColumn integer (read-only)
---@overload fun(): GameViewUtils
Host.GameViewUtils = {}

---@return boolean
function Host.GameViewUtils:GetDeffDisplaySet() end

---@return number
function Host.GameViewUtils.GetScale() end

function Host.GameViewUtils.CaculateScal() end

---@class GizmosTool: Engine.Behaviour
Host.GizmosTool = {}

---@class Globals: Engine.Behaviour
---@field LuaManager LuaManager? (read-only)
---@field DEBUG_MODE boolean
---@field Instance Globals? (read-only)
Host.Globals = {}

---@param p1 string
---@return Engine.Component?
function Host.Globals:InitializeForm(p1) end

function Host.Globals:ShowDebugPanel() end

---@return Engine.LuaEnv?
function Host.Globals.GetLuaEnv() end

---@class GridCollideItem: Engine.Behaviour
---@field size Engine.Vector2
---@field m_priority integer
---@field m_auto_registre boolean
---@field m_shift_pos boolean
---@field m_shift_pos_start_scale number
---@field m_shift_pos_end_scale number
---@field m_init_local_pos Engine.Vector3
---@field m_tile_collide_manager GridCollideMgr?
---@field m_sprite_renderer Engine.SpriteRenderer?
---@field m_is_active boolean
---@field m_notScaleObjects Host.List<Engine.GameObject>
---@field OnShiftPos fun(a1: Engine.Vector3)|nil
Host.GridCollideItem = {}

---@param p1 GridCollideMgr?
function Host.GridCollideItem:SetTileCollideManager(p1) end

---@param p1 number
function Host.GridCollideItem:SetAlpha(p1) end

function Host.GridCollideItem:Activate() end

function Host.GridCollideItem:Deactivate() end

function Host.GridCollideItem:OnSpawn() end

function Host.GridCollideItem:OnDespawn() end

---@param p1 number
function Host.GridCollideItem:ShiftPos(p1) end

---@return RotateSquar
function Host.GridCollideItem:GetGlobalRect() end

---@return Engine.Vector2
function Host.GridCollideItem:CalSizeScaled() end

---@param p1 number
function Host.GridCollideItem:SetScale(p1) end

---@param p1 Engine.GameObject?
function Host.GridCollideItem:AddNotScaleObject(p1) end

---@param p1 Engine.GameObject?
function Host.GridCollideItem:RemoveNotScaleObject(p1) end

---@param p1 GridCollideItem
function Host.GridCollideItem.ResetInitLocalPosS(p1) end

---@class GridCollideMgr: Engine.Behaviour
---@field m_center Engine.Vector2
---@field m_size Engine.Vector2
---@field m_always_show_priority integer
---@field tileCollision Host.List<GridCollideItem>
---@field targetAlpha number
Host.GridCollideMgr = {}

---@param p1 GridCollideItem
function Host.GridCollideMgr:Add(p1) end

---@param p1 GridCollideItem?
function Host.GridCollideMgr:Remove(p1) end

function Host.GridCollideMgr:RemoveAll() end

---@param p1 number
---@param p2? boolean
function Host.GridCollideMgr:SetScale(p1, p2) end

function Host.GridCollideMgr:ResetScale() end

---@param p1 number
---@param p2 number
function Host.GridCollideMgr:SetSize(p1, p2) end

---@param p1 number
function Host.GridCollideMgr:SetTargetAlpha(p1) end

---@param p1 number
function Host.GridCollideMgr:ShiftPos(p1) end

---@class GridCollideTest: Engine.Behaviour
---@field scale number
Host.GridCollideTest = {}

---@class GridLines: FadingMesh
Host.GridLines = {}

---@param p1 Host.List<number>|number[]
---@param p2 integer
function Host.GridLines:CombineMeshes(p1, p2) end

---@enum GridLines.STATE
Host.GridLines.STATE = {
  NORMAL = 0,
  FADE_IN = 1,
  FADE_OUT = 2,
}

---@class GroveTree: Engine.Behaviour
---@field LeftBottom Engine.Vector2
---@field RightTop Engine.Vector2
Host.GroveTree = {}

function Host.GroveTree:CalculateRect() end

---@param p1 Engine.Vector2
---@return Engine.Vector3
function Host.GroveTree:ToVector3(p1) end

---@class Guardian: FormationBase
---@field m_set_around_speed_factor number
---@field m_atk_effect_param Guardian.AtkEffectParam
---@field m_movableStr string
Host.Guardian = {}

---@param p1 Troops.ENMU_SQUARE_STAT
---@param p2 Engine.Vector2
---@param p3 Engine.Vector2
---@param p4 number
function Host.Guardian:SetState(p1, p2, p3, p4) end

---@param p1 Engine.Vector2
---@param p2 Engine.Vector2
function Host.Guardian:InitPoisition(p1, p2) end

---@param p1 CellBase.MOVE_STATE
---@param p2 boolean
function Host.Guardian:ChangeUnitMoveState(p1, p2) end

function Host.Guardian:UpdateLodNow() end

---@param p1 Guardian?
---@param p2 string
---@param p3 Engine.Color
function Host.Guardian.InitFormationS(p1, p2, p3) end

---@param p1 Guardian?
---@param p2 Troops.ENMU_SQUARE_STAT
---@param p3 Engine.Vector2
---@param p4 Engine.Vector2
---@param p5 number
function Host.Guardian.SetStateS(p1, p2, p3, p4, p5) end

---@param p1 Guardian?
---@param p2 string
function Host.Guardian.SetFormationInfoS(p1, p2) end

---@param p1 Guardian?
---@param p2 Engine.Vector2
---@param p3 Engine.Vector2
function Host.Guardian.InitPositionS(p1, p2, p3) end

---@param p1 Guardian?
---@param p2? any
function Host.Guardian.TriggerSkillS(p1, p2) end

---@param p1 Guardian?
---@param p2 string
function Host.Guardian.SetTargetMovableS(p1, p2) end

---@class Guardian.AtkEffectParam
---@field disMin number
---@field disMax number
---@field width number
---@field roundTrigger number
---@field roundInterval integer
---@field roundMin integer
---@field roundMax integer
---@field singleIntervalMin integer
---@field singleIntervalMax integer
---@overload fun(): Guardian.AtkEffectParam
Host.Guardian.AtkEffectParam = {}

---@class GuardianFormationMap: Engine.Behaviour
---@field m_isDebug boolean
Host.GuardianFormationMap = {}

function Host.GuardianFormationMap:LoadUnit() end

---@param p1 Host.List<integer>|integer[]|nil
function Host.GuardianFormationMap:SetHeroUnit(p1) end

---@param p1 integer
---@return integer
function Host.GuardianFormationMap:UnitTotalNumByCateoory(p1) end

---@param p1 integer
---@return integer
function Host.GuardianFormationMap:UnitNumByCategory(p1) end

---@param p1 integer
---@param p2 integer
---@return integer
function Host.GuardianFormationMap:DieUnit(p1, p2) end

---@param p1 integer
---@param p2 Troops.ENMU_SQUARE_STAT
---@param p3 AnimationBase.ENMU_SPRITE_STATE
function Host.GuardianFormationMap:UpdateLod(p1, p2, p3) end

function Host.GuardianFormationMap:Reset() end

function Host.GuardianFormationMap:Remap() end

---@param p1 Engine.Color
function Host.GuardianFormationMap:SetUnitColor(p1) end

---@class GuardianFormationMap.UnitDummyConfig
---@overload fun(): GuardianFormationMap.UnitDummyConfig
Host.GuardianFormationMap.UnitDummyConfig = {}

---@class HUD
---@field FGO Engine.Toolkit.Widget?
---@field UIHeight integer
---@field Camera Engine.Camera?
---@field UIOffset Engine.Vector2
---@field Offset Engine.Vector3
---@field Manual boolean
---@field HostPos Engine.Vector3 (read-only)
---@overload fun(p1: Engine.Toolkit.Widget?, p2?: boolean): HUD
---@overload fun(): HUD
Host.HUD = {}

function Host.HUD:UpdatePos() end

function Host.HUD:Release() end

---@class HUDManager: Engine.Behaviour
Host.HUDManager = {}

function Host.HUDManager:Init() end

---@param p1 Engine.Transform?
---@param p2 Engine.Toolkit.Widget?
---@param p3? Engine.Vector2?
---@return HUD?
function Host.HUDManager:AddHUD(p1, p2, p3) end

---@param p1 Engine.Transform?
---@param p2 Engine.Toolkit.Widget?
---@param p3? Engine.Vector2?
---@return HUD?
function Host.HUDManager:AddRpgHUD(p1, p2, p3) end

---@param p1 Engine.Transform?
---@param p2 Engine.Toolkit.Widget?
---@param p3? Engine.Vector2?
---@return HUD?
function Host.HUDManager:AddManualHUD(p1, p2, p3) end

---@param p1 Engine.Vector3
---@param p2 Engine.Toolkit.Widget?
---@return HUD?
function Host.HUDManager:AddPosHUD(p1, p2) end

---@param p1 HUD?
function Host.HUDManager:RemoveHUD(p1) end

function Host.HUDManager:Release() end

function Host.HUDManager:OnDestroy() end

---@param p1? boolean
---@return HUDManager?
function Host.HUDManager.Instance(p1) end

---@class HeroOffsetItem
---@field m_type integer
---@field m_x_offset number
---@field m_z_offset number
---@overload fun(): HeroOffsetItem
Host.HeroOffsetItem = {}

---@class IArchery
Host.IArchery = {}

---@class ISpriteFetcher
Host.ISpriteFetcher = {}

---@param p1 integer
---@param p2 fun(a1: Engine.Sprite?)|nil
function Host.ISpriteFetcher:Fetch(p1, p2) end

function Host.ISpriteFetcher:Release() end

---@class InteractiveBehaviour: Engine.PlayableBehaviour
---@field type InteractiveBehaviour.Type
---@field param Host.List<string>
---@field resumeTimeLine function?
---@overload fun(): InteractiveBehaviour
Host.InteractiveBehaviour = {}

---@enum InteractiveBehaviour.Type
Host.InteractiveBehaviour.Type = {
  OpenUI = 0,
  CloseUI = 1,
  Wait = 2,
}

---@class InteractiveClip: Engine.PlayableAsset
---@field template InteractiveBehaviour?
---@field clipCaps Engine.ClipCaps (read-only)
---@overload fun(): InteractiveClip
Host.InteractiveClip = {}

---@class InteractiveTrack: Engine.TrackAsset
---@overload fun(): InteractiveTrack
Host.InteractiveTrack = {}

---@class LODTool: Engine.Behaviour
---@field currValue LODTool.LodValueType
---@field isOpenTest boolean
Host.LODTool = {}

---@param p1 integer
function Host.LODTool:SetLodValue(p1) end

function Host.LODTool:Update() end

---@enum LODTool.LodValueType
Host.LODTool.LodValueType = {
  lod100 = 100,
  lod200 = 200,
  lod300 = 300,
}

---@class LevelDetailBase: Engine.Behaviour
---@field m_lod_array Host.List<number>|nil
Host.LevelDetailBase = {}

function Host.LevelDetailBase:UpdateLod() end

function Host.LevelDetailBase:OnSpawn() end

function Host.LevelDetailBase:OnDespawn() end

function Host.LevelDetailBase:OnDestroy() end

---@class LevelDetailCamera: LevelDetailBase
---@field m_map_piece_width_curve Engine.AnimationCurve
---@field m_map_piece_plane_width_curve Engine.AnimationCurve
---@field m_current_lod_distance number
---@field m_dark_corner_obj Engine.GameObject?
---@field m_blur_plane Engine.GameObject?
---@field m_camera_nearClipPlane_curve Engine.AnimationCurve
---@field m_camera_farClipPlane_curve Engine.AnimationCurve
---@field m_mainCamera Engine.Camera? (read-only)
---@field worldCamera Client.WorldCamera? (read-only)
---@field instance LevelDetailCamera?
Host.LevelDetailCamera = {}

---@param p1 fun(a1: integer, a2: integer)|nil
function Host.LevelDetailCamera:AddLodChange(p1) end

---@param p1 fun(a1: integer, a2: integer)|nil
function Host.LevelDetailCamera:RemoveLodChange(p1) end

---@return integer
function Host.LevelDetailCamera:GetCurrentLodLevel() end

---@param p1 number
---@return integer
function Host.LevelDetailCamera:GetLodLevelByDxf(p1) end

---@return number
function Host.LevelDetailCamera:GetMapPieceWidth() end

function Host.LevelDetailCamera:UpdateMapPieceWidth() end

function Host.LevelDetailCamera:UpdateCameraClipPlane() end

function Host.LevelDetailCamera.ReadLodArrayFromGameDataS() end

---@class LevelDetailCastle: LevelDetailBase
---@field m_scale_curve Engine.AnimationCurve
---@field m_ui_scale_curve Engine.AnimationCurve
---@field m_max_scale number
Host.LevelDetailCastle = {}

---@param p1 LevelDetailCastle
---@param p2 number
function Host.LevelDetailCastle.SetMaxScaleS(p1, p2) end

---@param p1 LevelDetailCastle
---@return number
function Host.LevelDetailCastle.GetCurrentCityScaleS(p1) end

---@param p1 LevelDetailCastle
function Host.LevelDetailCastle.ForceUpdateScaleS(p1) end

---@class LevelDetailDeposit: LevelDetailCastle
Host.LevelDetailDeposit = {}

function Host.LevelDetailDeposit:FadeIn() end

---@class LevelDetailFog: LevelDetailBase
Host.LevelDetailFog = {}

---@class LevelDetailManager: Engine.Behaviour
Host.LevelDetailManager = {}

function Host.LevelDetailManager:Init() end

---@param p1 function?
function Host.LevelDetailManager:AddHandler(p1) end

---@param p1 function?
function Host.LevelDetailManager:RemoveHandler(p1) end

function Host.LevelDetailManager:Dispath() end

---@param p1 Engine.Camera
---@param p2 number
function Host.LevelDetailManager:UpdateLodDistance(p1, p2) end

---@return number
function Host.LevelDetailManager:GetLodDistance() end

---@return number
function Host.LevelDetailManager:GetPreviousLodDistance() end

function Host.LevelDetailManager:LateUpdate() end

function Host.LevelDetailManager:Clear() end

---@param p1? boolean
---@return LevelDetailManager?
function Host.LevelDetailManager.Instance(p1) end

---@class LevelDetailMapGround: LevelDetailBase
Host.LevelDetailMapGround = {}

---@class LevelDetailScale: LevelDetailBase
---@field IsExplore boolean
---@field m_scale_curve Engine.AnimationCurve
---@field m_scale_explore_curve Engine.AnimationCurve
Host.LevelDetailScale = {}

---@class LevelDetailScalerManager: LevelDetailBase
---@field m_tree_scale_curve Engine.AnimationCurve
---@field m_unit_scale_curve Engine.AnimationCurve
---@field m_unitModel_scale_curve Engine.AnimationCurve
---@field m_fog_shade_curve Engine.AnimationCurve
---@field m_ui_scale_curve Engine.AnimationCurve
---@field unitScale number
---@field unitModelScale number
---@field uiScale number
---@field instance LevelDetailScalerManager?
Host.LevelDetailScalerManager = {}

---@param p1 integer
---@param p2 integer
function Host.LevelDetailScalerManager:SynSquresNumInScreen(p1, p2) end

---@return boolean
function Host.LevelDetailScalerManager:isGreatManySqureInScreen() end

---@param p1 Engine.Toolkit.Widget?
function Host.LevelDetailScalerManager:AddLodUI(p1) end

---@param p1 Engine.Toolkit.Widget?
function Host.LevelDetailScalerManager:RemoveLodUI(p1) end

---@class LevelDetailVilliage: LevelDetailBase
Host.LevelDetailVilliage = {}

---@class LinePolygon
Host.LinePolygon = {}

---@param p1 Host.List<Engine.Vector2>|Engine.Vector2[]
---@param p2 number
---@param p3 number
---@return Engine.Mesh?
---@overload fun(p1: Engine.Mesh, p2: Host.List<Engine.Vector2>|Engine.Vector2[], p3: number, p4: Engine.Color, p5: number)
function Host.LinePolygon.CreateMesh(p1, p2, p3) end

---@param p1 Host.List<Engine.Vector2>|Engine.Vector2[]
---@param p2 number
---@param p3 number
---@param p4 Host.List<Engine.Vector2>|Engine.Vector2[]|nil
---@return Host.List<Engine.Vector3>
---@return Host.List<Engine.Vector2>|nil
function Host.LinePolygon.CreateLineVerticies(p1, p2, p3, p4) end

---@param p1 integer
---@return Host.List<integer>
function Host.LinePolygon.CreateTriangles(p1) end

---@param p1 Host.List<Engine.Vector2>|Engine.Vector2[]
---@return Host.List<Engine.Vector3>
function Host.LinePolygon.ConvertVector2ToVector3(p1) end

---@param p1 Engine.Vector2
---@param p2 number
---@param p3 number
---@param p4 number
---@return Engine.Vector3
---@return Engine.Vector3
function Host.LinePolygon.CalculateUpDownPoints(p1, p2, p3, p4) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@param p3 Engine.Vector3
---@param p4 Engine.Vector3
---@param p5 number
---@param p6 number
---@param p7 number
---@param p8 number
---@return Engine.Vector3
---@return Engine.Vector3
function Host.LinePolygon.CalculateMidiumPoint(p1, p2, p3, p4, p5, p6, p7, p8) end

---@class LinearDistort: Engine.Behaviour
---@field XSpeed number
---@field YSpeed number
---@field Material Engine.Material?
Host.LinearDistort = {}

---@class LoadingVideo: Engine.Behaviour
Host.LoadingVideo = {}

---@param p1 table?
function Host.LoadingVideo:Preload(p1) end

---@param p1 string
---@param p2 function?
function Host.LoadingVideo:Play(p1, p2) end

function Host.LoadingVideo:Dispose() end

---@class LodMeshHelper: Engine.Behaviour
Host.LodMeshHelper = {}

---@class LodMonorLine: LevelDetailBase
---@field m_scale_curve Engine.AnimationCurve
---@field m_tile_factor number
---@field m_activeMaterial Engine.Material?
---@field m_inActiveMaterial Engine.Material?
---@field m_disbleMaterial Engine.Material?
---@field m_meshFilter Engine.MeshFilter?
---@field m_meshRenderer Engine.MeshRenderer?
Host.LodMonorLine = {}

---@param p1 Host.List<Engine.Vector2>|Engine.Vector2[]|nil
---@param p2 Engine.Color
---@param p3 number
---@param p4 number
---@param p5 number
---@param p6 string
function Host.LodMonorLine:Init(p1, p2, p3, p4, p5, p6) end

function Host.LodMonorLine:UpdateWidth() end

---@param p1 boolean
function Host.LodMonorLine:SetCanUpdate(p1) end

---@class LodTileMaterialHelper: Engine.Behaviour
Host.LodTileMaterialHelper = {}

---@class LogManager
---@field shouldWriteLog boolean
---@field Instance LogManager?
---@field logFolderPath string
---@overload fun(): LogManager
Host.LogManager = {}

function Host.LogManager:InitLogManager() end

---@param p1 fun(a1: string)|nil
function Host.LogManager:RegisterExceptionHandler(p1) end

function Host.LogManager:RemoveExceptionHandler() end

function Host.LogManager:SaveAllLog() end

function Host.LogManager.CreateInst() end

---@param p1 integer
---@return string
function Host.LogManager.GetFileFullPath(p1) end

---@class LogOverlay: Engine.Behaviour
Host.LogOverlay = {}

---@class LookAtCamera: Engine.Behaviour
---@field lookAtOffset Engine.Vector3
Host.LookAtCamera = {}

---@class LuaHelper
Host.LuaHelper = {}

function Host.LuaHelper.InitHelper() end

---@param p1 integer
---@param p2 any
function Host.LuaHelper.LogForLua(p1, p2) end

---@param p1 integer
---@param p2 fun(a1: any, a2: any, a3: any)|nil
function Host.LuaHelper.RegistEventToLua(p1, p2) end

---@param p1 integer
---@param p2 fun(a1: any, a2: any, a3: any)|nil
function Host.LuaHelper.RemoveEventToLua(p1, p2) end

---@param p1 Engine.Ray
---@return boolean
---@return Engine.RaycastHit
function Host.LuaHelper.Raycast(p1) end

---@param p1 Engine.Ray
---@return Engine.RaycastHit
function Host.LuaHelper.RaycastHitInfo(p1) end

---@param p1 Engine.Vector3
---@return Engine.Vector3
function Host.LuaHelper.ClosestPoint(p1) end

---@param p1 Engine.Object?
---@return boolean
function Host.LuaHelper.IsEngineObjetNull(p1) end

---@param p1 any
---@return number
---@return number
---@return number
function Host.LuaHelper.GetPositionXYZ(p1) end

---@param p1 any
---@param p2 number
---@param p3 number
---@param p4 number
function Host.LuaHelper.SetPositionXYZ(p1, p2, p3, p4) end

---@param p1 any
---@param p2 number
---@param p3 number
---@param p4 number
function Host.LuaHelper.SetForwardXYZ(p1, p2, p3, p4) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@return number
---@return number
---@return number
function Host.LuaHelper.GetSubVector3(p1, p2) end

---@param p1 Engine.Vector3
---@return number
---@return number
---@return number
function Host.LuaHelper.GetV3Normalized(p1) end

---@return boolean
function Host.LuaHelper.IsFileExistCaseSensitive() end

function Host.LuaHelper.ExpandHierarchyForDebug() end

function Host.LuaHelper.DumpMemoryInfo() end

function Host.LuaHelper.SaveToTxt() end

function Host.LuaHelper.SetMoveState() end

function Host.LuaHelper.SetMoveDerection() end

---@param p1 Engine.GameObject
---@param p2 Engine.GameObject
function Host.LuaHelper.SetBallisticEffectTarget(p1, p2) end

---@param p1 Engine.GameObject
---@param p2 Engine.GameObject
---@param p3 number
---@param p4 number
---@param p5 boolean
function Host.LuaHelper.SetEffectLinerToTarget(p1, p2, p3, p4, p5) end

---@param p1 Engine.GameObject
---@param p2 Engine.GameObject
---@param p3 number
---@param p4 number
function Host.LuaHelper.SetEffectPingpongToTarget(p1, p2, p3, p4) end

---@param p1 Engine.GameObject
---@param p2 Engine.GameObject
---@param p3 number
---@param p4 number
---@param p5 boolean
function Host.LuaHelper.SetEffectParabolaToTarget(p1, p2, p3, p4, p5) end

---@param p1 Engine.GameObject
---@param p2 Engine.Vector3
---@param p3 number
---@param p4 number
function Host.LuaHelper.SetEffectBezierToPostion(p1, p2, p3, p4) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@param p3 number
---@param p4 number
---@return Engine.Vector3
function Host.LuaHelper.Parabola(p1, p2, p3, p4) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@param p3 number
---@param p4 number
---@return Engine.Vector3
function Host.LuaHelper.Bezier(p1, p2, p3, p4) end

---@param p1 Engine.GameObject
---@param p2 number
function Host.LuaHelper.SetEffectAutoDespawn(p1, p2) end

---@param p1 any
function Host.LuaHelper.DisableObjctPoolAutoDespawn(p1) end

---@param p1 Engine.GameObject?
---@param p2 boolean
function Host.LuaHelper.SetParticleIngroeTimescale(p1, p2) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 fun(a1: number)|nil
---@return Engine.Tween?
function Host.LuaHelper.TweenTo(p1, p2, p3, p4) end

---@param p1 string
---@param p2 number
---@param p3 fun(a1: string)|nil
---@param p4 function?
---@return Engine.Tween?
function Host.LuaHelper.TweenText(p1, p2, p3, p4) end

---@param p1 Engine.Object
---@param p2 Engine.Vector3
---@param p3 Engine.Vector3
---@param p4 number
---@overload fun(p1: Engine.Object, p2: Engine.Vector3, p3: Engine.Vector3, p4: number, p5: fun(a1: Engine.Object)|nil)
function Host.LuaHelper.TweenObjFromTo(p1, p2, p3, p4) end

---@param p1 Engine.Object
---@param p2 Engine.Transform?
---@param p3 Engine.Transform?
function Host.LuaHelper.SetFreeLookTarget(p1, p2, p3) end

---@param p1 Engine.Object
---@param p2 Engine.Transform?
---@param p3 Engine.Transform?
function Host.LuaHelper.SetVirtualCameraTarget(p1, p2, p3) end

---@param p1 Engine.Object
---@param p2 number
---@param p3 number
function Host.LuaHelper.SetCameraParam(p1, p2, p3) end

---@param p1 Engine.Object
---@param p2 number
---@param p3 number
function Host.LuaHelper.TweenCameraFov(p1, p2, p3) end

---@param p1 Engine.Camera
function Host.LuaHelper.AddCameraToStack(p1) end

function Host.LuaHelper.ResetUICameraToCameraRenderTypeBase() end

---@param p1 Engine.Object
---@param p2 boolean
function Host.LuaHelper.SetHostActorEnableController(p1, p2) end

---@param p1 Engine.Object
---@param p2 Engine.Vector3
function Host.LuaHelper.SetHostLastDirection(p1, p2) end

---@param p1 Engine.Object
---@param p2 boolean
function Host.LuaHelper.SetCharacterCameraController(p1, p2) end

---@param p1 Engine.Camera?
---@param p2 Engine.Vector3
---@return boolean
function Host.LuaHelper.Is3DPointInsideCameraView(p1, p2) end

---@param p1 Engine.Vector3
---@return Engine.Vector3
function Host.LuaHelper.ScreenToViewportPoint(p1) end

---@param p1 Engine.Vector3
---@return Engine.Vector2
function Host.LuaHelper.WorldToViewPoint(p1) end

---@param p1 Engine.GameObject?
---@param p2 string
---@param p3 Engine.Vector4
function Host.LuaHelper.SetCharacterMaterial(p1, p2, p3) end

---@param p1 Engine.GameObject?
---@param p2 string
function Host.LuaHelper.SetCharacterEnableKeyword(p1, p2) end

---@param p1 Engine.GameObject?
---@param p2 boolean
---@param p3 number
---@param p4 number
---@param p5 number
---@param p6 number
---@param p7 number
---@param p8 number
function Host.LuaHelper.SetLightMaterial(p1, p2, p3, p4, p5, p6, p7, p8) end

---@param p1 Engine.GameObject?
---@param p2 Engine.Texture?
function Host.LuaHelper.SetMeaterialTexture(p1, p2) end

---@param p1 Engine.Object?
---@param p2 Engine.Object?
function Host.LuaHelper.SetAsShadowReceiver(p1, p2) end

---@param p1 Engine.Object?
---@param p2 Engine.Object?
function Host.LuaHelper.RemoveFromShadowReceivers(p1, p2) end

---@param p1 Engine.GameObject
---@param p2 integer
function Host.LuaHelper.SetLayerRecursively(p1, p2) end

---@param p1 Engine.GameObject?
---@param p2 integer
function Host.LuaHelper.SetGoLayers(p1, p2) end

---@param p1 Engine.Transform
---@param p2 string
---@return Engine.Transform?
function Host.LuaHelper.FindChild(p1, p2) end

---@param p1 Engine.Object
---@param p2 Engine.SkinnedMeshRenderer
---@param p3 Engine.Object
---@param p4 Engine.SkinnedMeshRenderer
function Host.LuaHelper.ExchangeModelMesh(p1, p2, p3, p4) end

---@param p1 Engine.Animator
---@param p2 string
---@return number
function Host.LuaHelper.GetAnimationLengthFromAnimator(p1, p2) end

---@param p1 Engine.Transform
---@param p2 string
---@param p3 number
function Host.LuaHelper.SetAnimatorFloat(p1, p2, p3) end

---@param p1 Engine.PlayableDirector
---@param p2 Host.Map<string, Engine.GameObject>|table<string, Engine.GameObject>
function Host.LuaHelper.TimelineDynamicBind(p1, p2) end

---@param p1 Engine.PlayableDirector
---@param p2 Engine.Transform
---@param p3 string
function Host.LuaHelper.TimelineDynamicBindTransform(p1, p2, p3) end

---@param p1 Engine.GameObject
---@param p2 fun(a1: Engine.PlayableDirector?)|nil
---@param p3 boolean
function Host.LuaHelper.ListenTimelineStopped(p1, p2, p3) end

---@class LuaManager: Engine.Behaviour
---@field LuaEnv Engine.LuaEnv? (read-only)
---@field Global table? (read-only)
Host.LuaManager = {}

---@param p1 string
function Host.LuaManager:CallLuaGlobalFunction(p1) end

---@param p1 string
---@param p2 string
function Host.LuaManager:CallLuaGlobalFunctionEx(p1, p2) end

function Host.LuaManager:BindGameTickFunc() end

function Host.LuaManager:BindCallbacks() end

---@enum MSG_TYPE
Host.MSG_TYPE = {
  CTRL_MSG = 2,
  BF_MSG = 4,
  UNIT_MSG = 8,
  ALL = 14,
}

---@class ManorData
---@field uvStep number
---@field type string
---@field list Host.List<ManorItem>
---@field width number
---@field mat Engine.Material?
---@overload fun(): ManorData
Host.ManorData = {}

---@class ManorItem
---@field allianceId integer
---@field color Engine.Color
---@field startPosX integer
---@field startPosY integer
---@field endPosX integer
---@field endPosY integer
---@overload fun(p1: integer, p2: Engine.Color, p3: integer, p4: integer, p5: integer, p6: integer): ManorItem
Host.ManorItem = {}

---@class ManorLineMgr
---@overload fun(): ManorLineMgr
Host.ManorLineMgr = {}

---@param p1 Host.List<Engine.Vector2>|Engine.Vector2[]|nil
---@param p2 Engine.Color
---@param p3 number
---@param p4 number
---@param p5 boolean
---@param p6 string
---@param p7 integer
function Host.ManorLineMgr:CreateLine(p1, p2, p3, p4, p5, p6, p7) end

---@param p1 boolean
---@param p2 boolean
function Host.ManorLineMgr:ClearAllLine(p1, p2) end

---@param p1 boolean
function Host.ManorLineMgr:SetCanUpdate(p1) end

---@return ManorLineMgr
function Host.ManorLineMgr.GetInstance() end

---@class ManorLod3Data
---@field points Host.List<Engine.Vector2>|nil
---@field color Engine.Color
---@field dir integer
---@overload fun(): ManorLod3Data
Host.ManorLod3Data = {}

---@class ManorMapItem
---@field lineColor Engine.Color
---@overload fun(p1: integer, p2: integer, p3: integer, p4: integer): ManorMapItem
Host.ManorMapItem = {}

---@param p1 ManorItem
function Host.ManorMapItem:AddManorItem(p1) end

function Host.ManorMapItem:CalculateManorLine() end

---@return Host.List<Pos2>
function Host.ManorMapItem:GetOutterManorLine() end

---@return Host.List<Host.List<Pos2>>
function Host.ManorMapItem:GetInnerManorLines() end

---@class ManorMgr
---@field GridSizeX integer (read-only)
---@field GridSizeY integer (read-only)
---@field manorStrategicLineRoot Engine.GameObject (read-only)
---@field manorTacticalLineRoot Engine.GameObject (read-only)
Host.ManorMgr = {}

---@param p1 Host.List<ManorData>|ManorData[]
function Host.ManorMgr.UpdateTerritoryS(p1) end

---@param p1 Host.List<ManorData>|ManorData[]
---@param p2 Host.List<ManorItem>|ManorItem[]|nil
function Host.ManorMgr.UpdateFakeTerritoryS(p1, p2) end

---@param p1 Host.List<Engine.Vector2>|Engine.Vector2[]|nil
---@param p2 number
---@param p3 number
---@param p4 Engine.Color
---@param p5 integer
function Host.ManorMgr.CreateLineFromCache_S(p1, p2, p3, p4, p5) end

---@param p1 boolean
---@param p2 boolean
function Host.ManorMgr.ClearAllLine_S(p1, p2) end

---@param p1 boolean
---@param p2 boolean
function Host.ManorMgr.SetStrategicShow_S(p1, p2) end

---@param p1 boolean
function Host.ManorMgr.SetStrategicShowLODMENU_S(p1) end

---@param p1 number
---@param p2 number
function Host.ManorMgr.SetGridSize(p1, p2) end

---@class MapCellDynamic: Engine.Behaviour
Host.MapCellDynamic = {}

---@class MapCellLarge: Engine.Behaviour
Host.MapCellLarge = {}

---@class MapCellSmall: Engine.Behaviour
Host.MapCellSmall = {}

---@class MapCloud: Engine.Behaviour
Host.MapCloud = {}

---@class MapCloudMgr: LevelDetailBase
Host.MapCloudMgr = {}

---@return MapCloudMgr?
function Host.MapCloudMgr.GetInstance() end

---@class MapCloudMgr.CloudLayerConfig
---@overload fun(): MapCloudMgr.CloudLayerConfig
Host.MapCloudMgr.CloudLayerConfig = {}

---@class MapManager: Engine.Behaviour
---@field m_city_dict Host.Map<string, MapTownItem>
Host.MapManager = {}

function Host.MapManager:Init() end

---@param p1 integer
function Host.MapManager:SetMapWidth(p1) end

function Host.MapManager:ClearMapTileBrief() end

---@param p1 string
---@param p2 integer
---@param p3 integer
---@param p4? function?
function Host.MapManager:ReadMapBriefDataFromFile2(p1, p2, p3, p4) end

---@param p1 string
---@param p2 integer
---@param p3 integer
---@param p4? function?
function Host.MapManager:ReadMapBriefDataFromFile(p1, p2, p3, p4) end

---@param p1 string
---@param p2? function?
function Host.MapManager:ReadMapDataFromFile2(p1, p2) end

---@param p1 string
---@param p2? function?
function Host.MapManager:ReadMapDataFromFile(p1, p2) end

---@param p1 number
---@param p2 number
function Host.MapManager:UpdatePieceWidth(p1, p2) end

---@param p1 Engine.Vector3
function Host.MapManager:UpdateTile(p1) end

---@param p1 Engine.Vector3
function Host.MapManager:UpdatePiece(p1) end

---@param p1 boolean
function Host.MapManager:ActiveBuildCollisions(p1) end

function Host.MapManager:ClearCiity() end

---@param p1 Engine.Vector2
---@return Host.List<MapObjectData>
function Host.MapManager:GetRpgNpcData(p1) end

---@return Host.List<ProvinceName>
function Host.MapManager:GetMapProvinceNameStruct() end

---@param p1 Engine.Vector2
---@return string
function Host.MapManager:GetMapProvinceName(p1) end

---@param p1 Engine.Vector2
---@return integer
function Host.MapManager:GetMapZone(p1) end

---@param p1 Engine.Vector2
---@return integer
function Host.MapManager:GetMapZoneLevel(p1) end

---@param p1 string
---@param p2 number
---@param p3 number
---@param p4 number
function Host.MapManager:AddCity(p1, p2, p3, p4) end

---@param p1 string
function Host.MapManager:RemoveCity(p1) end

---@param p1 number
---@param p2 number
---@param p3 number
function Host.MapManager:UpdateGrove(p1, p2, p3) end

function Host.MapManager:UpdateNoBuildGrids() end

function Host.MapManager:Update() end

function Host.MapManager:OnDestroy() end

---@param p1? boolean
---@return MapManager?
function Host.MapManager.Instance(p1) end

---@class MapObjectData
---@field m_template_id string
---@field m_pos Engine.Vector3
---@field m_rot_y number
---@field m_scale Engine.Vector3
---@field m_river_flow_direction boolean
---@field m_lod integer
---@field m_rpgNpcName string
---@overload fun(p1: string, p2: Engine.Vector3, p3: number, p4: Engine.Vector3, p5: boolean, p6: integer): MapObjectData
---@overload fun(p1: MapObjectData): MapObjectData
---@overload fun(p1: string, p2: Engine.Vector3, p3: integer): MapObjectData
---@overload fun(): MapObjectData
Host.MapObjectData = {}

---@class MapTownItem
---@field m_pos Engine.Vector2
---@field m_remove_grove_distance number
---@overload fun(p1: Engine.Vector2, p2: number): MapTownItem
Host.MapTownItem = {}

---@class MarchLine: Engine.Behaviour
---@field ResGuid integer
---@field s_fade_time number
Host.MarchLine = {}

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
function Host.MarchLine:SetColor(p1, p2, p3, p4) end

---@param p1 boolean
function Host.MarchLine:Fade(p1) end

function Host.MarchLine:LoadArrow() end

---@class MarchLineMgr: Engine.Behaviour
---@field EXT_DIS number
Host.MarchLineMgr = {}

function Host.MarchLineMgr:Init() end

---@param p1 string
---@return MarchLine?
function Host.MarchLineMgr:CreateTroopLine(p1) end

---@param p1 MarchLine?
---@param p2 Host.List<Engine.Vector3>|Engine.Vector3[]
function Host.MarchLineMgr:SetTroopLinePath(p1, p2) end

---@param p1 MarchLine?
---@param p2 number
---@param p3 number
---@param p4 number
---@param p5 number
function Host.MarchLineMgr:SetTroopLineColor(p1, p2, p3, p4, p5) end

---@param p1 MarchLine?
function Host.MarchLineMgr:DestroyTroopLine(p1) end

function Host.MarchLineMgr:Reset() end

function Host.MarchLineMgr:Clear() end

---@param p1? boolean
---@return MarchLineMgr?
function Host.MarchLineMgr.Instance(p1) end

---@class MaskSprite: MaskedSpriteBase
---@field s_mat_catch Host.Map<string, Engine.Material>
Host.MaskSprite = {}

---@param p1 string
---@param p2 number
function Host.MaskSprite:SetFloat(p1, p2) end

---@param p1 string
---@param p2? function?
function Host.MaskSprite:UpdatedMaterial(p1, p2) end

---@param p1 boolean
function Host.MaskSprite:SetCanChangeLight(p1) end

---@class MaskSpriteOld: MaskedSpriteBase
---@field s_mat_catch Host.Map<string, Engine.Material>
Host.MaskSpriteOld = {}

---@class MaskedSpriteBase: Engine.Behaviour
---@field m_mask_sprite Engine.Sprite?
Host.MaskedSpriteBase = {}

---@param p1 string
---@param p2 Engine.Color
function Host.MaskedSpriteBase:SetColor(p1, p2) end

---@class MatPingPong: Engine.Behaviour
Host.MatPingPong = {}

function Host.MatPingPong:EnterBlockOut() end

function Host.MatPingPong:ExitBlockOut() end

---@class MathUtils
Host.MathUtils = {}

---@param p1 number
---@return Engine.Vector3
function Host.MathUtils.RadianToVector3(p1) end

---@param p1 Engine.Vector3
---@return number
function Host.MathUtils.Vector3ToAngle(p1) end

---@param p1 number
---@param p2 number
---@return boolean
function Host.MathUtils.IfAngleChanged(p1, p2) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@return number
function Host.MathUtils.GetAngle(p1, p2) end

---@param p1 Engine.Vector3
---@param p2 number
---@return Engine.Vector3
function Host.MathUtils.Vector3Rotato(p1, p2) end

---@param p1 number
---@param p2 number
---@return number
function Host.MathUtils.Length(p1, p2) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@return number
function Host.MathUtils.GetDistance(p1, p2) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@return number
function Host.MathUtils.GetDistanceProx(p1, p2) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.MathUtils.GetMax(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
function Host.MathUtils.GetMin(p1, p2, p3, p4) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@return boolean
function Host.MathUtils.Vector3Equal(p1, p2) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@return boolean
function Host.MathUtils.Vector3EqualRejectY(p1, p2) end

---@param p1 number
---@param p2 number
---@return boolean
function Host.MathUtils.floatEqual(p1, p2) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@return boolean
function Host.MathUtils.IsXZEqual(p1, p2) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@param p3 number
---@return boolean
function Host.MathUtils.IsLessThen(p1, p2, p3) end

---@param p1 string?
---@param p2 Engine.Vector3
---@return Engine.Vector3
function Host.MathUtils.GetVector3ByString(p1, p2) end

---@class MatrixFlag: LevelDetailBase
Host.MatrixFlag = {}

---@class MatrixOffset
---@field type integer
---@field x_offset number
---@field z_offset number
---@overload fun(): MatrixOffset
Host.MatrixOffset = {}

---@class MatrixRow: Engine.Behaviour
Host.MatrixRow = {}

---@class Matrix_Prefab
---@field id integer
---@field name string
---@overload fun(): Matrix_Prefab
Host.Matrix_Prefab = {}

---@class NativeEventsComp: Engine.Behaviour
Host.NativeEventsComp = {}

---@param p1 integer
---@param p2 fun(a1: integer)|nil
function Host.NativeEventsComp:AddAnimatorStateEnterCb(p1, p2) end

---@param p1 integer
---@param p2 fun(a1: integer)|nil
function Host.NativeEventsComp:AddAnimatorStateExitCb(p1, p2) end

---@param p1 integer
function Host.NativeEventsComp:RemoveAnimatorStateEnterCb(p1) end

---@param p1 integer
function Host.NativeEventsComp:RemoveAnimatorStateExitCb(p1) end

---@param p1 fun(a1: string, a2: string, a3: string)|nil
function Host.NativeEventsComp:SetAnimationEventCb(p1) end

function Host.NativeEventsComp:Clear() end

---@param p1 integer
---@param p2 integer
function Host.NativeEventsComp:OnAnimatorStateEnter(p1, p2) end

---@param p1 integer
---@param p2 integer
function Host.NativeEventsComp:OnAnimatorStateExit(p1, p2) end

---@param p1? string
function Host.NativeEventsComp:AddFx(p1) end

---@param p1? string
function Host.NativeEventsComp:RemoveFx(p1) end

---@param p1? string
function Host.NativeEventsComp:AddAudio(p1) end

---@param p1? string
function Host.NativeEventsComp:RemoveAudio(p1) end

---@class NetDebugger: Engine.Behaviour
---@field TypeFilter MSG_TYPE
---@field MsgName string
---@field packages Host.List<NetPackage>
Host.NetDebugger = {}

function Host.NetDebugger:FilterChanged() end

function Host.NetDebugger:Clear() end

---@class NetPackage
---@field msgName string
---@field time number
---@field msgType MSG_TYPE
---@field uid string
---@field json string
---@overload fun(): NetPackage
Host.NetPackage = {}

function Host.NetPackage:Copy() end

---@class NetPackageCache
---@field packages Host.List<NetPackage>
Host.NetPackageCache = {}

---@param p1 string
---@param p2 integer
---@param p3 string
---@param p4? string
function Host.NetPackageCache.AddPackage(p1, p2, p3, p4) end

function Host.NetPackageCache.Clear() end

---@param p1 integer
---@param p2? string
---@return Host.List<NetPackage>
function Host.NetPackageCache.UpdateShowList(p1, p2) end

---@class NetworkMonitor: Engine.Behaviour
Host.NetworkMonitor = {}

---@class NightingGlowPlane: NightingObject
Host.NightingGlowPlane = {}

---@class NightingMask: NightingObject
---@field m_night string
---@field m_day string
---@field m_canChange boolean
Host.NightingMask = {}

---@param p1 boolean
function Host.NightingMask:SetCanChangeLight(p1) end

---@class NightingObject: Engine.Behaviour
---@field lightOnRandomTime number
Host.NightingObject = {}

---@param p1 boolean
function Host.NightingObject:SetLightOn(p1) end

---@class NightingParticle: NightingObject
---@field m_particle_path string
Host.NightingParticle = {}

function Host.NightingParticle:StopParticle() end

function Host.NightingParticle:DestroyParticle() end

---@class NoBuildGrids
---@field TileX integer (read-only)
---@field TileY integer (read-only)
---@field Grids Host.List<integer> (read-only)
---@overload fun(p1: integer, p2: integer): NoBuildGrids
Host.NoBuildGrids = {}

---@param p1 integer
function Host.NoBuildGrids:AddGrid(p1) end

function Host.NoBuildGrids:CreateMesh() end

---@class NoBuildObject
---@field Grids Host.List<integer> (read-only)
---@field MinGrid integer (read-only)
---@field MaxGrid integer (read-only)
---@overload fun(): NoBuildObject
Host.NoBuildObject = {}

---@param p1 integer
function Host.NoBuildObject:AddGrid(p1) end

---@class NoBuildObjects: Engine.Asset
---@field NoBuildObjectList Host.List<NoBuildObject>
---@overload fun(): NoBuildObjects
Host.NoBuildObjects = {}

---@class NormalHUD: HUD
---@field ObservableTransform ObservableTransform?
---@overload fun(p1: ObservableTransform?, p2: Engine.Toolkit.Widget?, p3?: boolean): NormalHUD
---@overload fun(): NormalHUD
Host.NormalHUD = {}

---@class Normalize
---@field Portion number
---@field Max number
---@field Factor number
---@field Value number
---@overload fun(p1: number, p2: number): Normalize
Host.Normalize = {}

---@param p1 number
---@param p2 number
---@return number
function Host.Normalize.GetValue(p1, p2) end

---@class ObjctPoolAutoDespawn: ObjectPoolItem
---@field m_despawn_delay number
---@field despawnCallBack fun(a1: Engine.GameObject?)|nil
Host.ObjctPoolAutoDespawn = {}

function Host.ObjctPoolAutoDespawn:Clear() end

---@class ObjectCommon
Host.ObjectCommon = {}

---@param p1 Engine.GameObject?
---@param p2 boolean
function Host.ObjectCommon.SetObjActive(p1, p2) end

---@param p1 Engine.GameObject?
---@param p2 boolean
function Host.ObjectCommon.SetActive(p1, p2) end

---@param p1 Engine.GameObject?
---@param p2 boolean
function Host.ObjectCommon.SetChildrenActive(p1, p2) end

---@param p1 Engine.Transform?
---@param p2? string
---@param p3? boolean
---@return Engine.Transform?
function Host.ObjectCommon.GetTransChild(p1, p2, p3) end

---@param p1 Engine.Transform?
---@param p2? string
---@param p3? boolean
---@return Engine.GameObject?
function Host.ObjectCommon.GetChild(p1, p2, p3) end

---@param p1 Engine.GameObject?
---@param p2 string
---@return Engine.GameObject?
function Host.ObjectCommon.GetDirectChild(p1, p2) end

---@param p1 Engine.GameObject?
---@param p2 string
---@return Engine.GameObject?
function Host.ObjectCommon.GetParentGameObject(p1, p2) end

---@param p1 Engine.GameObject?
---@param p2 integer
---@return boolean
function Host.ObjectCommon.SetObjAllChildLayer(p1, p2) end

---@param p1 Engine.GameObject?
---@param p2 integer
function Host.ObjectCommon.SetObjectAndChildrenLayer(p1, p2) end

---@param p1 Engine.GameObject?
function Host.ObjectCommon.DestoryChildren(p1) end

---@param p1 Engine.GameObject?
---@param p2 Engine.Transform?
---@return Engine.GameObject?
function Host.ObjectCommon.Instantiate(p1, p2) end

---@class ObjectPoolItem: Engine.Behaviour
---@field IsTest boolean
---@field emDestroy integer
Host.ObjectPoolItem = {}

function Host.ObjectPoolItem:Disable() end

function Host.ObjectPoolItem:OnSpawn() end

function Host.ObjectPoolItem:OnDespawn() end

---@class ObservableTransform
---@field Transform Engine.Transform?
---@field Position Engine.Vector3
---@field LocalPosition Engine.Vector3
---@overload fun(p1: Engine.Transform?): ObservableTransform
---@overload fun(): ObservableTransform
Host.ObservableTransform = {}

---@param p1 function?
function Host.ObservableTransform:Subcribe(p1) end

---@param p1 function?
function Host.ObservableTransform:Unsubcribe(p1) end

---@class OcclusionFade: Engine.Behaviour
---@field currentHitObject Engine.GameObject?
---@field sphereRadius number
---@field maxDistance number
---@field layerMask integer
Host.OcclusionFade = {}

---@class OnGuiHandler: Engine.Behaviour
Host.OnGuiHandler = {}

---@param p1 function?
function Host.OnGuiHandler:BindEvent(p1) end

---@param p1 fun(a1: boolean)|nil
function Host.OnGuiHandler:SetApplicationFocus(p1) end

---@class ParticleEvent: Engine.Behaviour
Host.ParticleEvent = {}

---@class PatrolSoldier: Engine.Behaviour
---@field m_debug boolean
---@field m_seq_points Host.List<Engine.GameObject>
---@field m_posNum integer
---@field m_segmentNum integer
Host.PatrolSoldier = {}

---@param p1 integer
---@return Engine.Vector3
function Host.PatrolSoldier:GetSoldierPos(p1) end

---@param p1 integer
---@return Host.List<Engine.Vector2>|nil
function Host.PatrolSoldier:GetSoldierPath(p1) end

---@class People: Engine.Behaviour
---@field WorldPaths Host.List<Engine.Vector2>
---@field m_resource_icon Host.List<Engine.GameObject>
---@field m_footprint_gameobject Engine.GameObject?
---@field m_state People.ENMU_CITIZEN_STAT
Host.People = {}

---@return boolean
function Host.People:IsStop() end

function Host.People:ResetUnitPos() end

function Host.People:FadeOut() end

function Host.People:OnSpawn() end

function Host.People:OnDespawn() end

---@param p1 People
---@param p2 Engine.GameObject
---@param p3 Engine.Color
function Host.People.InitCitizenS(p1, p2, p3) end

---@param p1 People
---@param p2 People.ENMU_CITIZEN_STAT
---@param p3 Engine.Vector2
---@param p4 Engine.Vector2
---@param p5 number
---@param p6? People.ENMU_CARRY_RESOURCE_TYPE
function Host.People.SetStateS(p1, p2, p3, p4, p5, p6) end

---@param p1 People
function Host.People.ResetUnitPosS(p1) end

---@param p1 People
---@param p2 boolean
function Host.People.SetUnitActiveS(p1, p2) end

---@param p1 People?
---@param p2 boolean
function Host.People.SetUnitFootprintsActiveS(p1, p2) end

---@param p1 People?
function Host.People.FadeOutS(p1) end

---@enum People.ENMU_CARRY_RESOURCE_TYPE
Host.People.ENMU_CARRY_RESOURCE_TYPE = {
  FOOD = 0,
  WOOD = 1,
  STONE = 2,
  GOLD = 3,
  BUCKET = 4,
  NONE = 5,
  NUM = 6,
}

---@enum People.ENMU_CITIZEN_STAT
Host.People.ENMU_CITIZEN_STAT = {
  IDLE = 0,
  MOVE = 1,
  FIGHT = 2,
  RUN = 3,
  WORK = 4,
  CARRY = 5,
  BUILD = 6,
  FIREFIGHTING = 7,
  HIDE = 8,
  DEAD = 9,
  NUMBER = 10,
}

---@class Pos2
---@field x integer
---@field y integer
---@operator add(Pos2): Pos2
---@operator sub(Pos2): Pos2
---@operator mul(integer): Pos2
---@operator div(integer): Pos2
---@overload fun(p1: integer, p2: integer): Pos2
---@overload fun(): Pos2
Host.Pos2 = {}

---@class PosHUD: HUD
---@field Pos Engine.Vector3
---@overload fun(p1: Engine.Vector3, p2: Engine.Toolkit.Widget?): PosHUD
---@overload fun(): PosHUD
Host.PosHUD = {}

---@class PosHelper
---@field Const100 integer
---@field Const6 integer
---@field Const30 integer
---@field TIlE_BASE_SIZE integer
---@field ServerToClientShow integer
Host.PosHelper = {}

---@param p1 integer
---@return integer
---@overload fun(p1: number): number
---@overload fun(p1: PosInfo): Engine.Vector3
function Host.PosHelper.ServerUnitToClientUnit(p1) end

---@param p1 Engine.Vector2
---@return Engine.Vector3
function Host.PosHelper.ServerUnitToClientUnit_Vec3(p1) end

---@param p1 Engine.Vector2
---@return Engine.Vector2
function Host.PosHelper.ServerUnitToClientUnit_Vec2(p1) end

---@param p1 number
---@return integer
---@overload fun(p1: PosInfo): Pos2
function Host.PosHelper.ServerUnitToClientPos(p1) end

---@param p1 number
---@return integer
function Host.PosHelper.ServerUnitToClientGrid(p1) end

---@param p1 PosInfo
---@return Engine.Vector3
function Host.PosHelper.ServerPosToClient(p1) end

---@param p1 PosInfo
---@return Engine.Vector2
function Host.PosHelper.ServerPosToLocal(p1) end

---@param p1 number
---@return integer
function Host.PosHelper.ClientUnitToServerUnit(p1) end

---@param p1 number
---@return integer
---@overload fun(p1: Engine.Vector3): Pos2
---@overload fun(p1: Engine.Vector2): Pos2
function Host.PosHelper.ClientUnitToClientPos(p1) end

---@param p1 number
---@return integer
---@overload fun(p1: Engine.Vector3): Pos2
function Host.PosHelper.ClientUnitToClientGrid(p1) end

---@param p1 number
---@return integer
function Host.PosHelper.ClientPosToServerUnit(p1) end

---@param p1 number
---@return integer
function Host.PosHelper.ClientPosToServerPos(p1) end

---@param p1 number
---@return integer
function Host.PosHelper.ClientPosToClientUnit(p1) end

---@param p1 number
---@return integer
function Host.PosHelper.ClientGridToClientUnit(p1) end

---@param p1 integer
---@param p2 integer
---@return Engine.Vector3
function Host.PosHelper.TileToWorldPos(p1, p2) end

---@param p1 integer
---@return Pos2
function Host.PosHelper.FogIndexToTile(p1) end

---@class PosInfo
---@field x integer
---@field HasX boolean
---@field y integer
---@field HasY boolean
---@field max_field_count integer
---@overload fun(): PosInfo
Host.PosInfo = {}

---@return integer
function Host.PosInfo:Tag() end

---@class Projector_Rotate: Engine.Behaviour
---@field RotationSpeed number
Host.Projector_Rotate = {}

---@class Projector_Scale: Engine.Behaviour
---@field Scale number
Host.Projector_Scale = {}

---@class Projector_Sector_Scale: Engine.Behaviour
---@field Scale number
Host.Projector_Sector_Scale = {}

---@class ProvinceName
---@field m_pos Engine.Vector3
---@field m_province_name string
---@overload fun(): ProvinceName
Host.ProvinceName = {}

---@class QualitySettingControl
---@field Instance QualitySettingControl? (read-only)
---@overload fun(): QualitySettingControl
Host.QualitySettingControl = {}

---@param p1 QualitySettingingEnum
---@return boolean
function Host.QualitySettingControl:SetRenderQuality(p1) end

---@param p1 integer
function Host.QualitySettingControl:SetShadowsMaxDistance(p1) end

---@class QualitySettingData: Engine.Behaviour
---@field m_2DHight Engine.PipelineAsset?
---@field m_3DHight Engine.PipelineAsset?
---@field m_UIShowHero Engine.PipelineAsset?
Host.QualitySettingData = {}

---@enum QualitySettingingEnum
Host.QualitySettingingEnum = {
  Map2D_High = 0,
  uiShowHero = 1,
  RPG3D_High = 2,
}

---@class QuilGenConfig
---@field LuaCallHost Host.List<Host.Type>
---@field HostCallLua Host.List<Host.Type>
Host.QuilGenConfig = {}

---@class RPGController: Engine.Behaviour
---@field DemoCharacter Engine.Transform?
---@field HostContainer RpgHostController?
---@field MobileUI Engine.Transform?
---@field CameraRoot Engine.Transform?
---@field CameraMain Engine.Camera?
---@field CharacterCamera Engine.Transform?
---@field isActiviteHostContainer boolean
Host.RPGController = {}

function Host.RPGController:EnterRPG() end

function Host.RPGController:ExitRPG() end

function Host.RPGController:EnterFight() end

function Host.RPGController:ExitFight() end

---@param p1 boolean
function Host.RPGController:SetRenderFeatureEnable(p1) end

function Host.RPGController:DisableRenderFeature() end

---@class RPGMapSetting: Engine.Behaviour
---@field h number
---@field s number
---@field v number
---@field useFog boolean
---@field FogHeightParams Engine.Vector4
---@field FogFarColor Engine.Color
---@field FogNearColor Engine.Color
---@field Instance RPGMapSetting? (read-only)
Host.RPGMapSetting = {}

---@param p1 Engine.Vector3
---@overload fun(self: RPGMapSetting, p1: number, p2: number, p3: number)
function Host.RPGMapSetting:ChangeHSV(p1) end

---@param p1 boolean
function Host.RPGMapSetting:OpenFog(p1) end

function Host.RPGMapSetting:SetFog() end

---@class RPGModelComponent: Engine.Behaviour
---@field Foot Engine.Transform?
---@field Body Engine.Transform?
---@field Head Engine.Transform?
---@field Mouth Engine.Transform?
---@field LeftHand Engine.Transform?
---@field RightHand Engine.Transform?
---@field HPBarRoot Engine.Transform?
Host.RPGModelComponent = {}

function Host.RPGModelComponent:Bind() end

---@param p1? string
---@return Engine.Transform?
function Host.RPGModelComponent:GetByName(p1) end

---@class RPGTool
---@overload fun(): RPGTool
Host.RPGTool = {}

---@enum RPG_RenderLayer
Host.RPG_RenderLayer = {
  BlockOut = 3,
}

---@class RealTimeParticle: Engine.Behaviour
Host.RealTimeParticle = {}

---@class RedPointMgr: Engine.Behaviour
Host.RedPointMgr = {}

function Host.RedPointMgr:Init() end

---@param p1 integer
function Host.RedPointMgr:InitRedPoint(p1) end

---@param p1 integer
---@param p2 fun(a1: integer)|nil
function Host.RedPointMgr:RegisterHandler(p1, p2) end

---@param p1 integer
function Host.RedPointMgr:RemoveHandler(p1) end

---@param p1 integer
function Host.RedPointMgr:SetByChildCount(p1) end

---@param p1 integer
---@param p2 integer
function Host.RedPointMgr:SetNum(p1, p2) end

---@param p1 integer
---@param p2 integer
function Host.RedPointMgr:ChangeNum(p1, p2) end

---@param p1 integer
---@return integer
function Host.RedPointMgr:GetNum(p1) end

---@param p1 integer
---@param p2 integer
---@return boolean
---@overload fun(self: RedPointMgr, p1: integer, p2: Host.List<integer>|integer[])
function Host.RedPointMgr:AddChild(p1, p2) end

---@param p1 integer
---@return boolean
---@overload fun(self: RedPointMgr, p1: Host.List<integer>|integer[])
function Host.RedPointMgr:RemoveChild(p1) end

---@param p1? boolean
---@return RedPointMgr?
function Host.RedPointMgr.Instance(p1) end

---@class RenderImage
---@field modelRoot Engine.Transform? (read-only)
---@field parentRoot Engine.Transform? (read-only)
---@field MODEL_SHOW integer
---@overload fun(p1: table?, p2: table?): RenderImage
---@overload fun(): RenderImage
Host.RenderImage = {}

---@param p1 Engine.Toolkit.Graph
---@param p2 Engine.Camera?
---@param p3 Engine.Transform?
---@param p4 boolean
function Host.RenderImage:InitRenderImage(p1, p2, p3, p4) end

---@param p1 boolean
function Host.RenderImage:Dispose(p1) end

---@param p1 Engine.Toolkit.Loader?
---@param p2 function?
---@overload fun(self: RenderImage, p1: Engine.Toolkit.Loader?, p2: Engine.Toolkit.Loader?, p3: function?)
function Host.RenderImage:SetBackground(p1, p2) end

---@param p1 fun(a1: Engine.RaycastHit)|nil
---@return boolean
function Host.RenderImage:EmitRay(p1) end

---@param p1 string
---@param p2? string
---@param p3? function?
function Host.RenderImage:LoadModel(p1, p2, p3) end

function Host.RenderImage:UnloadModel() end

---@param p1 number
function Host.RenderImage:StartRotate(p1) end

function Host.RenderImage:StopRotate() end

---@param p1 boolean
function Host.RenderImage:SetVisibleModel(p1) end

---@param p1? string
---@param p2? string
---@param p3? boolean
function Host.RenderImage:PlayAnimation(p1, p2, p3) end

---@param p1? string
---@param p2? integer
---@return boolean
function Host.RenderImage:IsPlayAnim(p1, p2) end

---@param p1 integer
function Host.RenderImage:SetCameraFieldOfView(p1) end

---@param p1 number
function Host.RenderImage:SetGroundPositionZ(p1) end

---@param p1 boolean
function Host.RenderImage:SetVisible(p1) end

---@param p1 boolean
function Host.RenderImage:SetEnabled(p1) end

---@class RenderImageCfg
---@field renderImage RenderImage?
---@field ambientMode Engine.AmbientMode
---@field ambientSkyColor Engine.Color
---@field ambientEquatorColor Engine.Color
---@field ambientGroundColor Engine.Color
---@field qualitySettinging QualitySettingingEnum
---@field isUseBackground boolean
---@overload fun(): RenderImageCfg
Host.RenderImageCfg = {}

---@class RenderImageMgr
---@field renderImages Host.List<RenderImageCfg>
---@field Instance RenderImageMgr (read-only)
---@overload fun(): RenderImageMgr
Host.RenderImageMgr = {}

function Host.RenderImageMgr:InitRenderImage() end

function Host.RenderImageMgr:BindCamera() end

function Host.RenderImageMgr:Clear() end

---@param p1 table?
---@param p2 table?
---@return RenderImage?
function Host.RenderImageMgr:CreateRenderImage(p1, p2) end

function Host.RenderImageMgr:Dispose() end

---@param p1 RenderImageCfg
function Host.RenderImageMgr:SetRenderSettings(p1) end

---@class RenderLayerMaskDefine: Engine.Behaviour
---@field BUFFERR_ENDERALYERMASK integer
---@field RPGBlockOut_ENDERALYERMASK integer
Host.RenderLayerMaskDefine = {}

---@class ResourcesSetting
---@field BundleFxFolder string
---@field BundleSceneFolder string
---@field BundleCinemaFolder string
---@field BundleUIPrefabFolder string
---@field BundleUITextureFolder string
---@field BundleUIParticleFolder string
---@field BundleUIIconFolder string
---@field BundleUIPrefabResFolder string
---@field BundleAudioFolder string
---@field BundleConfFolder string
---@field BundleConfPBFolder string
---@field BundleBlockFolder string
---@field BundleCharacterFolder_Ani string
---@field BundleCharacterFolder_Mat string
---@field BundleCharacterFolder_Bone string
---@field BundleCharacterFolder_Mesh string
---@field BundleItemFolder_Mat string
---@field BundleItemFolder_Mesh string
---@field PrefabCharacterFolder_Ani string
---@field PrefabCharacterFolder_Mat string
---@field PrefabCharacterFolder_Bone string
---@field PrefabCharacterFolder_Mesh string
---@field PrefabItemFolder_Mat string
---@field PrefabItemFolder_Mesh string
---@field PrefabFxFolder string
---@field PrefabCinemaFolder string
---@field PrefabUIFolder string
---@field PrefabFolder string
---@field UICommonFolder string
---@field UIIconFolder string
---@field UITextureFolder string
---@field UIParticleFolder string
---@field AudioFolder string
---@field UIIconEPackFolder string
---@field UIIconSkillFolder string
---@field PrefabBattleItemFolder string
---@field BundleFolder string
---@field BundleExtensions string
---@field AppDataPath string (read-only)
---@field ScenePath string
---@field SceneRoot_Low string
---@field SceneRoot_Medium string
---@field SceneRoot_High string
---@field SceneRoot_Scene string
---@field PkgResourceCharacter string
---@field PkgResourceItem string
Host.ResourcesSetting = {}

---@param p1 string
---@param p2 string
---@param p3 string
---@return string
function Host.ResourcesSetting.GetPrefabBundleName(p1, p2, p3) end

---@param p1 string
---@param p2 string
---@param p3 boolean
---@return string
function Host.ResourcesSetting.GetBundleName(p1, p2, p3) end

---@param p1 string
---@param p2 string
---@return string
function Host.ResourcesSetting.GetBlockBundleName(p1, p2) end

---@param p1 string
---@param p2 string
---@return string
function Host.ResourcesSetting.GetExtensions(p1, p2) end

---@class RotateSquar
---@field m_world_corners Host.List<Engine.Vector2> (read-only)
---@field m_local_corners Host.List<Engine.Vector2> (read-only)
---@overload fun(p1: Engine.Vector2, p2: Engine.Vector2): RotateSquar
---@overload fun(): RotateSquar
Host.RotateSquar = {}

---@param p1 Engine.Vector2
---@param p2 Engine.Vector2
function Host.RotateSquar:UpdateRect(p1, p2) end

---@param p1 RotateSquar
---@return boolean
function Host.RotateSquar:Overlaps(p1) end

---@param p1 RotateSquar
---@return boolean
function Host.RotateSquar:Contains(p1) end

---@class RpgHostController: Engine.Behaviour
---@field entityHost RPG.EntityHost?
---@field delay number
---@field changeSpeed number
---@field movementX number
---@field movementY number
Host.RpgHostController = {}

---@param p1 Engine.Vector3
---@param p2 Engine.Transform
function Host.RpgHostController:Acitvite(p1, p2) end

function Host.RpgHostController:SetJosyBegin() end

function Host.RpgHostController:SetJosyEnd() end

---@class RpgMaterialTool: Engine.Behaviour
---@field currEffectName string
---@field p1 string
---@field p2 string
---@field p3 string
---@field p4 string
---@field isRest boolean
---@field isAddTest boolean
Host.RpgMaterialTool = {}

---@param p1 string
---@param p2? string
---@param p3? string
---@param p4? string
---@param p5? string
function Host.RpgMaterialTool:AddMaterial(p1, p2, p3, p4, p5) end

function Host.RpgMaterialTool:RestMaterial() end

function Host.RpgMaterialTool:DestroyMaterial() end

---@class Rss: LevelDetailBase
Host.Rss = {}

---@param p1 Engine.GameObject?
function Host.Rss:SetLodGo(p1) end

---@param p1 boolean
function Host.Rss:SetLodType(p1) end

---@class Sandstorm: Engine.Behaviour
---@field WindForce number
Host.Sandstorm = {}

---@class ShaderUseZuboTime: Engine.Behaviour
---@field ID_ZuboTime any (read-only)
Host.ShaderUseZuboTime = {}

---@class ShadowAreaTrigger: Engine.Behaviour
Host.ShadowAreaTrigger = {}

---@param p1 fun(a1: Engine.Collider)|nil
function Host.ShadowAreaTrigger:SetCollisionEnterCb(p1) end

---@param p1 fun(a1: Engine.Collider)|nil
function Host.ShadowAreaTrigger:SetCollisionLeaveCb(p1) end

---@param p1 fun(a1: Engine.Collider)|nil
function Host.ShadowAreaTrigger:SetCollisionStayCb(p1) end

function Host.ShadowAreaTrigger:ClearCallbacks() end

---@class ShakeCamera: Engine.Behaviour
---@field ShakeText boolean
Host.ShakeCamera = {}

---@param p1 number
---@param p2 number
---@param p3 number
function Host.ShakeCamera:Shake(p1, p2, p3) end

function Host.ShakeCamera:Vibrate() end

---@class SkillAreaTool: Engine.Behaviour
---@field drawType DrawType
---@field angle number
---@field radius number
---@field length number
---@field width number
---@field isEnemy boolean
Host.SkillAreaTool = {}

---@param p1 integer
---@param p2 number
---@param p3 number
---@param p4 number
---@param p5 number
---@param p6 Engine.Transform?
---@param p7 integer
function Host.SkillAreaTool:LuaCallStartDraw(p1, p2, p3, p4, p5, p6, p7) end

function Host.SkillAreaTool:LuaCallStopDraw() end

function Host.SkillAreaTool:destroy() end

---@class SlotFollower: CellBase
Host.SlotFollower = {}

---@class SpiteAnimation: FlipBook
Host.SpiteAnimation = {}

---@class SpriteArray
---@field m_sprite_array Host.List<Engine.Sprite>
---@overload fun(): SpriteArray
Host.SpriteArray = {}

---@class SpriteNumber: Engine.Behaviour
---@field SRS Host.List<Engine.SpriteRenderer> (read-only)
---@field SpriteFetcher ISpriteFetcher?
Host.SpriteNumber = {}

---@param p1 integer
---@param p2 number
---@param p3 number
---@param p4 number
function Host.SpriteNumber:SetNumber(p1, p2, p3, p4) end

---@class SpriteStateArray
---@field m_direction Host.List<SpriteArray>
---@field m_update_rate number
---@overload fun(): SpriteStateArray
Host.SpriteStateArray = {}

---@class SpriteUI: Engine.Behaviour
Host.SpriteUI = {}

---@param p1 string
function Host.SpriteUI:SetLayer(p1) end

---@param p1 number
function Host.SpriteUI:SetScale(p1) end

---@param p1 integer
function Host.SpriteUI:SetOrderLayer(p1) end

---@param p1 boolean
---@param p2 integer
function Host.SpriteUI:SetMaterialsNormal(p1, p2) end

---@class SquareHelper
---@field Instance SquareHelper (read-only)
Host.SquareHelper = {}

---@param p1 integer
---@param p2 integer
---@overload fun(self: SquareHelper)
function Host.SquareHelper:InitUnitId(p1, p2) end

---@param p1 Host.List<TroopsCell>|TroopsCell[]
---@param p2 Host.List<TroopsHero>|TroopsHero[]
---@param p3 integer
---@return string
function Host.SquareHelper:GetSquareString(p1, p2, p3) end

---@param p1 integer
---@param p2? any
---@return string
function Host.SquareHelper:GetBarbarianDes(p1, p2) end

function Host.SquareHelper:InitUnitPrefabDict() end

function Host.SquareHelper:Clear() end

---@param p1 table?
---@param p2 table?
---@param p3 table?
---@param p4 integer
---@return string
function Host.SquareHelper.GetSquareStringFromLua(p1, p2, p3, p4) end

---@class SquareMesh: Engine.Behaviour
---@field Mat Engine.Material?
---@field MF Engine.MeshFilter?
---@field MR Engine.MeshRenderer?
Host.SquareMesh = {}

---@param p1 number
---@param p2 integer
function Host.SquareMesh:Set(p1, p2) end

---@param p1 Engine.Color
function Host.SquareMesh:SetColor(p1) end

---@param p1 number
---@param p2 integer
---@return Engine.Mesh?
function Host.SquareMesh.CreateMesh(p1, p2) end

---@class StateBehaviorTrigger: Engine.StateMachineBehaviour
---@overload fun(): StateBehaviorTrigger
Host.StateBehaviorTrigger = {}

---@class StoryDebugger: Engine.Behaviour
---@field targetTypeName string
---@field storyAssetPath string
---@field storyAsset Engine.Asset?
Host.StoryDebugger = {}

---@param p1 string
---@param p2 string
function Host.StoryDebugger:SetRunNode(p1, p2) end

---@class TextureSheetAnimationSimple: FlipBook
Host.TextureSheetAnimationSimple = {}

---@param p1 TextureSheetAnimationSimple
function Host.TextureSheetAnimationSimple.PlayS(p1) end

---@param p1 TextureSheetAnimationSimple
function Host.TextureSheetAnimationSimple.StopS(p1) end

---@class TextureSpriteFetcher: ISpriteFetcher
---@field TexturePath string
---@field SpritePrefix string
---@overload fun(p1: integer): TextureSpriteFetcher
Host.TextureSpriteFetcher = {}

---@class ThirdCamera: Engine.Behaviour
---@field target Engine.Transform?
---@field isOpen boolean
Host.ThirdCamera = {}

function Host.ThirdCamera:SwipeScreen() end

---@class TileMapHelper: Engine.Behaviour
Host.TileMapHelper = {}

---@class TimeLineComponent: Engine.Behaviour
Host.TimeLineComponent = {}

---@class TimeLineSoundCompoent: Engine.Behaviour
Host.TimeLineSoundCompoent = {}

---@class TimelineEventsComp: Engine.Behaviour
Host.TimelineEventsComp = {}

---@param p1 fun(a1: string, a2: string)|nil
function Host.TimelineEventsComp:SetTimelineEventCb(p1) end

function Host.TimelineEventsComp:Clear() end

---@param p1? string
function Host.TimelineEventsComp:PlayAnim(p1) end

---@param p1? string
function Host.TimelineEventsComp:PlayCameraAnim(p1) end

---@param p1? string
function Host.TimelineEventsComp:AddFx(p1) end

---@param p1? string
function Host.TimelineEventsComp:RemoveFx(p1) end

---@param p1? string
function Host.TimelineEventsComp:SetCameraCullingMask(p1) end

function Host.TimelineEventsComp:TimelineEnd() end

---@class TownAdorning: Engine.Behaviour
---@field m_sprite Host.List<Engine.Sprite>
---@field m_sprite_mask Host.List<Engine.Sprite>
Host.TownAdorning = {}

---@param p1 integer
function Host.TownAdorning:SetIndex(p1) end

---@class TownBuilding: Engine.Behaviour
---@field upgradeIcon Engine.GameObject?
---@field colliders Host.List<Engine.BoxCollider>
---@field colorSprites Host.List<Engine.SpriteRenderer>
Host.TownBuilding = {}

---@param p1 boolean
function Host.TownBuilding:EnableUpgrade(p1) end

---@param p1 number
function Host.TownBuilding:SetColliderOrder(p1) end

---@param p1 Engine.Color
function Host.TownBuilding:SetColor(p1) end

---@class TownBuildingContainer: Engine.Behaviour
---@field m_age_change_curve Engine.AnimationCurve
Host.TownBuildingContainer = {}

---@param p1 fun(a1: boolean)|nil
function Host.TownBuildingContainer:SetApplicationFocus(p1) end

---@param p1 TownBuildingContainer?
---@param p2 number
---@return number
function Host.TownBuildingContainer.GetChangeBuildingNumS(p1, p2) end

---@class TownCenterFloor: Engine.Behaviour
---@field city Engine.GameObject?
---@field map Engine.GameObject?
Host.TownCenterFloor = {}

---@param p1 TownCenterFloor.State
function Host.TownCenterFloor:SetState(p1) end

---@enum TownCenterFloor.State
Host.TownCenterFloor.State = {
  None = 0,
  City = 1,
  Map = 2,
}

---@class TownSearch: Engine.Behaviour
---@field CITY_GRID_SIZE number
---@field CITY_GRID_SIZE_HALF number
---@field CITY_GRID_SIZE_RECIPROCAL integer
Host.TownSearch = {}

---@param p1 Host.List<integer>|integer[]|nil
---@param p2 integer
---@param p3 Engine.Transform?
function Host.TownSearch:SetFinderMap(p1, p2, p3) end

---@param p1 Engine.Vector2
---@param p2 Engine.Vector2
---@return Host.List<Engine.Vector2>|nil
function Host.TownSearch:GetPath(p1, p2) end

---@param p1 Engine.Vector2
---@param p2 Engine.Vector2
---@param p3? boolean
---@return Host.List<Engine.Vector2>
function Host.TownSearch:GetFindWorldPaths(p1, p2, p3) end

---@param p1 Engine.Vector2
---@return boolean
function Host.TownSearch:CheckEndPointCanWalk(p1) end

---@return Engine.Vector2
function Host.TownSearch:GetRandPos() end

---@param p1 Host.List<Engine.Vector2>|Engine.Vector2[]
---@param p2? boolean
---@return Host.List<Engine.Vector2>
function Host.TownSearch:ConverTilePathToWorldPath(p1, p2) end

---@param p1 number
---@param p2 number
---@param p3? boolean
---@return Engine.Vector3
function Host.TownSearch:ConvertTileToLocal(p1, p2, p3) end

---@param p1 number
---@param p2 number
---@param p3? boolean
---@return Engine.Vector2
function Host.TownSearch:MakeWorldPosFormLocal(p1, p2, p3) end

---@param p1 Engine.Vector3
---@return Engine.Vector2
function Host.TownSearch:ConvertLocalToTile(p1) end

---@return string
function Host.TownSearch:GetMapMd5() end

---@param p1 string
function Host.TownSearch:SetMapMd5(p1) end

---@param p1 Host.List<integer>|integer[]
---@param p2 Host.List<integer>|integer[]|nil
---@param p3 Host.List<Engine.Vector2>|Engine.Vector2[]
function Host.TownSearch:Draw(p1, p2, p3) end

---@param p1 TownSearch
---@param p2 Engine.Vector2
---@param p3 Engine.Vector2
---@return Host.List<Engine.Vector2>|nil
function Host.TownSearch.GetPathS(p1, p2, p3) end

---@class TrailsClear: Engine.Behaviour
Host.TrailsClear = {}

---@class TransformX
Host.TransformX = {}

---@class Troops: FormationBase
---@field m_formation_last_state Troops.ENMU_SQUARE_STAT
---@field isHide boolean
---@field howToFindTarget Troops.FIND_TARGET_TYPE
---@field hero Cell?
Host.Troops = {}

---@param p1 string
function Host.Troops:SetHeroLevelUpEffective(p1) end

---@param p1 Troops.ENMU_SQUARE_STAT
---@param p2 Engine.Vector3
---@param p3 Engine.Vector3
---@param p4 number
function Host.Troops:SetState(p1, p2, p3, p4) end

---@param p1 Troops.ENMU_SQUARE_STAT
---@param p2 boolean
function Host.Troops:TransformAtkFormationImmediately(p1, p2) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
function Host.Troops:InitPoisition(p1, p2) end

---@param p1 integer
function Host.Troops:UpdateLodNow(p1) end

function Host.Troops:ReCalcTarget() end

---@param p1 Troops?
function Host.Troops:SetAttackTarget(p1) end

function Host.Troops:CalcAttackTarget() end

---@return Host.List<Host.List<CellClone>>
function Host.Troops:GetAllRows() end

---@return MatrixRow?
function Host.Troops:GetHeroDefend() end

---@param p1 integer
---@return MatrixRow?
function Host.Troops:GetDefendRow(p1) end

---@param p1 Troops?
function Host.Troops:AddAttacker(p1) end

---@param p1 integer
function Host.Troops:ClearTargets(p1) end

---@param p1 Troops?
function Host.Troops:RemoveAttacker(p1) end

---@param p1 Engine.GameObject?
function Host.Troops:SetAttackCity(p1) end

function Host.Troops:AttackCity() end

function Host.Troops:Hide() end

function Host.Troops:EnterAttackState() end

function Host.Troops:ExitAttackState() end

---@param p1? any
function Host.Troops:ReservedFunc1(p1) end

---@param p1? any
function Host.Troops:ReservedFunc2(p1) end

---@param p1? any
function Host.Troops:ReservedFunc3(p1) end

---@param p1? any
function Host.Troops:ReservedFunc4(p1) end

---@param p1? any
function Host.Troops:ReservedFunc5(p1) end

---@param p1? any
function Host.Troops:ReservedFunc6(p1) end

---@param p1 Troops?
---@param p2 string?
---@param p3 Engine.Color
function Host.Troops.InitFormationS(p1, p2, p3) end

---@param p1 Troops?
---@param p2 Troops.ENMU_SQUARE_STAT
---@param p3 Engine.Vector3
---@param p4 Engine.Vector3
---@param p5 number
function Host.Troops.SetStateS(p1, p2, p3, p4, p5) end

---@param p1 Troops?
---@param p2 string?
function Host.Troops.SetFormationInfoS(p1, p2) end

---@param p1 Troops?
---@param p2 Engine.Vector3
---@param p3 Engine.Vector3
function Host.Troops.InitPositionS(p1, p2, p3) end

---@param p1 Troops?
---@param p2 Engine.Color
function Host.Troops.ChangeUnitColorS(p1, p2) end

---@param p1 Troops?
---@param p2 string
function Host.Troops.SetHeroLevelUpEffectiveS(p1, p2) end

---@param p1 Troops?
function Host.Troops.RageFullS(p1) end

---@param p1 Troops?
---@param p2 integer
---@param p3 Engine.Vector3
---@param p4 string?
---@param p5 number
function Host.Troops.TriggerSkillS(p1, p2, p3, p4, p5) end

---@param p1 Troops?
function Host.Troops.EnterAttackStateS(p1) end

---@param p1 Troops?
function Host.Troops.ExitAttackStateS(p1) end

---@enum Troops.ENMU_MATRIX_TYPE
Host.Troops.ENMU_MATRIX_TYPE = {
  COMMON = 0,
  BARBARIAN = 1,
  RALLY = 2,
  SHAMAN_GUARDIAN = 3,
}

---@enum Troops.ENMU_SQUARE_STAT
Host.Troops.ENMU_SQUARE_STAT = {
  IDLE = 0,
  MOVE = 1,
  FIGHT = 2,
  DEAD = 3,
  SET_AROUND = 4,
  NUMBER = 5,
}

---@enum Troops.ENUM_FORMATION_CAMP
Host.Troops.ENUM_FORMATION_CAMP = {
  Mine = 0,
  Ally = 1,
  Enemy = 2,
}

---@enum Troops.ENUM_HERO_PRIORITY
Host.Troops.ENUM_HERO_PRIORITY = {
  Prio1 = 1,
  Prio2 = 2,
}

---@enum Troops.ENUM_SQUARE_CATEGORY
Host.Troops.ENUM_SQUARE_CATEGORY = {
  Hero = 0,
  Infantry = 1,
  Cavalry = 2,
  Archery = 3,
  Siege = 4,
  NUMBER = 5,
}

---@enum Troops.FIND_TARGET_TYPE
Host.Troops.FIND_TARGET_TYPE = {
  FirstRow = 0,
  Random = 1,
}

---@class TroopsCell
---@field unitId integer
---@field unitCount integer
---@field unitMaxCount integer
---@field unitType integer
---@field unitLevel integer
---@field unitserverId integer
---@overload fun(): TroopsCell
Host.TroopsCell = {}

---@class TroopsData
---@field type integer
---@field num integer
---@field numRowWidth number
---@field spacing number
---@overload fun(p1: integer, p2: integer): TroopsData
---@overload fun(p1: integer, p2: number): TroopsData
---@overload fun(): TroopsData
Host.TroopsData = {}

---@class TroopsDatas
---@field dicRowData Host.Map<integer, Host.List<TroopsData>>
---@field dicRowWidthData Host.Map<integer, Host.List<TroopsData>>
---@field dicForwardSpacingData Host.Map<integer, Host.List<TroopsData>>
---@field dicBackward_spacingData Host.Map<integer, Host.List<TroopsData>>
---@field dicNumberbySumData Host.Map<integer, Host.List<DatabyNumberbySum>>
---@field dicSquareOffset Host.Map<integer, Host.List<MatrixOffset>>
---@field dicArmyOffset Host.Map<integer, Host.Map<integer, Engine.Vector2>>
---@field dicSquare_prefab Host.Map<integer, Matrix_Prefab>
---@field Instance TroopsDatas (read-only)
Host.TroopsDatas = {}

---@param p1 integer
---@return boolean
function Host.TroopsDatas:IsHaveListData(p1) end

---@param p1 integer
---@return Host.List<TroopsData>|nil
function Host.TroopsDatas:GetListData(p1) end

---@param p1 integer
---@return boolean
function Host.TroopsDatas:IsHaveListRow_Width(p1) end

---@param p1 integer
---@return Host.List<TroopsData>|nil
function Host.TroopsDatas:GetListRow_Width(p1) end

---@param p1 integer
---@return boolean
function Host.TroopsDatas:IsHaveGetListForwardSpacingData(p1) end

---@param p1 integer
---@return Host.List<TroopsData>|nil
function Host.TroopsDatas:GetListForwardSpacingData(p1) end

---@param p1 integer
---@return boolean
function Host.TroopsDatas:IsHaveGetListBackward_spacingData(p1) end

---@param p1 integer
---@return Host.List<TroopsData>|nil
function Host.TroopsDatas:GetListBackward_spacingData(p1) end

---@param p1 integer
---@return boolean
function Host.TroopsDatas:IsHaveGetListDatabyNumberbyData(p1) end

---@param p1 integer
---@return Host.List<DatabyNumberbySum>|nil
function Host.TroopsDatas:GetListDatabyNumberbyData(p1) end

---@param p1 integer
---@param p2 table?
function Host.TroopsDatas:InitMaxNumInRow(p1, p2) end

---@param p1 integer
---@param p2 table?
function Host.TroopsDatas:InitRowWidth(p1, p2) end

---@param p1 integer
---@param p2 table?
function Host.TroopsDatas:InitForwardSpacing(p1, p2) end

---@param p1 integer
---@param p2 table?
function Host.TroopsDatas:InitBackwardSpacing(p1, p2) end

---@param p1 integer
---@param p2 table?
function Host.TroopsDatas:InitNumberBySum(p1, p2) end

---@param p1 integer
---@param p2 string
function Host.TroopsDatas:InitOffset(p1, p2) end

---@param p1 table?
function Host.TroopsDatas:InitPrefabDic(p1) end

---@param p1 table?
function Host.TroopsDatas:InitPrefabDicByHero(p1) end

---@param p1 integer
---@param p2 string
function Host.TroopsDatas:InitPrefab(p1, p2) end

---@param p1 integer
---@param p2 integer
---@param p3 number
---@param p4 number
function Host.TroopsDatas:InitArmyOffset(p1, p2, p3, p4) end

---@param p1 integer
---@param p2 integer
---@param p3 integer
function Host.TroopsDatas:InitCfgRowData(p1, p2, p3) end

---@param p1 integer
---@param p2 integer
---@param p3 number
function Host.TroopsDatas:InitCfgRowWidthData(p1, p2, p3) end

---@param p1 integer
---@param p2 integer
---@param p3 number
function Host.TroopsDatas:InitCfgForwardSpacingData(p1, p2, p3) end

---@param p1 integer
---@param p2 integer
---@param p3 number
function Host.TroopsDatas:InitCfgBackwardSpacingData(p1, p2, p3) end

---@param p1 integer
---@param p2 integer
---@param p3 integer
---@param p4 integer
---@param p5 integer
function Host.TroopsDatas:InitNumberBySumData(p1, p2, p3, p4, p5) end

---@param p1 integer
---@param p2 integer
---@param p3 number
---@param p4 number
function Host.TroopsDatas:InitSquareOffset(p1, p2, p3, p4) end

---@param p1 Matrix_Prefab
function Host.TroopsDatas:InitPrefabs(p1) end

function Host.TroopsDatas:Clear() end

---@param p1 integer
---@return Host.List<MatrixOffset>
function Host.TroopsDatas:GetSquareOffsets(p1) end

---@return Host.Map<integer, Matrix_Prefab>
function Host.TroopsDatas:GetUnitPrefabName() end

---@param p1 integer
---@param p2 integer
---@return Engine.Vector3
function Host.TroopsDatas:GetArmyOffset(p1, p2) end

---@class TroopsDebugHelper: Engine.Behaviour
Host.TroopsDebugHelper = {}

---@class TroopsHero
---@field heroId integer
---@field label string
---@overload fun(): TroopsHero
Host.TroopsHero = {}

---@class TroopsLodUpdateMgr: Engine.Behaviour
Host.TroopsLodUpdateMgr = {}

---@class TweenParrallel: TweenerGroup
---@overload fun(): TweenParrallel
Host.TweenParrallel = {}

---@class TweenSequence: TweenerGroup
---@overload fun(): TweenSequence
Host.TweenSequence = {}

---@class TweenerGroup
---@field Duration number (read-only)
---@overload fun(): TweenerGroup
Host.TweenerGroup = {}

---@param p1 Engine.Toolkit.Tweener
function Host.TweenerGroup:Add(p1) end

---@param p1 Engine.Toolkit.Tweener
function Host.TweenerGroup:Remove(p1) end

---@param p1 TweenerGroup
function Host.TweenerGroup:AddGroup(p1) end

---@param p1 number
function Host.TweenerGroup:SetDelay(p1) end

function Host.TweenerGroup:Clear() end

---@class UIAdjust: Engine.Behaviour
---@field adjustType UIAdjust.UIAdjustType
Host.UIAdjust = {}

---@enum UIAdjust.UIAdjustType
Host.UIAdjust.UIAdjustType = {
  Top = 0,
  Bottom = 1,
}

---@class UIPackageManager
---@field Instance UIPackageManager (read-only)
---@overload fun(): UIPackageManager
Host.UIPackageManager = {}

---@param p1 string
function Host.UIPackageManager:AddPackage(p1) end

---@param p1 string
---@return boolean
function Host.UIPackageManager:CheckPackageHaveAdd(p1) end

---@param p1? string
function Host.UIPackageManager:UnloadAssets(p1) end

---@param p1 string
function Host.UIPackageManager:ReloadAssets(p1) end

---@param p1 string
function Host.UIPackageManager:RemovePackage(p1) end

---@param p1 string
---@param p2 string
---@param p3 boolean
---@return Engine.Toolkit.Container?
function Host.UIPackageManager:LoadUI(p1, p2, p3) end

---@param p1 string
---@param p2 string
---@param p3 fun(a1: Engine.Toolkit.Container?)|nil
---@param p4 boolean
function Host.UIPackageManager:LoadUIAsync(p1, p2, p3, p4) end

---@param p1 Engine.Texture?
function Host.UIPackageManager:UnloadTexture(p1) end

---@param p1 string
function Host.UIPackageManager.SetUILanguage(p1) end

function Host.UIPackageManager.ReleaseSkeletonAssets() end

---@class UVAnimation: Engine.Behaviour
---@field speed Engine.Vector2
Host.UVAnimation = {}

---@class UltimateAbilityRenderFeature: Engine.RendererFeature
---@field RenderSetting UltimateAbilityRenderFeature.UltimateAbilityRenderSetting?
---@overload fun(): UltimateAbilityRenderFeature
Host.UltimateAbilityRenderFeature = {}

---@class UltimateAbilityRenderFeature.UltimateAbilityRenderSetting
---@field layerMask integer
---@field colorMat Engine.Material?
---@overload fun(): UltimateAbilityRenderFeature.UltimateAbilityRenderSetting
Host.UltimateAbilityRenderFeature.UltimateAbilityRenderSetting = {}

---@class UnScaledParticleSystem: Engine.Behaviour
Host.UnScaledParticleSystem = {}

---@class UpdateFov: Engine.Behaviour
---@field Target Engine.Transform?
Host.UpdateFov = {}

---@class UpdateScreen: Engine.Behaviour
Host.UpdateScreen = {}

---@class Vector2X
Host.Vector2X = {}

---@param p1 Engine.Vector2
---@param p2 Engine.Vector2
---@param p3 Host.List<number>|number[]
---@return Engine.Vector2
function Host.Vector2X.Lerp(p1, p2, p3) end

---@class Vector3X
---@field MaxValue Engine.Vector3 (read-only)
---@field MinValue Engine.Vector3 (read-only)
---@field NullValue Engine.Vector3 (read-only)
Host.Vector3X = {}

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@param p3 boolean
---@return Engine.Vector3
function Host.Vector3X.Copy(p1, p2, p3) end

---@param p1 Engine.Vector3
---@param p2 Host.List<number>|number[]
---@return Engine.Vector3
function Host.Vector3X.Set(p1, p2) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@param p3 Host.List<number>|number[]
---@return Engine.Vector3
function Host.Vector3X.Lerp(p1, p2, p3) end

---@class VideoPlayerInfo
---@overload fun(p1: Engine.VideoPlayer, p2: string): VideoPlayerInfo
Host.VideoPlayerInfo = {}

---@param p1 Engine.RenderTexture?
---@param p2 function?
---@param p3 function?
function Host.VideoPlayerInfo:Play(p1, p2, p3) end

function Host.VideoPlayerInfo:Stop() end

function Host.VideoPlayerInfo:Dispose() end

---@class WarFogMgr: Engine.Behaviour
---@field MapSize integer (read-only)
---@field FogUnlockData string (read-only)
---@field FogDisabledData string (read-only)
---@field MaskClear Engine.Color (read-only)
---@field MaskHas Engine.Color (read-only)
---@field MaskColor Engine.Color (read-only)
---@field exploreSelected Engine.Color (read-only)
---@field LodMask Engine.Texture2D? (read-only)
---@field LodMaskAlpha Engine.Texture2D? (read-only)
---@field IsApplyMask boolean
---@field LowLevelFogTrans Engine.Transform?
---@field FogNumber integer (read-only)
---@field LodLevel integer
---@field AllFogClear boolean (read-only)
---@field ID_FORMATER integer
---@field FADE_TYPE_CLICK integer
---@field FADE_TYPE_EXPLORE integer
---@field NotConnection integer
---@field ConnectionOpen integer
---@field ConnectionClose integer
---@field GROUP_SIZE integer
---@field ScaleSize integer
---@field FADE_TYPE_NULL integer
---@field FADE_DEFAULT_TIME number
---@field FADE_DEFAULT_RATE number
Host.WarFogMgr = {}

---@param p1 integer
---@param p2 integer
---@param p3 boolean
---@return boolean
function Host.WarFogMgr.HasFogAt(p1, p2, p3) end

---@param p1 integer
---@param p2 integer
---@return boolean
function Host.WarFogMgr.HasDisabledAt(p1, p2) end

---@param p1 integer
---@param p2 integer
---@return boolean
function Host.WarFogMgr.HasGroupOpen(p1, p2) end

---@param p1 integer
---@param p2 integer
---@param p3 integer
---@return boolean
function Host.WarFogMgr.IsAllOpenedArround(p1, p2, p3) end

---@param p1 integer
---@param p2 integer
---@return integer
function Host.WarFogMgr.Tile2Id(p1, p2) end

---@param p1 integer
---@return integer
---@return integer
function Host.WarFogMgr.Id2Tile(p1) end

---@param p1 integer
---@param p2 integer
---@return integer
---@return integer
function Host.WarFogMgr.Offset(p1, p2) end

---@param p1 integer
---@param p2 integer
---@return integer
function Host.WarFogMgr.GetGroupIdByTile(p1, p2) end

---@param p1 integer
---@param p2 integer
---@param p3 boolean
function Host.WarFogMgr.BuildConnections(p1, p2, p3) end

---@param p1 integer
---@param p2 integer
---@return boolean
function Host.WarFogMgr.FindConnection(p1, p2) end

---@param p1 integer
---@param p2 integer
---@return integer
function Host.WarFogMgr.GetConnection(p1, p2) end

---@param p1 integer
---@param p2 integer
function Host.WarFogMgr.AddStack(p1, p2) end

---@param p1 integer
---@param p2 integer
---@param p3 boolean
---@return integer
function Host.WarFogMgr.CanExploreTile(p1, p2, p3) end

---@param p1 integer
---@param p2 integer
---@param p3 integer
---@return integer
function Host.WarFogMgr.FindGroup(p1, p2, p3) end

---@param p1 integer
---@param p2 number
---@param p3 integer
---@param p4 integer
---@return Engine.Vector2
function Host.WarFogMgr.FindGroupForUseItem(p1, p2, p3, p4) end

---@param p1 Engine.Texture2D
---@param p2 integer
---@param p3 integer
---@param p4 Engine.Color
---@param p5 boolean
function Host.WarFogMgr.SetPixel(p1, p2, p3, p4, p5) end

---@param p1 integer
---@param p2 integer
---@param p3 fun(a1: Engine.GameObject?)|nil
function Host.WarFogMgr.CreateFogAt(p1, p2, p3) end

---@param p1 integer
---@param p2 integer
function Host.WarFogMgr.ReleaseFogAt(p1, p2) end

function Host.WarFogMgr.ClearFogMap() end

function Host.WarFogMgr.ClearAllFogTileCache() end

---@param p1 integer
---@param p2 integer
---@param p3 Engine.Color
---@param p4 number
function Host.WarFogMgr.SetFogTileColor(p1, p2, p3, p4) end

---@param p1 Engine.MeshRenderer?
function Host.WarFogMgr.ResetFadeObject(p1) end

---@param p1 integer
---@param p2 string
---@param p3? Engine.Transform?
function Host.WarFogMgr.InitFogSystem(p1, p2, p3) end

function Host.WarFogMgr.Destroy() end

---@param p1 integer
---@param p2 integer
function Host.WarFogMgr.OpenFog(p1, p2) end

---@param p1 integer
---@param p2 integer
function Host.WarFogMgr.CloseFog(p1, p2) end

---@param p1 integer
---@param p2 integer
function Host.WarFogMgr.CloseGroupFog(p1, p2) end

---@param p1 integer
---@param p2 integer
function Host.WarFogMgr.AddFog(p1, p2) end

---@param p1 integer
---@param p2 integer
---@return boolean
function Host.WarFogMgr.AddTempOpenFog(p1, p2) end

---@param p1 integer
---@param p2 integer
function Host.WarFogMgr.RemoveTempOpenFog(p1, p2) end

---@return boolean
function Host.WarFogMgr.IsAllFogOpen() end

---@return boolean
function Host.WarFogMgr.IsAllFogClear() end

---@param p1 integer
function Host.WarFogMgr.ChangeLevel(p1) end

---@return boolean
function Host.WarFogMgr.IsHighLevel() end

---@param p1 integer
---@param p2 integer
---@return integer
function Host.WarFogMgr.FadeTile2Id(p1, p2) end

---@param p1 integer
---@return Pos2
function Host.WarFogMgr.FadeId2Tile(p1) end

---@param p1 integer
---@param p2 integer
---@param p3 integer
---@return boolean
function Host.WarFogMgr.CreateFadeGroup(p1, p2, p3) end

---@param p1 integer
function Host.WarFogMgr.RemoveFadeGroupById(p1) end

---@param p1 integer
function Host.WarFogMgr.RemoveFadeGroupByType(p1) end

---@param p1 Host.List<Pos2>|Pos2[]
function Host.WarFogMgr.CrateFadeFog(p1) end

---@param p1 integer
---@param p2 integer
---@param p3? Host.Map<integer, any>|table<integer, any>|nil
---@return Engine.Vector2
function Host.WarFogMgr.FindFogClosestAt(p1, p2, p3) end

---@param p1 string
---@param p2 string
function Host.WarFogMgr.SaveDisabled(p1, p2) end

---@param p1 string
---@param p2 integer
---@return boolean
function Host.WarFogMgr.LoadDisabled(p1, p2) end

---@param p1 number
---@param p2 number
---@return Engine.Vector3
function Host.WarFogMgr.GetWorldHitPosition(p1, p2) end

---@class YelkSplatTiling: Engine.Behaviour
---@field isGlobal boolean
---@field tiling Host.List<number>
Host.YelkSplatTiling = {}

function Host.YelkSplatTiling:ApplyTiling() end

---@class outputForward: Engine.Behaviour
---@field setCustomLight boolean
Host.outputForward = {}
