// The map's own level of detail. It sits on the world camera and hands the piece widths of each level to the streamer.
#pragma once

#include "engine/base/event.h"
#include "engine/math/curve.h"
#include "worldmap/lod/level_detail_base.h"

namespace Client {
class WorldCamera;
}
namespace Engine {
class Camera;
}

namespace WorldMap {

class LevelDetailCamera : public LevelDetailBase {
 public:
  static void Describe(Engine::Type<LevelDetailCamera>& type);

  using LodChange = Engine::Callback<void(int previous, int current)>;

  /// The one made last; false when there is none or it is destroyed.
  static inline Engine::Ref<LevelDetailCamera> instance;
  /// The level of `instance`. Throws when there is none.
  static int MapLevel();

  void AddLodChange(LodChange callback) { m_lodChange.Add(std::move(callback)); }
  void RemoveLodChange(const LodChange& callback) { m_lodChange.Remove(callback); }
  int GetLodLevelByDxf(float dxf) const { return LevelOf(dxf); }

  float GetMapPieceWidth() const;
  void UpdateMapPieceWidth() const;

  /// Scripts call these, but the clip planes and the thresholds stay as the template sets them.
  void UpdateCameraClipPlane() const {}
  void ReadLodArrayFromGameData() const {}
  static void ReadLodArrayFromGameDataS() {}

  Engine::Ref<Engine::Camera> m_mainCamera();
  Engine::Ref<Client::WorldCamera> worldCamera();

  void UpdateLod() override;
  void OnCreate() override { instance = this; }

  Engine::AnimationCurve m_map_piece_width_curve;
  Engine::AnimationCurve m_map_piece_plane_width_curve;
  Engine::Ref<Engine::GameObject> m_blur_plane;

 private:
  void ShowBlurPlane(int previous, int current) const;

  float m_current_lod_distance = 0;
  Engine::Ref<Engine::GameObject> m_dark_corner_obj;
  Engine::AnimationCurve m_camera_nearClipPlane_curve;
  Engine::AnimationCurve m_camera_farClipPlane_curve;
  Engine::Ref<Engine::Camera> m_camera;
  Engine::Ref<Client::WorldCamera> m_worldCamera;
  Engine::Event<void(int, int)> m_lodChange;
};

}  // namespace WorldMap
