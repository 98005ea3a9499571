// Base64, for the text forms of the ciphers and for their settings.
#pragma once

#include <string>
#include <string_view>

namespace Content {

std::string ToBase64(std::string_view bytes);

/// White space is skipped. Throws on anything else that is not Base64.
std::string FromBase64(std::string_view text);

}  // namespace Content
