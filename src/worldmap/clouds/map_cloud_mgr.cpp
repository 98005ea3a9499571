#include "worldmap/clouds/map_cloud_mgr.h"

#include <utility>

#include "content/resources/assets_util.h"
#include "engine/application/application.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "framework/utils/common.h"
#include "worldmap/clouds/map_cloud.h"
#include "worldmap/streaming/load_instance.h"

namespace WorldMap {
namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;

constexpr int kNoLayer = -1;
constexpr float kLayerFadeOutTime = 1;
constexpr float kFirstSpawnDelay = 0.1f;
/// With no more clouds than this the next one comes as soon as it may.
constexpr int kNearlyEmptySky = 2;
/// The camera looks down at 45 degrees, so it is this much farther from the view centre than it is high.
constexpr float kDistancePerHeight = 1.41f;
/// High clouds may start outside the view by these shares of its width (upwind only) and depth.
constexpr Vector2 kHighOverscan{0.3f, 0.2f};

float Draw(Vector2 range) { return Engine::Random::Range(range.x, range.y); }

void GiveBack(const GameObject& cloud) { Tolvane::AssetsUtil::RecycleInstanceID(cloud.InstanceId()); }

Vector3 SpawnPoint(const Engine::Camera& camera, float height, Vector2 overscan) {
  const auto [nearLeft, nearRight, farRight, farLeft] =
      Client::Common::GetCameraCornors(camera, {Vector3::Up(), -height});
  const Vector2 extra = Scale(overscan, {farRight.x - farLeft.x, farLeft.z - nearLeft.z});
  return {Draw({farLeft.x - extra.x, farRight.x}), height, Draw({nearLeft.z - extra.y, farLeft.z + extra.y})};
}

}  // namespace

/// The middle or the high set of values.
struct MapCloudMgr::Tuning {
  bool high;
  int maxCount;
  float scaleRateBase;
  Vector2 speed;
  Vector2 startScale;
  Vector2 growTime;
  Vector2 idleTime;
  Vector2 height;
  const std::vector<std::string>* templateNames;
};

void MapCloudMgr::CloudLayerConfig::Describe(Engine::Type<CloudLayerConfig>& type) {
  type.Field("LodDistance", &CloudLayerConfig::LodDistance);
}

void MapCloudMgr::Describe(Engine::Type<MapCloudMgr>& type) {
  type.Nested<CloudLayerConfig>("CloudLayerConfig")
      .Field("m_layerConfigs", &MapCloudMgr::m_layerConfigs)
      .Field("m_highDistance", &MapCloudMgr::m_highDistance)
      .Field("m_minSpawnTime", &MapCloudMgr::m_minSpawnTime)
      .Field("m_spawnTimeRange", &MapCloudMgr::m_spawnTimeRange)
      .Field("m_scaleValueRange", &MapCloudMgr::m_scaleValueRange)
      .Field("m_sizeValue", &MapCloudMgr::m_sizeValue)
      .Field("m_startFadeTimeRange", &MapCloudMgr::m_startFadeTimeRange)
      .Field("m_midMaxCount", &MapCloudMgr::m_midMaxCount)
      .Field("m_midScaleRateBase", &MapCloudMgr::m_midScaleRateBase)
      .Field("m_midSpeedRangeBase", &MapCloudMgr::m_midSpeedRangeBase)
      .Field("m_midStartScaleRange", &MapCloudMgr::m_midStartScaleRange)
      .Field("m_midScaleSpeedRange", &MapCloudMgr::m_midScaleSpeedRange)
      .Field("m_midIdleTimeRange", &MapCloudMgr::m_midIdleTimeRange)
      .Field("m_midGenDxfRange", &MapCloudMgr::m_midGenDxfRange)
      .Field("m_midTemplateNames", &MapCloudMgr::m_midTemplateNames)
      .Field("m_highMaxCount", &MapCloudMgr::m_highMaxCount)
      .Field("m_highScaleRateBase", &MapCloudMgr::m_highScaleRateBase)
      .Field("m_highSpeedRangeBase", &MapCloudMgr::m_highSpeedRangeBase)
      .Field("m_highStartScaleRange", &MapCloudMgr::m_highStartScaleRange)
      .Field("m_highScaleSpeedRange", &MapCloudMgr::m_highScaleSpeedRange)
      .Field("m_highIdleTimeRange", &MapCloudMgr::m_highIdleTimeRange)
      .Field("m_highGenDxfRange", &MapCloudMgr::m_highGenDxfRange)
      .Field("m_highTemplateNames", &MapCloudMgr::m_highTemplateNames)
      .Static("GetInstance", &GetInstance);
}

void MapCloudMgr::OnCreate() {
  if (s_instance) {
    GetGameObject().SetActive(false);
    Engine::Destroy(GetGameObject());
    return;
  }
  s_instance = this;
  m_layerObjs.resize(m_layerConfigs.size());
}

void MapCloudMgr::OnDestroy() {
  if (s_instance.Get() == this) s_instance = nullptr;
  LevelDetailBase::OnDestroy();
  if (Engine::Application::IsQuitting()) return;
  for (Clouds& layer : m_layerObjs) {
    for (const auto& cloud : std::exchange(layer, {})) {
      if (cloud) GiveBack(cloud->GetGameObject());
    }
  }
}

void MapCloudMgr::UpdateLod() {
  const float dxf = Client::Common::GetLodDistance();
  if (dxf == m_curDxf) return;
  m_curDxf = dxf;
  const int layer = LayerAt(dxf);
  if (layer == m_curLayer) return;
  // The clouds of all other layers are fading already.
  if (m_curLayer != kNoLayer) {
    for (const auto& cloud : CloudsOf(m_curLayer)) {
      if (cloud) cloud->SetFadeOut(kLayerFadeOutTime);
    }
  }
  m_curLayer = layer;
  m_spawnCountdown = kFirstSpawnDelay;
}

void MapCloudMgr::Update() {
  const auto camera = Engine::Camera::Main();
  if (!camera) return;
  const Vector3 cameraPosition = camera->GetTransform().Position();
  StepClouds();
  if (m_curLayer != kNoLayer) CountDownToSpawn(!Approximately(cameraPosition, m_lastCameraPos));
  m_lastCameraPos = cameraPosition;
}

MapCloudMgr::Tuning MapCloudMgr::TuningAt(float dxf) const {
  if (dxf >= m_highDistance) {
    return {true,
            m_highMaxCount,
            m_highScaleRateBase,
            m_highSpeedRangeBase,
            m_highStartScaleRange,
            m_highScaleSpeedRange,
            m_highIdleTimeRange,
            m_highGenDxfRange,
            &m_highTemplateNames};
  }
  return {false,
          m_midMaxCount,
          m_midScaleRateBase,
          m_midSpeedRangeBase,
          m_midStartScaleRange,
          m_midScaleSpeedRange,
          m_midIdleTimeRange,
          m_midGenDxfRange,
          &m_midTemplateNames};
}

int MapCloudMgr::LayerAt(float dxf) const {
  for (size_t i = 0; i + 1 < m_layerConfigs.size(); ++i) {
    if (m_layerConfigs[i].LodDistance <= dxf && dxf <= m_layerConfigs[i + 1].LodDistance) return static_cast<int>(i);
  }
  return kNoLayer;
}

MapCloudMgr::Clouds& MapCloudMgr::CloudsOf(int layer) { return Engine::At(m_layerObjs, layer); }

void MapCloudMgr::StepClouds() {
  for (Clouds& layer : m_layerObjs) {
    for (size_t i = 0; i < layer.size();) {
      const Ref<MapCloud> cloud = layer[i];
      if (cloud) cloud->UpdateCloud();
      if (cloud && !cloud->NeedDestroy()) {
        ++i;
        continue;
      }
      layer.erase(layer.begin() + static_cast<ptrdiff_t>(i));
      if (cloud) GiveBack(cloud->GetGameObject());
    }
  }
}

void MapCloudMgr::CountDownToSpawn(bool cameraMoved) {
  const auto count = std::ssize(CloudsOf(m_curLayer));
  if (count <= kNearlyEmptySky && m_spawnCountdown > m_minSpawnTime) m_spawnCountdown = m_minSpawnTime;
  m_spawnCountdown -= Engine::Time::Delta();
  if (m_spawnCountdown >= 0 || m_isLoadingCloud) return;

  const Tuning tuning = TuningAt(m_curDxf);
  const bool atMostHalfFull = 2 * count <= tuning.maxCount;
  m_spawnCountdown = cameraMoved || atMostHalfFull ? m_minSpawnTime : Draw(m_spawnTimeRange);
  if (count < tuning.maxCount) RequestCloud(*tuning.templateNames);
}

void MapCloudMgr::RequestCloud(const std::vector<std::string>& templateNames) {
  if (templateNames.empty()) throw Engine::Error("the cloud manager has no template names");
  if (m_layerConfigs.front().LodDistance == 0) throw Engine::Error("the first cloud layer must not start at dxf 0");
  const std::string& name = Engine::At(templateNames, Engine::Random::Range(0, static_cast<int>(templateNames.size())));
  const auto arrive = [layer = m_curLayer, dxf = m_curDxf](MapCloudMgr& self, Ref<GameObject> object) {
    self.OnCloudLoaded(object, layer, dxf);
  };
  m_isLoadingCloud = true;
  LoadInstanceOrNone(fmt::format("{}{}.prefab", CLOUD_PATH, name), {this, arrive});
}

void MapCloudMgr::OnCloudLoaded(Ref<GameObject> object, int layer, float dxf) {
  m_isLoadingCloud = false;
  if (!object) return;
  const auto camera = Engine::Camera::Main();
  const auto cloud = object->GetComponent<MapCloud>();
  if (layer != m_curLayer || !camera || !cloud) {
    GiveBack(*object);
    return;
  }
  const Tuning tuning = TuningAt(dxf);
  Shape(*cloud, tuning, dxf);
  const float height = dxf * Draw(tuning.height) / camera->fieldOfView / kDistancePerHeight;
  object->GetTransform().SetPosition(SpawnPoint(*camera, height, tuning.high ? kHighOverscan : Vector2{}));
  cloud->SetStart(Draw(m_startFadeTimeRange));
  cloud->UpdateCloud();
  CloudsOf(layer).push_back(cloud);
}

void MapCloudMgr::Shape(MapCloud& cloud, const Tuning& tuning, float dxf) const {
  const float base = dxf * tuning.scaleRateBase / m_layerConfigs.front().LodDistance;
  cloud.m_speed = Draw(tuning.speed * base);
  cloud.m_scale = Draw(tuning.startScale);
  cloud.m_scaleSpeed = (1 - cloud.m_scale) / Draw(tuning.growTime);
  cloud.m_idleTime = Draw(tuning.idleTime);
  cloud.m_scaleRate = base * Draw(m_scaleValueRange);
  cloud.m_needAdjustScalePos = !tuning.high;
  cloud.m_size = Vector2::One() * (cloud.m_scaleRate * m_sizeValue);
  cloud.GetTransform().SetLocalScale(Vector3::One() * cloud.m_scaleRate);
}

}  // namespace WorldMap
