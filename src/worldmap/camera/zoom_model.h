// The world camera's table of zoom steps and its limits. All zoom is told in dxf: the distance to the view centre
// times the vertical field of view in degrees.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/shared.h"
#include "engine/math/vector.h"

namespace WorldMap {

/// One named zoom step. Scripts edit steps in place, and the limits follow at once.
struct cameraInfoItem : Engine::Shared {
  static void Describe(Engine::Type<cameraInfoItem>& type);

  std::string Id;
  float dist = 0;
  float fov = 0;
  float dxf = 0;
  Engine::Vector3 forward;  // For scripts.
};

/// Its operations throw when they need one of the four limit steps and the table lacks it.
class ZoomModel {
 public:
  using Step = std::shared_ptr<cameraInfoItem>;

  /// A pinch may pass the soft limit as far as the hard one, and springs back.
  struct Band {
    float soft;
    float hard;
  };

  /// Holds `dxf` within the limits, and takes the first neighbours in the list that enclose it. On failure both
  /// results are 0.
  bool GetDistFovByDxf(float dxf, float* dist, float* fov) const;
  /// Moves distance and field of view together from one step to the other until their product is `dxf`.
  static bool GetDistFovWithTwoCameraInfo(double dist_min, double fov_min, double dist_max, double fov_max, double dxf,
                                          double* dist, double* fov);

  /// Both log an error for an unknown id, and give 0 or none.
  float getCameraDxf(std::string_view Id) const;
  Step getCameraInfo(std::string_view Id) const;

  /// The soft and the hard minimum, with the raise.
  float getcamraInfo_min_dxf() const;
  float getcamraInfo_limit_min_dxf() const;
  void setAdditionHeightForMinDxf(float value);

  Band ZoomInBand() const;
  Band ZoomOutBand() const;

  void AppendWorldMapSteps();
  void AppendInnerCitySteps();
  void FindLimitSteps();
  void SetLimits(float limitMaxDist, float limitMaxFov, float limitMinDist, float limitMinFov);

  /// Searched in list order; it need not be sorted.
  std::shared_ptr<std::vector<Step>> cameraInfoList = std::make_shared<std::vector<Step>>();
  /// No limit unless above 0. A minimum beats a smaller maximum, and replaces the raised minimum.
  float customMaxDxf = -1;
  float customMinDxf = -1;

 protected:
  Step cameraInfo_limit_min;
  Step cameraInfo_min;
  Step cameraInfo_max;
  Step cameraInfo_limit_max;
  float m_additionHeightForMinDxf = 0;
  float m_addDxfforAdditionHeight_delta = 0;  // A raise that the camera has yet to follow.

 private:
  std::vector<Step>& Steps() const;
  Step FindStep(std::string_view id) const;
  float WithinLimits(float dxf) const;
};

}  // namespace WorldMap
