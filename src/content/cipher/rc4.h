// The RC4 stream cipher on bytes and on texts. It hides content from a casual look and no more.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Content {

enum class EncoderMode : int32_t { Base64Encoder, HexEncoder };
enum class TextEncoding : int32_t { UTF8 };

struct Rc4Extend {
  static std::string GetBytes(std::string_view str, TextEncoding /*encoding*/) { return std::string(str); }
};

class RC4 {
 public:
  using Bytes = std::optional<std::string>;

  static constexpr TextEncoding encoding = TextEncoding::UTF8;

  /// None when either argument is none.
  static Bytes Encrypt(const Bytes& bytes, const Bytes& key);
  static Bytes Decrypt(const Bytes& bytes, const Bytes& key) { return Encrypt(bytes, key); }

  /// The text forms throw on an empty text or key. Deciphering gives none for malformed hexadecimal.
  static std::string Encrypt(std::string_view text, std::string_view key, EncoderMode em);
  static std::optional<std::string> Decrypt(std::string_view text, std::string_view key, EncoderMode em);

  /// The state after the key schedule.
  static std::vector<uint8_t> GetKey(std::string_view pass, size_t kLen);

  static std::optional<std::string> ByteToHex(std::string_view bytes);

  /// Upper case only; ":" to "?" also pass for 10 to 15.
  static Bytes HexToByte(std::string_view hex);
};

}  // namespace Content
