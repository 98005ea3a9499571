/*
 * Turns a dotted module name into a content path, loads that text asset and returns a copy of its
 * source.
 */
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
  // "UI.Widgets" becomes "UI/Widgets.bytes", tried as "Assets/Script/Lua/UI/Widgets.bytes" and
  // then under "Assets/Script/Lua/Lib/".
  const std::string file = Engine::ReplaceAll(filepath, ".", "/") + ".bytes";
  // Binds exactly two roots; a third entry in LuaSearchRoots would not compile here.
  const auto [scriptRoot, libraryRoot] = LuaConst::LuaSearchRoots;
  const std::string first = fmt::format("Assets/{}{}", scriptRoot, file);
  const bool listed = Ostrel::Versions::GetAsset(first) != nullptr;
  const std::string path = listed ? first : fmt::format("Assets/{}{}", libraryRoot, file);

  std::shared_ptr<Tolvane::ResourceItem> item;
  const int64_t guid = Tolvane::AssetsUtil::LoadText(kApplicant, path, &item);
  // The text is taken before the load is recycled, and the shared pointer keeps it alive until it
  // is copied.
  const std::shared_ptr<Engine::TextAsset> text = guid != 0 ? item->GetTextAsset() : nullptr;
  Tolvane::AssetsUtil::Recycle(guid);
  // A listed script that fails to load is reported as unreadable, not as missing.
  if (!text && listed) throw Engine::Error("module '{}' cannot be read from {}", filepath, path);
  // A script is X.lua in the content folder; the packer lists it as X.bytes.
  if (!text) throw Engine::Error("module '{}' not found: the content has neither {} nor {}", filepath, first, path);
  return std::string(text->Text());
}

}  // namespace Framework::RawLuaLoader
