/*
 * Implements the first toolkit and registers it for scripts: a ticking clock, angles and line
 * smoothing, colour packing, emoji removal and the deletion of numbered folders. `Describe` passes
 * one type through several helpers, each of which adds its own group of names. Most functions keep
 * no state; the tick value is the exception, which `SyncTickS` sets and `Update` counts down.
 * Heavier text and line work is left to the `Framework` functions.
 */
#include "framework/utils/common.h"

#include <algorithm>
#include <filesystem>

#include "engine/application/application.h"
#include "engine/base/text.h"
#include "engine/lua/lua_value.h"
#include "engine/reflect/type.h"
#include "framework/text/emoji.h"
#include "framework/text/utf16.h"
#include "framework/utils/line_smoothing.h"
#include "framework/utils/local_time.h"

namespace Client {
namespace {

using Engine::Color;
using Engine::Pick;
using Engine::Vector2;
using Engine::Vector3;

constexpr float kFullTurn = 360;
constexpr int kMillisPerSecond = 1000;
// Checked before each pass, so the line returned by the last pass may itself be longer.
constexpr size_t kMostSmoothedPoints = 1 << 17;
constexpr int kMostSmoothingPasses = 300;  // halving any float this often leaves no distance to cut by

void PrintDictionary(const Engine::OrderedMap<int, int>& dict) {
  for (const auto& [key, value] : dict) Engine::Log::Error("Key = {}, Value = {}", key, value);
}

// Two script names lead to the same real-time clock.
void DescribeTime(Engine::Type<Common>& type) {
  type.StaticProperty("s_ticktick", &Common::s_ticktick)
      .Static("Update", &Common::Update)
      .Static("SyncTickS", &Common::SyncTickS)
      .Static("currentTimeMillis", &Common::currentTimeMillis)
      .Static("RealtimeSinceStartup", &Engine::Time::Real)
      .Static("GetRealtimeSinceStartup", &Engine::Time::Real)
      .Static("GetUnscaledDeltaTime", &Engine::Time::UnscaledDelta);
}

void DescribeGeometry(Engine::Type<Common>& type) {
  // Both overloads share one script name, so `Pick` has to state which signature each line binds.
  type.Static("GetAngle360", Pick<Vector3, Vector3>(&Common::GetAngle360))
      .Static("GetAngle360", Pick<Vector2, Vector2>(&Common::GetAngle360))
      .Static("RadianToVector2", &Common::RadianToVector2)
      .Static("DegreeToVector2", &Common::DegreeToVector2)
      .Static("GetCenterByPos", &Common::GetCenterByPos)
      .Static("RectLeftBottomContains", &Common::RectLeftBottomContains)
      .Static("SmoothLine", &Common::SmoothLine, {0})
      .Static("SmoothTroopLine", &Common::SmoothTroopLine)
      .Static("CalcRayEnterPos", &Common::CalcRayEnterPos)
      .Static("GetRayPlaneIntersection", &Common::GetRayPlaneIntersection)
      .Static("UnpackVector2", [](Vector2 v) { return std::tuple(v.x, v.y); })
      .Static("UnpackVector3", [](Vector3 v) { return std::tuple(v.x, v.y, v.z); })
      .Static("UnpackVector4", [](Engine::Vector4 v) { return std::tuple(v.x, v.y, v.z, v.w); });
}

/// Scripts still call these, which do nothing outside a development tool.
void DescribeIdleCalls(Engine::Type<Common>& type) {
  using Any = const Engine::LuaValue&;
  type.Static("MySqlLog", [](Any) {})
      .Static("BeginSample", [](Any) {})
      .Static("EndSample", [] {})
      .Static("EditorWriteResourceImage", [](Any, Any, Any, Any) {});
}

}  // namespace

void Common::Describe(Engine::Type<Common>& type) {
  DescribeTime(type);
  DescribeGeometry(type);
  DescribeCamera(type);
  DescribeObjects(type);
  DescribeIdleCalls(type);
  type.StaticProperty("DATA_DELIMITER_LEVEL_0", &DATA_DELIMITER_LEVEL_0)
      .StaticProperty("DATA_DELIMITER_LEVEL_1", &DATA_DELIMITER_LEVEL_1)
      .StaticProperty("DATA_DELIMITER_LEVEL_2", &DATA_DELIMITER_LEVEL_2)
      .StaticProperty("DATA_DELIMITER_LEVEL_3", &DATA_DELIMITER_LEVEL_3)
      .StaticProperty("DATA_DELIMITER_LEVEL_4", &DATA_DELIMITER_LEVEL_4)
      .Static("RGBAToColor", &RGBAToColor)
      .Static("RGBToColor", &RGBToColor)
      .Static("ColorToRGBA", &ColorToRGBA)
      .Static("ToNumber", &ToNumber)
      .Static("IsNaN", &IsNaN)
      .Static("CastLuaBool", &CastLuaBool)
      .Static("RemoveEmoji", &RemoveEmoji, {""})
      .Static("RemoveEmojiV2", &RemoveEmojiV2, {"", -1})
      .Static("GetAppVer", &Engine::Application::Version)
      .Static("RemovePreDlcFolder", &RemovePreDlcFolder)
      .Static("PrintDictionary", &PrintDictionary);
}

// Counts down in real seconds and wraps by adding 1, which keeps the overshoot: 0.01 less a frame
// of 0.03 is -0.02 and becomes 0.98. One call adds at most one second.
void Common::Update() {
  s_ticktick -= Engine::Time::UnscaledDelta();
  if (s_ticktick < 0) s_ticktick += 1;
}

// Takes milliseconds, so 250 sets the countdown to 0.25 seconds.
void Common::SyncTickS(float TickInterval) { s_ticktick = TickInterval * (1.0f / kMillisPerSecond); }

// Adds the local offset from UTC, so the result reads as local wall-clock time and must not be
// compared with plain Unix timestamps. An offset of 28800 seconds adds 28,800,000.
int64_t Common::currentTimeMillis() {
  return Engine::Mathf::ToInt<int64_t>(Engine::Time::Unix() * kMillisPerSecond) +
         int64_t{Framework::LocalTime().tm_gmtoff} * kMillisPerSecond;
}

float Common::GetAngle360(Vector3 from, Vector3 to) {
  // The angle between two vectors does not tell the side, so the x values decide it. From (0,0,1),
  // a quarter turn to (1,0,0) is 90 and one to (-1,0,0) is 270.
  return from.x <= to.x ? Angle(from, to) : kFullTurn - Angle(from, to);
}

float Common::GetAngle360(Vector2 from, Vector2 to) { return GetAngle360(OnGround(from), OnGround(to)); }

Vector2 Common::GetCenterByPos(Vector2 pos, float tile_width) {
  // Counts whole tiles and adds half of one: with a width of 2, the position 4.5 lies in tile 2
  // and has its centre at 5.
  const auto center = [&](float p) { return std::trunc(p / tile_width) * tile_width + tile_width / 2; };
  return {center(pos.x), center(pos.y)};
}

std::vector<Vector2> Common::SmoothLine(std::vector<Vector2> path, float smooth_distance, int iterate,
                                        int iterated_times) {
  float divisor = static_cast<float>(iterated_times) + 2;
  // The bound is inclusive, so `iterate` counts the extra passes and even 0 or a negative value
  // smooths once.
  for (int pass = 0; pass <= std::clamp(iterate, 0, kMostSmoothingPasses); ++pass) {
    if (path.size() > kMostSmoothedPoints) throw Engine::Error("the line has too many points to smooth");
    path = Framework::CutCorners(path, smooth_distance);
    // The first division uses `iterated_times` + 2 and the later ones use 2. A distance of 8 with
    // `iterated_times` 2 runs as 8, 2, 1; with 0 it runs as 8, 4, 2.
    smooth_distance /= std::exchange(divisor, 2.0f);
  }
  return path;
}

std::vector<Vector2> Common::SmoothTroopLine(const std::vector<Vector2>& path, float smooth_distance) {
  // The angle limit is the class's own setting, so changing it affects every caller.
  return Framework::RoundSharpCorners(path, smooth_distance, m_smooth_angle);
}

// A miss writes the zero vector, which can also be a real hit, so callers have to look at the
// returned flag. `intersection` must not be null.
bool Common::GetRayPlaneIntersection(Engine::Plane& plane, Engine::Ray ray, Vector3* intersection) {
  const std::optional<float> enter = plane.Raycast(ray);
  *intersection = enter ? ray.GetPoint(*enter) : Vector3();
  return enter.has_value();
}

Color Common::RGBAToColor(int64_t rgba) {
  // Byte 0 is the lowest, so red sits at the top: 0xFF800040 gives red 255, green 128, blue 0 and
  // alpha 64.
  const auto byte = [&](int index) { return static_cast<uint8_t>(rgba >> (8 * index)); };
  return Engine::Color32{byte(3), byte(2), byte(1), byte(0)}.ToColor();
}

// The shift moves red into the place `RGBAToColor` expects and leaves alpha 0, which is why alpha
// is then set to 1.
Color Common::RGBToColor(int64_t rgb) { return RGBAToColor(rgb << 8).WithAlpha(1); }

// All four pointers are written and must not be null.
void Common::ColorToRGBA(Color color, uint32_t* r, uint32_t* g, uint32_t* b, uint32_t* a) {
  const auto whole = [](float channel) { return Engine::Mathf::ToInt<uint32_t>(channel * 255); };
  std::tie(*r, *g, *b, *a) = std::tuple(whole(color.r), whole(color.g), whole(color.b), whole(color.a));
}

double Common::ToNumber(std::optional<std::string_view> text) {
  // NaN marks a text that is no number. It is unequal even to itself, so test for it with `IsNaN`
  // and not by comparison.
  return Engine::TryParse<double>(text.value_or("")).value_or(std::numeric_limits<double>::quiet_NaN());
}

bool Common::CastLuaBool(const Engine::LuaValue& b) {
  // The kind is tested first, so nothing but a Boolean is read as one.
  return b && (b.Kind() != Engine::ValueKind::Boolean || b.As<bool>());
}

std::string Common::RemoveEmoji(std::optional<std::string_view> msg, std::string_view replaceStr) {
  // Works by code point, not by sequence: three people joined into one emoji give three
  // replacements, with the joiners left between them.
  return Framework::ReplacePictographs(msg.value_or(""), replaceStr);
}

std::string Common::RemoveEmojiV2(std::optional<std::string_view> msg, std::string_view replaceStr, int subLength) {
  // Comes before the length check, so an empty message returns quietly even with an invalid
  // length.
  if (!msg || msg->empty()) return "";
  if (subLength < -1) throw Engine::Error("{} is not a length", subLength);
  std::string cleaned = Framework::ReplaceEmojiSequences(*msg, replaceStr);
  // The cut follows the replacement, so replacement text counts towards the length, in UTF-16
  // units. An emoji and "ab" with "*" and length 2 give "*a".
  return subLength == -1 ? cleaned : Framework::FirstUtf16Units(cleaned, subLength);
}

// Deletes the subfolders whose numeric name is at most `curresnum`, that number included, with all
// their contents. With 12, the folders "9" and "12" go, while "13" and "v9" stay.
void Common::RemovePreDlcFolder(std::optional<std::string> curresnum, std::optional<std::string> targetfolder) {
  namespace fs = std::filesystem;
  if (!curresnum || curresnum->empty() || !targetfolder || !fs::is_directory(*targetfolder)) return;
  const int newest = Engine::Parse<int>(*curresnum);
  // The entries are collected before any is removed, because it is unspecified whether a running
  // directory iterator notices such changes.
  for (const auto& entry : std::vector(fs::directory_iterator(*targetfolder), fs::directory_iterator())) {
    const std::string name = entry.path().filename();
    // Digits alone qualify, so a signed name such as "-1" is kept, and so are plain files.
    if (!entry.is_directory() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::optional<int> number = Engine::TryParse<int>(name);
    // A name of digits that cannot be read as an `int` has no number here, and its folder stays.
    if (number && *number <= newest) fs::remove_all(entry.path());
  }
}

}  // namespace Client
