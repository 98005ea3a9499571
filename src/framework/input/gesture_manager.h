// A simpler touch front end for the scripts: presses, clicks, double clicks, the phone's keys, and ray queries.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "engine/input/input_types.h"
#include "engine/math/geometry.h"
#include "framework/singleton/scene_singleton.h"

namespace Engine {
class Camera;
}

namespace Tolvane {

/// Positions are pixels, with a z of 0. Each ray query looks at one layer.
class GestureManager : public SceneSingleton<GestureManager> {
 public:
  using Vector3 = Engine::Vector3;
  using PointCallback = Engine::Callback<void(Vector3)>;
  using Objects = std::optional<std::vector<Engine::Ref<Engine::GameObject>>>;

  static void Describe(Engine::Type<GestureManager>& type);

  /// Also switches touch handling on.
  void AddCallBack(PointCallback down, PointCallback press, PointCallback up, PointCallback click);
  /// Also switches it off. The two events keep their listeners.
  void ClearCallBack();

  void SetSceneCam(Engine::Ref<Engine::Camera> cam) { sceneCam = cam; }
  /// Takes the main camera unless the scene camera is running.
  void FindCamera();

  /// None without a scene camera, and without a hit.
  Objects GetHitGameObjects(Vector3 beginpos, Vector3 direction, float maxdistance, int selectlayer) const;
  Objects GetScreenHitGameObjects(Vector3 touchPos, float maxdistance, int selectlayer) const;
  Engine::Ref<Engine::GameObject> GetHitGameObject(Vector3 touchPos, int selectlayer) const;
  /// Zero, with a warning, when nothing is hit.
  Vector3 GetHitPosition(Vector3 touchPos, int selectlayer) const;
  /// Leaves the point of a hit in `dirHitPoint`.
  bool RaycastToDest(Vector3 origin, Vector3 directon, int selectlayer);

  /// Takes the place of the base's step: a second manager is kept, and the instance is whichever `Instance` adopts or
  /// makes. So nothing calls `Init` here; the fields start cleared anyway.
  void OnCreate() override {}
  void Init() override { ClearCallBack(); }
  void Update() override;
  /// Leaves the instance set: a destroyed one counts as none all the same.
  void OnDestroy() override { ClearCallBack(); }

  bool EnableTouch = false;
  Engine::Ref<Engine::Camera> sceneCam;
  Vector3 dirHitPoint;
  float clickDeltaDis = 10;         // pixels
  float clickTimeInterval = 0.25f;  // unscaled seconds

  PointCallback OnTouchDown;
  PointCallback OnTouchPress;
  PointCallback OnTouchUp;
  PointCallback OnClick;  // with the position of the press
  Engine::Callback<void(Engine::Touch, Engine::Touch)> OnMulitTouch;
  Engine::Callback<void()> OnTouchUpdate;
  Engine::Callback<void()> OnAndroidEscape;
  Engine::Callback<void()> OnAndroidHome;
  Engine::Event<void(Vector3)> OnTouchDoubleClick;
  /// These two are only kept for the scripts.
  Engine::Callback<void(float)> OnMouseScroll;
  Engine::Event<void(Vector3)> OnTouchClick;

 private:
  void HandleTouch(const Engine::Touch& touch);
  void TestClick(Vector3 position);

  float doubleClickTimeInterval = 0.2f;
  double lastTouchDownTime = 0;
  Vector3 lastTouchDownPos;
  double lastClickTime = 0;
};

}  // namespace Tolvane
