// The second toolkit: the cache of the map's managers, the login servers, formatting, colours and searches.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace Engine {
class Animator;
class SkeletonAnimation;
class SkeletonData;
class SkeletonGraphic;
}  // namespace Engine

namespace Client {

struct ClientUtils {
  using Vector2 = Engine::Vector2;
  using ObjectRef = Engine::Ref<Engine::GameObject>;
  using OptionalText = std::optional<std::string_view>;
  using TransformList = std::shared_ptr<std::vector<Engine::Ref<Engine::Transform>>>;

  static void Describe(Engine::Type<ClientUtils>& type);

  // The cache. A later subsystem gives Lua its property when it registers:
  // `Extend<ClientUtils>().StaticProperty("mapManager", &ClientUtils::SceneManager<MapManager>)`.

  /// A scene singleton that ends with its scene (`mapManager`, `lightingManager`, `weatherMgr`).
  template <class T>
  static Engine::Ref<T> SceneManager() {
    static Engine::Ref<T> cached;
    if (!cached) {
      cached = T::Instance(false);
      OnClearCore([] { cached = nullptr; });
    }
    return cached;
  }

  /// A scene singleton that survives scene loads (`lodManager`). `ClearCore` calls its `Clear` and keeps it.
  template <class T>
  static Engine::Ref<T> PersistentManager() {
    static Engine::Ref<T> cached;
    if (!cached) {
      cached = T::Instance(true);
      OnClearCore([] {
        if (cached) cached->Clear();
      });
    }
    return cached;
  }

  /// A plain object (`rssAnimationManager`).
  template <class T>
  static std::shared_ptr<T> PlainManager() {
    static auto& cached = *new std::shared_ptr<T>();
    if (!cached) {
      cached = std::make_shared<T>();
      OnClearCore([] { cached = nullptr; });
    }
    return cached;
  }

  static void ClearCore();
  /// Only Lua sets it; `ClearCore` clears it.
  static inline bool isMapLoadComplete = false;

  // Geometry

  static constexpr Vector2 kNoIntersection{65536, 65536};
  /// Where the segment enters and leaves the circle of squared radius `Radius2`, or `kNoIntersection`. True whenever
  /// the endless line meets the circle.
  static bool LineInterCircle(Vector2 ptStart, Vector2 ptEnd, Vector2 ptCenter, double Radius2, Vector2& ptInter1,
                              Vector2& ptInter2);

  // Text. Characters count from 1, and a zero byte ends the text.

  /// Fills "{0}" to "{10}" and leaves everything else as it is.
  static std::optional<std::string> SafeFormat(std::optional<std::string> str, const std::vector<int>& arr);
  static std::string CurrencyFormat(int64_t number);
  /// 1 for no text.
  static double PerctangleToDecimal(OptionalText perc);
  static std::string FormatDecimal(double data, int dotafer);

  static int SubStringGetTotalIndex(std::string_view str);
  /// The length that the byte at `index` announces; 0 at the end.
  static int SubStringGetByteCount(OptionalText byteArray, int index);
  /// The byte offset of a character.
  static int SubStringGetTrueIndex(std::string_view byteArray, int64_t index);
  /// Both ends are included. A negative index counts from the end, and an `endIndex` of 0 means the end.
  static std::string SubStringUTF8(OptionalText str, int startIndex, int endIndex = 0);

  // Colours

  /// Transparent black for a text that is no colour.
  static Engine::Color StringToHtmlColor(OptionalText rgb);
  /// "RRGGBBAA" and "RRGGBB"; anything shorter, or not hexadecimal, throws.
  static Engine::Color HexRGBAToColor(std::string_view hex);
  static Engine::Color HexRGBToColor(std::string_view hex);

  // Objects

  static ObjectRef GetEffect(std::string_view effectName, ObjectRef targetPart);
  /// Tries the name as a path under the target, and then under each child in turn.
  static Engine::Ref<Engine::Transform> FindDeepChild(const Engine::GameObject& _target, std::string_view _childName);
  /// Every transform of that name in the tree, in one list that the next call refills.
  static TransformList FindDeepMulChild(const Engine::GameObject& _target, std::string_view _childName);
  static void SetLayer(Engine::GameObject& go, int layer);

  /// Enables the `T` of the first `nCount` children, and disables that of the others.
  template <class T>
  static void ShowChild(const Engine::Transform& node, int nCount) {
    int index = 0;
    for (const auto& child : node.CopyChildren()) child->GetComponent<T>()->SetEnabled(index++ < nCount);
  }

  /// Seconds; 0 without an animator or such a clip.
  static float GetAnimationLength(Engine::Ref<Engine::Animator> animator, std::string_view animationName);
  static float GetAnimationLength(Engine::Ref<Engine::Animator> animator, int index);

  /// Both take the named skin, or else the data's default or first one.
  static Engine::Ref<Engine::SkeletonGraphic> ChangeSkeletonGraphic(
      Engine::Ref<Engine::SkeletonGraphic> graphic, std::shared_ptr<Engine::SkeletonData> skeletonDataAsset,
      const std::string& skin = {});
  static Engine::Ref<Engine::SkeletonAnimation> ChangeSkeletonAnimation(
      Engine::Ref<Engine::SkeletonAnimation> skeleton, std::shared_ptr<Engine::SkeletonData> skeletonDataAsset,
      const std::string& skin = {});

 private:
  static void DescribeText(Engine::Type<ClientUtils>& type);
  static void DescribeInterface(Engine::Type<ClientUtils>& type);
  /// Adding the same function again changes nothing.
  static void OnClearCore(void (*clear)());
};

}  // namespace Client
