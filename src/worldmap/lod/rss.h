// A resource site that gives way to a low-detail object as the camera rises.
#pragma once

#include "worldmap/lod/level_detail_base.h"

namespace WorldMap {

class Rss : public LevelDetailBase {
 public:
  static void Describe(Engine::Type<Rss>& type);

  /// Hides the object for now.
  void SetLodGo(Engine::Ref<Engine::GameObject> lodGO);
  /// True shows the site itself, false its low-detail object. Nothing happens without one.
  void SetLodType(bool isLodShow) const;

  void UpdateLod() override;
  void OnCreate() override { m_lod_array = {200, 250, 2000}; }

 private:
  int lodLevel = 0;
  bool isTrigger = true;
  int lastnum = 0;
  Engine::Ref<Engine::GameObject> lodGo;
};

}  // namespace WorldMap
