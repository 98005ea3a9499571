/*
 * Loads a requested atlas synchronously, through the same resource manager as other assets, and
 * hands it to the engine's delivery callback before the request returns.
 */
#include "content/resources/atlas_manager.h"

#include "content/resources/assets_util.h"

namespace Content {

AtlasManager::AtlasManager() { Engine::SpriteAtlas::AtlasRequested().Add(&OnAtlasRequested); }

void AtlasManager::OnAtlasRequested(const std::string& tag, const Engine::SpriteAtlas::Delivery& action) {
  const std::string path = "ui/uiAtlasRes/" + tag;
  Engine::Log::Info("AtlasRequestManager: OnAtlasRequested: {}", path);
  Tolvane::AssetsUtil::Handle item;
  // A failed load leaves a cleared handle in item, not null, so GetSpriteAtlas below simply
  // returns null.
  Tolvane::AssetsUtil::LoadResourceItem(0, path, Engine::TypeOf<Engine::SpriteAtlas>(), &item);
  if (const auto atlas = item->GetSpriteAtlas()) {
    action(atlas);
  } else {
    Engine::Log::Error("OnAtlasRequested: Error Create Atlas: {}", path);
  }
}

}  // namespace Content
