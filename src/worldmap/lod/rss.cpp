/*
 * Shows either the site or its low-detail object, according to the level that `UpdateLod` reads.
 */
#include "worldmap/lod/rss.h"

#include "engine/reflect/type.h"

namespace WorldMap {

void Rss::Describe(Engine::Type<Rss>& type) {
  type.Field("lodLevel", &Rss::lodLevel)
      .Field("isTrigger", &Rss::isTrigger)
      .Field("lastnum", &Rss::lastnum)
      .Field("lodGo", &Rss::lodGo)
      .Method("SetLodGo", &Rss::SetLodGo)
      .Method("SetLodType", &Rss::SetLodType);
}

void Rss::SetLodGo(Engine::Ref<Engine::GameObject> lodGO) {
  lodGo = lodGO;
  if (lodGo) lodGo->SetActive(false);
}

void Rss::SetLodType(bool isLodShow) const {
  if (!lodGo) return;
  GetGameObject().SetActive(isLodShow);
  lodGo->SetActive(!isLodShow);
}

void Rss::UpdateLod() {
  lodLevel = GetCurrentLodLevel();
  // Level 0 shows the site and level 1 its low-detail object. From level 2 up, both stay as they
  // were last set.
  if (lodLevel == 0 || lodLevel == 1) SetLodType(lodLevel == 0);
}

}  // namespace WorldMap
