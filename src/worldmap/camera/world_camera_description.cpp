// The world camera as content and scripts see it.
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "worldmap/camera/world_camera.h"

namespace Client {

using Engine::kVisibleToLua;

// Binds names to members for scripts. The bases describe themselves first, and the helpers below
// then add to the same `type`. They are members of the class, which lets them and their lambdas
// name private members such as `m_zoomLevel` and `worldCenterX`. The names in quotes are plain
// strings: renaming a C++ member leaves them as they are, and changing one breaks the scripts that
// use it.
void WorldCamera::Describe(Engine::Type<WorldCamera>& type) {
  SceneSingleton::Describe(type);
  // The two invalid vectors are constexpr and go out as copies through functions, while
  // `INVALID_FLOAT_VALUE` and `isInWorldMap` are variables and are bound by address. The lambdas
  // at the end only store or return a value: setting a zoom level does not itself zoom, and an
  // empty follow id is a valid value.
  type.Nested<WorldMap::cameraInfoItem>("cameraInfoItem")
      .StaticProperty("INVALID_FLOAT_VALUE", &INVALID_FLOAT_VALUE)
      .StaticProperty("INVALID_VECTOR2", [] { return INVALID_VECTOR2; })
      .StaticProperty("INVALID_VECTOR3", [] { return INVALID_VECTOR3; })
      .StaticProperty("isInWorldMap", &isInWorldMap)
      .Method("OnDestroy", &WorldCamera::OnDestroy)
      .Method("Update", &WorldCamera::Update)
      .Method("ResetCamera", &WorldCamera::ResetCamera)
      .Method("SetZoomLevel", [](WorldCamera& self, int level) { self.m_zoomLevel = level; })
      .Method("GetZoomLevel", [](WorldCamera& self) { return self.m_zoomLevel; })
      .Method("SetFollowObj",
              [](WorldCamera& self, std::optional<std::string> id) { self.followObjId = std::move(id); })
      .Method("GetFollowObj", [](WorldCamera& self) { return self.followObjId; });
  DescribeSettings(type);
  DescribeZoom(type);
  DescribeTouch(type);
  DescribeMoves(type);
}

// These are bound straight to the members, with no function of the class in between, so a new
// value counts from the next time the camera reads it. The slow-drag values, for instance, are
// read anew at each step of a drag. On the world map the four bounds last only until the next
// pinch, so a lasting change of margin belongs in the two curves. While `eventSystemObj` is null,
// scripted moves leave the interface's input alone.
void WorldCamera::DescribeSettings(Engine::Type<WorldCamera>& type) {
  type.Field("worldMinX", &WorldCamera::worldMinX, kVisibleToLua)
      .Field("worldMaxX", &WorldCamera::worldMaxX, kVisibleToLua)
      .Field("worldMinY", &WorldCamera::worldMinY, kVisibleToLua)
      .Field("worldMaxY", &WorldCamera::worldMaxY, kVisibleToLua)
      .Field("worldXCurve", &WorldCamera::worldXCurve, kVisibleToLua)
      .Field("worldYCurve", &WorldCamera::worldYCurve, kVisibleToLua)
      .Field("worldCenterX", &WorldCamera::worldCenterX, kVisibleToLua)
      .Field("worldCenterY", &WorldCamera::worldCenterY, kVisibleToLua)
      .Field("boundOffX", &WorldCamera::boundOffX, kVisibleToLua)
      .Field("boundOffY", &WorldCamera::boundOffY, kVisibleToLua)
      .Field("customMaxDxf", &WorldCamera::customMaxDxf, kVisibleToLua)
      .Field("customMinDxf", &WorldCamera::customMinDxf, kVisibleToLua)
      .Field("enableReboundXY", &WorldCamera::enableReboundXY, kVisibleToLua)
      .Field("reboundBaseOffX", &WorldCamera::reboundBaseOffX, kVisibleToLua)
      .Field("reboundBaseOffY", &WorldCamera::reboundBaseOffY, kVisibleToLua)
      .Field("reboundTime", &WorldCamera::reboundTime, kVisibleToLua)
      .Field("slowDragRate", &WorldCamera::slowDragRate, kVisibleToLua)
      .Field("slowDragPowValue", &WorldCamera::slowDragPowValue, kVisibleToLua)
      .Field("stopUITouchWhenAutoMoving", &WorldCamera::stopUITouchWhenAutoMoving, kVisibleToLua)
      .Field("eventSystemObj", &WorldCamera::eventSystemObj)
      .Property("AllowTouchWhenMovingOrZooming", &WorldCamera::AllowTouchWhenMovingOrZooming)
      .Property("gridSize", &WorldCamera::gridSize);
}

// `GetTerrainPlane` is a read-only property in spite of its verb, not a method to call.
// `GetDistFovWithTwoCameraInfo` needs no camera, so its lambda ignores the instance and passes the
// two output pointers through. `cameraInfoList`, `GetDistFovByDxf` and some others are inherited,
// not declared in `WorldCamera` itself.
void WorldCamera::DescribeZoom(Engine::Type<WorldCamera>& type) {
  type.Property("cameraInfoList", &WorldCamera::cameraInfoList)
      .Property("testDist", &WorldCamera::testDist)
      .ReadOnly("GetTerrainPlane", &WorldCamera::WorldMgr_terrainPlane)
      .Method("getCurrentCameraDxf", &WorldCamera::getCurrentCameraDxf)
      .Method("getCurrentCameraFov", &WorldCamera::getCurrentCameraFov)
      .Method("getCurrentCameraDist", &WorldCamera::getCurrentCameraDist)
      .Method("GetDistFovByDxf", &WorldCamera::GetDistFovByDxf)
      .Method(
          "GetDistFovWithTwoCameraInfo",
          [](WorldCamera&, double dist_min, double fov_min, double dist_max, double fov_max, double dxf, double* dist,
             double* fov) { return GetDistFovWithTwoCameraInfo(dist_min, fov_min, dist_max, fov_max, dxf, dist, fov); })
      .Method("getCameraDxf", &WorldCamera::getCameraDxf)
      .Method("setAdditionHeightForMinDxf", &WorldCamera::setAdditionHeightForMinDxf)
      .Method("UpdateChangeMinCameraDxf", &WorldCamera::UpdateChangeMinCameraDxf)
      .Method("GetCamera", &WorldCamera::GetCamera)
      .Method("GetViewCenter", &WorldCamera::GetViewCenter)
      .Method("GetTouchTerrainPos", &WorldCamera::GetTouchTerrainPos)
      .Method("InitViewCenter", &WorldCamera::InitViewCenter)
      .Method("IsTouchOnMeshCollider", &WorldCamera::IsTouchOnMeshCollider)
      .Method("CheckCanDragout", &WorldCamera::CheckCanDragout)
      .Method("SetCameraPosByViewPos", &WorldCamera::SetCameraPosByViewPos)
      .Method("SetCameraState", &WorldCamera::SetCameraState);
}

// The three switches are reached through lambdas, as they are plain fields in C++. They overlap:
// with clicks off a drag still works, but a pinch is refused too, because `OnTouchZoomed` asks for
// both `canZoom` and `canClick`. Switching drags off in mid-drag ignores further movement, yet the
// release still ends the touch and may start a glide.
void WorldCamera::DescribeTouch(Engine::Type<WorldCamera>& type) {
  type.Method("OnTouchBegan", &WorldCamera::OnTouchBegan)
      .Method("OnTouchMoved", &WorldCamera::OnTouchMoved)
      .Method("OnTouchEnded", &WorldCamera::OnTouchEnded)
      .Method("OnTouchZoomedBegin", &WorldCamera::OnTouchZoomedBegin)
      .Method("OnTouchZoomed", &WorldCamera::OnTouchZoomed)
      .Method("UpdateInertial", &WorldCamera::UpdateInertial)
      .Method("UpdateZooming", &WorldCamera::UpdateZooming)
      .Method("IsSlipping", &WorldCamera::IsSlipping)
      .Method("GetTouchMovePos", &WorldCamera::GetTouchMovePos)
      .Method("CanClick", [](WorldCamera& self) { return self.canClick; })
      .Method("CanDrag", [](WorldCamera& self) { return self.canDrag; })
      .Method("CanZoom", [](WorldCamera& self) { return self.canZoom; })
      .Method("SetCanClick", [](WorldCamera& self, bool isEnable) { self.canClick = isEnable; })
      .Method("SetCanDrag", [](WorldCamera& self, bool isEnable) { self.canDrag = isEnable; })
      .Method("SetCanZoom", [](WorldCamera& self, bool isEnable) { self.canZoom = isEnable; });
}

// `isMovingToPos` is written through `SetMovingToPos`, so that the interface's input follows the
// flag. Writing false during a move stops the camera where it is and does not run the move's
// callback. The nullptr in braces stands in for the callback, the last parameter, when a call
// leaves it out.
void WorldCamera::DescribeMoves(Engine::Type<WorldCamera>& type) {
  type.Property("isMovingToPos", &WorldCamera::IsMovingToPos, &WorldCamera::SetMovingToPos)
      .Method("ViewTerrainPos", &WorldCamera::ViewTerrainPos, {nullptr})
      .Method("ViewTerrainPosCurve", &WorldCamera::ViewTerrainPosCurve, {nullptr})
      .Method("SetCameraDxf", &WorldCamera::SetCameraDxf, {nullptr})
      .Method("SetCameraDxfCurve", &WorldCamera::SetCameraDxfCurve, {nullptr})
      .Method("SetCameraDxfAtScreenPos", &WorldCamera::SetCameraDxfAtScreenPos, {nullptr})
      .Method("SetCameraDxfCurveAtScreenPos", &WorldCamera::SetCameraDxfCurveAtScreenPos, {nullptr})
      .Method("UpdateMoveToPos", &WorldCamera::UpdateMoveToPos)
      .Method("IsMovingToPos", &WorldCamera::IsMovingToPos)
      .Method("IsAutoMoving", &WorldCamera::IsAutoMoving)
      .Method("AddViewChange", &WorldCamera::AddViewChange)
      .Method("RemoveViewChange", &WorldCamera::RemoveViewChange)
      .Method("ClearViewChange", &WorldCamera::ClearViewChange)
      .Method("AddMapClickListner", &WorldCamera::AddMapClickListner)
      .Method("RemoveMapClickListner", &WorldCamera::RemoveMapClickListner)
      .Method("InitLuaFunction", &WorldCamera::InitLuaFunction)
      .Method("ClearLuaFunction", &WorldCamera::ClearLuaFunction);
}

}  // namespace Client
