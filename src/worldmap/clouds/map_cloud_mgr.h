// Keeps clouds drifting through the part of the map that the camera sees. Each band of the zoom has a layer of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "worldmap/lod/level_detail_base.h"

namespace Engine {
class Camera;
}

namespace WorldMap {

class MapCloud;

/// A range is (least, most). The "high" values apply from `m_highDistance` on, the "mid" values below it.
class MapCloudMgr : public LevelDetailBase {
 public:
  static void Describe(Engine::Type<MapCloudMgr>& type);

  /// A layer spans the dxf from one of these to the next.
  struct CloudLayerConfig {
    static void Describe(Engine::Type<CloudLayerConfig>& type);
    float LodDistance = 0;
  };

  static constexpr std::string_view CLOUD_PATH = "Assets/GameRes/Weather/";

  static Engine::Ref<MapCloudMgr> GetInstance() { return s_instance; }

  void UpdateLod() override;
  void OnCreate() override;
  void Update() override;
  void OnDestroy() override;

 private:
  using Clouds = std::vector<Engine::Ref<MapCloud>>;
  struct Tuning;

  Tuning TuningAt(float dxf) const;
  int LayerAt(float dxf) const;
  Clouds& CloudsOf(int layer);
  void StepClouds();
  void CountDownToSpawn(bool cameraMoved);
  void RequestCloud(const std::vector<std::string>& templateNames);
  void OnCloudLoaded(Engine::Ref<Engine::GameObject> object, int layer, float dxf);
  void Shape(MapCloud& cloud, const Tuning& tuning, float dxf) const;

  static inline Engine::Ref<MapCloudMgr> s_instance;

  std::vector<CloudLayerConfig> m_layerConfigs;
  float m_highDistance = 0;
  float m_minSpawnTime = 0;
  Engine::Vector2 m_spawnTimeRange;
  Engine::Vector2 m_scaleValueRange;
  float m_sizeValue = 0;
  Engine::Vector2 m_startFadeTimeRange;

  int m_midMaxCount = 0;
  float m_midScaleRateBase = 0;
  Engine::Vector2 m_midSpeedRangeBase;
  Engine::Vector2 m_midStartScaleRange;
  Engine::Vector2 m_midScaleSpeedRange;
  Engine::Vector2 m_midIdleTimeRange;
  Engine::Vector2 m_midGenDxfRange;
  std::vector<std::string> m_midTemplateNames;

  int m_highMaxCount = 0;
  float m_highScaleRateBase = 0;
  Engine::Vector2 m_highSpeedRangeBase;
  Engine::Vector2 m_highStartScaleRange;
  Engine::Vector2 m_highScaleSpeedRange;
  Engine::Vector2 m_highIdleTimeRange;
  Engine::Vector2 m_highGenDxfRange;
  std::vector<std::string> m_highTemplateNames;

  int m_curLayer = -1;
  float m_curDxf = 0;
  std::vector<Clouds> m_layerObjs;
  float m_spawnCountdown = -1;
  bool m_isLoadingCloud = false;
  Engine::Vector3 m_lastCameraPos;
};

}  // namespace WorldMap
