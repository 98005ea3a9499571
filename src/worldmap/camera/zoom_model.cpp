#include "worldmap/camera/zoom_model.h"

#include <algorithm>
#include <span>

#include "engine/base/log.h"
#include "engine/reflect/type.h"

namespace WorldMap {
namespace {

using Engine::Require;

struct BuiltInStep {
  const char* id;
  float dist;
};

constexpr float kWorldMapFov = 30;
constexpr BuiltInStep kWorldMapSteps[] = {
    {"limit_min", 53},  {"min", 53},         {"city_default", 53},        {"city", 53},
    {"showbuild", 53},  {"init", 53},        {"TacticsToStrategy1", 150}, {"TacticsToStrategy2", 180},
    {"startgame", 200}, {"limit_max", 2425}, {"map_max", 5000},
};

constexpr float kInnerCityFov = 8;
constexpr BuiltInStep kInnerCitySteps[] = {
    {"limit_min", 60},  {"min", 80},      {"city_default", 110}, {"city", 80},
    {"showbuild", 125}, {"map_max", 140}, {"limit_max", 160},
};

constexpr Engine::Vector3 kBuiltInForward{0, -0.7f, 0.7f};
constexpr int kMostHalvings = 24;

void Append(std::vector<ZoomModel::Step>& steps, std::span<const BuiltInStep> table, float fov) {
  for (const auto& [id, dist] : table) {
    cameraInfoItem& step = *steps.emplace_back(std::make_shared<cameraInfoItem>());
    step.Id = id;
    step.dist = dist;
    step.fov = fov;
    step.dxf = dist * fov;
    step.forward = kBuiltInForward;
  }
}

cameraInfoItem& Need(const ZoomModel::Step& step) { return Require(step, "a zoom step"); }

/// The t in [0, 1] at which the rising function `f` reaches `wanted`.
double Bisect(const auto& f, double wanted) {
  double low = 0;
  double high = 1;
  for (int halving = 0; halving < kMostHalvings; ++halving) {
    const double middle = (low + high) / 2;
    if (f(middle) == wanted) return middle;
    (f(middle) < wanted ? low : high) = middle;
  }
  return low;
}

}  // namespace

void cameraInfoItem::Describe(Engine::Type<cameraInfoItem>& type) {
  type.Field("Id", &cameraInfoItem::Id, Engine::kVisibleToLua)
      .Field("dist", &cameraInfoItem::dist, Engine::kVisibleToLua)
      .Field("fov", &cameraInfoItem::fov, Engine::kVisibleToLua)
      .Field("dxf", &cameraInfoItem::dxf, Engine::kVisibleToLua)
      .Field("forward", &cameraInfoItem::forward, Engine::kVisibleToLua);
}

bool ZoomModel::GetDistFovByDxf(float dxf, float* dist, float* fov) const {
  *dist = 0;
  *fov = 0;
  const auto answer = [&](double foundDist, double foundFov) {
    *dist = static_cast<float>(foundDist);
    *fov = static_cast<float>(foundFov);
    return true;
  };

  dxf = WithinLimits(dxf);
  if (dxf <= cameraInfo_limit_min->dxf) return answer(cameraInfo_limit_min->dist, cameraInfo_limit_min->fov);
  if (dxf >= cameraInfo_limit_max->dxf) return answer(cameraInfo_limit_max->dist, cameraInfo_limit_max->fov);

  const std::vector<Step>& steps = Steps();
  for (size_t i = 0; i + 1 < steps.size(); ++i) {
    const cameraInfoItem& a = Need(steps[i]);
    const cameraInfoItem& b = Need(steps[i + 1]);
    if (dxf == b.dxf) return answer(b.dist, b.fov);

    double betweenDist = 0;
    double betweenFov = 0;
    if (a.dxf < dxf && dxf < b.dxf &&
        GetDistFovWithTwoCameraInfo(a.dist, a.fov, b.dist, b.fov, dxf, &betweenDist, &betweenFov)) {
      return answer(betweenDist, betweenFov);
    }
  }
  return false;
}

bool ZoomModel::GetDistFovWithTwoCameraInfo(double dist_min, double fov_min, double dist_max, double fov_max,
                                            double dxf, double* dist, double* fov) {
  const auto answer = [&](double foundDist, double foundFov) {
    *dist = foundDist;
    *fov = foundFov;
    return true;
  };
  const double low = dist_min * fov_min;
  const double high = dist_max * fov_max;
  *dist = 0;
  *fov = 0;
  if (!(low <= dxf && dxf <= high)) return false;

  if (dxf == low) return answer(dist_min, fov_min);
  if (dxf == high) return answer(dist_max, fov_max);
  if (dist_min == dist_max) return answer(dist_min, dxf / dist_min);
  if (fov_min == fov_max) return answer(dxf / fov_min, fov_min);

  const auto distAt = [&](double t) { return dist_min + t * (dist_max - dist_min); };
  const auto fovAt = [&](double t) { return fov_min + t * (fov_max - fov_min); };
  const double t = Bisect([&](double at) { return distAt(at) * fovAt(at); }, dxf);
  return answer(distAt(t), fovAt(t));
}

float ZoomModel::getCameraDxf(std::string_view Id) const {
  if (const Step step = FindStep(Id)) return step->dxf;
  Engine::Log::Error("error id:{} on getCameraDxf!!!!!!", Id);
  return 0;
}

ZoomModel::Step ZoomModel::getCameraInfo(std::string_view Id) const {
  Step step = FindStep(Id);
  if (!step) Engine::Log::Error("error id on getCameraDxf!!!!!!");
  return step;
}

float ZoomModel::getcamraInfo_min_dxf() const { return Need(cameraInfo_min).dxf + m_additionHeightForMinDxf; }

float ZoomModel::getcamraInfo_limit_min_dxf() const {
  const float hard = Need(cameraInfo_limit_min).dxf;
  return hard + m_additionHeightForMinDxf * (hard / Need(cameraInfo_min).dxf);
}

void ZoomModel::setAdditionHeightForMinDxf(float value) {
  m_addDxfforAdditionHeight_delta = std::max(0.0f, value - m_additionHeightForMinDxf);
  m_additionHeightForMinDxf = value;
}

ZoomModel::Band ZoomModel::ZoomInBand() const {
  const Band band{getcamraInfo_min_dxf(), getcamraInfo_limit_min_dxf()};
  if (!(customMinDxf > 0 && customMinDxf > band.soft)) return band;

  const float soft = customMinDxf * (band.soft / band.hard);
  return {customMaxDxf > 0 ? std::min(soft, customMaxDxf) : soft, customMinDxf};
}

ZoomModel::Band ZoomModel::ZoomOutBand() const {
  Band band{Need(cameraInfo_max).dxf, Need(cameraInfo_limit_max).dxf};
  // A custom minimum beyond the soft maximum takes that along, or the two spring-backs would undo each other for ever.
  if (customMinDxf > band.soft) band.soft = std::max(customMinDxf, ZoomInBand().soft);
  return band;
}

void ZoomModel::AppendWorldMapSteps() { Append(Steps(), kWorldMapSteps, kWorldMapFov); }
void ZoomModel::AppendInnerCitySteps() { Append(Steps(), kInnerCitySteps, kInnerCityFov); }

void ZoomModel::FindLimitSteps() {
  cameraInfo_limit_min = getCameraInfo("limit_min");
  cameraInfo_min = getCameraInfo("min");
  cameraInfo_max = getCameraInfo("map_max");
  cameraInfo_limit_max = getCameraInfo("limit_max");
}

void ZoomModel::SetLimits(float limitMaxDist, float limitMaxFov, float limitMinDist, float limitMinFov) {
  // The soft step keeps its own field of view.
  const auto set = [](cameraInfoItem& hard, cameraInfoItem& soft, float dist, float fov) {
    hard.fov = fov;
    hard.dist = soft.dist = dist;
    hard.dxf = soft.dxf = dist * fov;
  };
  set(Need(cameraInfo_limit_max), Need(cameraInfo_max), limitMaxDist, limitMaxFov);
  set(Need(cameraInfo_limit_min), Need(cameraInfo_min), limitMinDist, limitMinFov);
}

std::vector<ZoomModel::Step>& ZoomModel::Steps() const { return Require(cameraInfoList, "the list of zoom steps"); }

ZoomModel::Step ZoomModel::FindStep(std::string_view id) const {
  const auto found = std::ranges::find_if(Steps(), [id](const Step& step) { return step && step->Id == id; });
  return found == Steps().end() ? nullptr : *found;
}

float ZoomModel::WithinLimits(float dxf) const {
  const float nearest = Need(cameraInfo_limit_min).dxf;
  const float farthest = Need(cameraInfo_limit_max).dxf;
  const float upper = customMaxDxf > 0 && customMaxDxf < farthest ? customMaxDxf : farthest;
  const float lower = customMinDxf > 0 && customMinDxf > nearest ? customMinDxf : nearest + m_additionHeightForMinDxf;
  return std::max(std::min(dxf, upper), lower);  // In this order NaN passes, and then matches no step.
}

}  // namespace WorldMap
