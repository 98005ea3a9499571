/*
 * Describes the base and text assets' members to reflection and gives text without its leading
 * mark.
 */
#include "engine/assets/asset.h"

#include "engine/reflect/type.h"

namespace Engine {

void Asset::Describe(Type<Asset>& type) {
  type.Field("name", &Asset::m_name, kVisibleToLua).ReadOnly("path", &Asset::m_path);
}

void TextAsset::Describe(Type<TextAsset>& type) {
  type.Property("bytes", &TextAsset::Bytes).Property("text", &TextAsset::Text);
}

std::string_view TextAsset::Text() const {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // The result is a view into m_bytes, valid only while this asset lives.
  return std::string_view(m_bytes).substr(m_bytes.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

}  // namespace Engine
