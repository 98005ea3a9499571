// The first toolkit that the scripts and the map code share: clocks, angles, the camera, objects, colours and text.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/scene/transform.h"

namespace Engine {
class Camera;
class LuaValue;
class RenderTexture;
class Renderer;
class Sprite;
}  // namespace Engine

namespace Client {

/// Members that only unpack a value for Lua are in the descriptions alone. `SetAnimationState` is added by the troops.
struct Common {
  using Vector2 = Engine::Vector2;
  using Vector3 = Engine::Vector3;
  using ObjectRef = Engine::Ref<Engine::GameObject>;

  static void Describe(Engine::Type<Common>& type);

  /// A record of level k is a list of records of level k - 1, joined by the delimiter of level k.
  static inline std::array<char, 1> DATA_DELIMITER_LEVEL_0{'\1'};
  static inline std::array<char, 1> DATA_DELIMITER_LEVEL_1{'\2'};
  static inline std::array<char, 1> DATA_DELIMITER_LEVEL_2{'\3'};
  static inline std::array<char, 1> DATA_DELIMITER_LEVEL_3{'\4'};
  static inline std::array<char, 1> DATA_DELIMITER_LEVEL_4{'\5'};

  // Time

  /// Seconds until the server's next one-second tick.
  static inline float s_ticktick = 1;
  /// Counts `s_ticktick` down; Lua calls it once a frame.
  static void Update();
  /// Restarts the countdown from so many milliseconds.
  static void SyncTickS(float TickInterval);
  /// Since 1970 on the local wall clock, not in UTC.
  static int64_t currentTimeMillis();

  // Angles and lines

  /// The angle between the two in degrees, or 360 less that angle when `from` has the larger x.
  static float GetAngle360(Vector3 from, Vector3 to);
  static float GetAngle360(Vector2 from, Vector2 to);
  /// From +y toward +x.
  static Vector2 RadianToVector2(float radian) { return {std::sin(radian), std::cos(radian)}; }
  static Vector2 DegreeToVector2(float degree) { return RadianToVector2(degree * Engine::Mathf::kDeg2Rad); }

  /// The centre of the grid cell; the cells on both sides of an axis count as the positive one.
  static Vector2 GetCenterByPos(Vector2 pos, float tile_width);
  static bool RectLeftBottomContains(Engine::Rect rect, Vector2 point) { return rect.Contains(point); }

  /// Cuts the corners `iterate` + 1 times, each pass by less. Throws when the line outgrows a million points.
  static std::vector<Vector2> SmoothLine(std::vector<Vector2> path, float smooth_distance, int iterate,
                                         int iterated_times = 0);
  /// Rounds the corners of `m_smooth_angle` degrees or more, once.
  static std::vector<Vector2> SmoothTroopLine(const std::vector<Vector2>& path, float smooth_distance);
  static constexpr float m_smooth_angle = 10;

  // The camera

  struct CameraValues {
    float dxf = 0;
    float fov = 0;
    float distance = 0;
  };
  /// The world map fills this hook when it registers.
  static inline CameraValues (*readWorldCamera)() = nullptr;

  /// The world camera's values; 0 while the scene has no main camera.
  static float GetLodDistance() { return WorldCameraValues().dxf; }
  static float GetCameraFov() { return WorldCameraValues().fov; }
  static float GetCameraDist() { return WorldCameraValues().distance; }
  /// Only Lua writes it.
  static inline float m_previous_lod_Distance = 0;
  static float GetPreviousLodDistance() { return m_previous_lod_Distance; }

  /// Where the viewport's corners meet the plane, anticlockwise from the lower left. A corner that looks away from the
  /// plane is followed backward, and one parallel to it gives the origin.
  static std::array<Vector3, 4> GetCameraCornors(const Engine::Camera& camera, Engine::Plane plane);
  static Vector3 CalcRayEnterPos(Engine::Ray ray, float enter) { return ray.GetPoint(enter); }
  static bool GetRayPlaneIntersection(Engine::Plane& plane, Engine::Ray ray, Vector3* intersection);
  static Vector3 WorldToViewportPoint(const Engine::Camera& camera, Vector3 pos);
  /// Strictly within the viewport widened by `border`, at any depth. With no camera the main one is asked.
  static bool IsInViewPort(Engine::Ref<Engine::Camera> camera, Vector3 pos, float border = 0);
  static bool IsInViewPort2D(Engine::Ref<Engine::Camera> camera, float x, float y, float border = 0);

  /// The target of the screenshot in progress.
  static std::shared_ptr<Engine::RenderTexture> rt;
  /// Draws the camera into a picture of `wh` pixels and reads it from `pos` on; what lies beyond it stays black.
  static std::shared_ptr<Engine::Sprite> ScreenShot(Engine::Camera& camera, Vector2 pos, Vector2 wh, int mode = 0);
  static void SetRendererColor(Engine::Renderer& renderer, std::string_view propertyName, Engine::Color color);

  // Objects

  /// Starts with `trans` itself.
  static Engine::Ref<Engine::Transform> FindInParent(Engine::Transform& trans, std::string_view name);
  static ObjectRef FindGameObjectChildObj(const Engine::GameObject& obj, std::string_view pathName);
  static std::vector<ObjectRef> GetChildrenByNamePrefix(const Engine::GameObject& gameObj, std::string_view namePrefix);
  static ObjectRef GetChildrenByName(Engine::GameObject& gameObj, std::string_view name);
  /// Gives every child back to the resource manager.
  static void DestroyAllChildObj(ObjectRef obj);
  /// Moves the children's interface rectangles to the right by `v`.
  static void AdaptPos(ObjectRef obj, float v);
  /// The centre of the object's box collider, or zero.
  static Vector3 GetColliderWorldPos(const Engine::GameObject& gameObj);

  // Colours, numbers and text

  /// The low 32 bits as 0xRRGGBBAA, or as 0x00RRGGBB.
  static Engine::Color RGBAToColor(int64_t rgba);
  static Engine::Color RGBToColor(int64_t rgb);
  /// Truncates, and lets a channel exceed 255.
  static void ColorToRGBA(Engine::Color color, uint32_t* r, uint32_t* g, uint32_t* b, uint32_t* a);

  /// NaN for a text that is no number.
  static double ToNumber(std::optional<std::string_view> text);
  static bool IsNaN(double value) { return std::isnan(value); }
  static bool CastLuaBool(const Engine::LuaValue& b);

  /// Replaces single pictographs, or whole emoji sequences. `subLength` is the most UTF-16 units to keep, or -1.
  static std::string RemoveEmoji(std::optional<std::string_view> msg, std::string_view replaceStr);
  static std::string RemoveEmojiV2(std::optional<std::string_view> msg, std::string_view replaceStr,
                                   int subLength = -1);

  /// Deletes the subfolders of `targetfolder` that are named by a whole number up to `curresnum`.
  static void RemovePreDlcFolder(std::optional<std::string> curresnum, std::optional<std::string> targetfolder);

 private:
  static void DescribeCamera(Engine::Type<Common>& type);
  static void DescribeObjects(Engine::Type<Common>& type);
  static CameraValues WorldCameraValues();
};

}  // namespace Client
