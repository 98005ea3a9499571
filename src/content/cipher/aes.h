// AES-256-CBC under a password, with the salt and initialisation vector of `EncryptSettings`.
#pragma once

#include <string>
#include <string_view>

namespace Content {

/// Every operation throws on an empty input or key, and on data that the key does not decipher.
class AES {
 public:
  static std::string Encrypt(std::string_view bytes, std::string_view key);
  static std::string Decrypt(std::string_view bytes, std::string_view key);

  /// The same, with the enciphered side as Base64.
  static std::string EncryptText(std::string_view text, std::string_view key);
  static std::string DecryptText(std::string_view text, std::string_view key);
};

}  // namespace Content
