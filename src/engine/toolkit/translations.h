// The texts of packages in the player's language.
#pragma once

#include <string>
#include <string_view>

/// They replace the texts of components that are created from then on.
namespace Engine::Toolkit::Translations {

/// Replaces all translations by `<resources><string name="Package/Component/child">text</string>...</resources>`.
/// Throws when the XML is damaged, and then changes nothing.
void SetSource(std::string_view xml);

/// Null when there is none.
const std::string* Find(const std::string& name);

}  // namespace Engine::Toolkit::Translations
