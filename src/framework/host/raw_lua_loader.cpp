#include "framework/host/raw_lua_loader.h"

#include "content/resources/assets_util.h"
#include "content/resources/resource_item.h"
#include "content/versions/versions.h"
#include "engine/assets/asset.h"
#include "engine/base/error.h"
#include "engine/base/text.h"
#include "framework/host/lua_const.h"

namespace Framework::RawLuaLoader {

std::string Load(const std::string& filepath) {
  constexpr int kApplicant = 0;
  const std::string file = Engine::ReplaceAll(filepath, ".", "/") + ".bytes";
  const auto [scriptRoot, libraryRoot] = LuaConst::LuaSearchRoots;
  std::string path = fmt::format("Assets/{}{}", scriptRoot, file);
  if (!Ostrel::Versions::GetAsset(path)) path = fmt::format("Assets/{}{}", libraryRoot, file);

  std::shared_ptr<Tolvane::ResourceItem> item;
  const int64_t guid = Tolvane::AssetsUtil::LoadText(kApplicant, path, &item);
  const std::shared_ptr<Engine::TextAsset> text = guid != 0 ? item->GetTextAsset() : nullptr;
  Tolvane::AssetsUtil::Recycle(guid);
  if (!text) throw Engine::Error("module '{}' not found: the content has no {}", filepath, path);
  return std::string(text->Text());
}

}  // namespace Framework::RawLuaLoader
