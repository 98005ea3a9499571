/*
 * Applies RC4 to bytes, and to texts that carry the enciphered side as hexadecimal or Base64.
 * GetKey mixes the key into a table, and ApplyKeystream walks that table and combines each byte
 * with an entry by exclusive or, so the same call enciphers and deciphers. The text forms check
 * their arguments first and then convert around this core.
 */
#include "content/cipher/rc4.h"

#include <fmt/format.h>

#include <numeric>

#include "content/cipher/base64.h"
#include "engine/base/error.h"

namespace Content {
namespace {

constexpr size_t kStateSize = 256;
constexpr int kHexBase = 16;

void RequireKey(std::string_view key) {
  if (key.empty()) throw Engine::Error("key不得为空");
}

void RequireTextAndKey(std::string_view text, std::string_view key) {
  if (text.empty()) throw Engine::Error("明文不得为空");
  RequireKey(key);
}

std::string ApplyKeystream(std::string bytes, std::string_view key) {
  std::vector<uint8_t> state = RC4::GetKey(key, kStateSize);
  // The 8-bit indices wrap from 255 to 0, which keeps them inside the 256 entries.
  uint8_t i = 0;
  uint8_t j = 0;
  for (char& byte : bytes) {
    j += state[++i];
    std::swap(state[i], state[j]);
    byte = static_cast<char>(byte ^ state[static_cast<uint8_t>(state[i] + state[j])]);
  }
  return bytes;
}

std::optional<int> HexDigit(unsigned char digit) {
  // F gives 70 - 65 + 10 = 15; a lower-case a gives 42 and is refused.
  const int value = digit <= '@' ? digit - '0' : digit - 'A' + 10;
  return value >= 0 && value < kHexBase ? std::optional(value) : std::nullopt;
}

}  // namespace

RC4::Bytes RC4::Encrypt(const Bytes& bytes, const Bytes& key) {
  // Empty bytes give empty bytes, but an empty key throws in GetKey.
  if (!bytes || !key) return std::nullopt;
  return ApplyKeystream(*bytes, *key);
}

std::string RC4::Encrypt(std::string_view text, std::string_view key, EncoderMode em) {
  RequireTextAndKey(text, key);
  const std::string bytes = ApplyKeystream(Rc4Extend::GetBytes(text, encoding), key);
  return em == EncoderMode::HexEncoder ? ByteToHex(bytes).value_or("") : ToBase64(bytes);
}

std::optional<std::string> RC4::Decrypt(std::string_view text, std::string_view key, EncoderMode em) {
  RequireTextAndKey(text, key);
  // Malformed hexadecimal becomes none here, which the byte form passes on; malformed Base64
  // throws instead.
  return Decrypt(em == EncoderMode::HexEncoder ? HexToByte(text) : FromBase64(text),
                 Rc4Extend::GetBytes(key, encoding));
}

std::vector<uint8_t> RC4::GetKey(std::string_view pass, size_t kLen) {
  RequireKey(pass);
  std::vector<uint8_t> state(kLen);
  std::iota(state.begin(), state.end(), 0);
  size_t j = 0;
  for (size_t i = 0; i < kLen; ++i) {
    // A short key repeats. With the key ab, j becomes 0 + 0 + 97 = 97 and then 97 + 1 + 98 = 196.
    j = (j + state[i] + static_cast<uint8_t>(pass[i % pass.size()])) % kLen;
    std::swap(state[i], state[j]);
  }
  return state;
}

std::optional<std::string> RC4::ByteToHex(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  std::string hex;
  for (const char byte : bytes) fmt::format_to(std::back_inserter(hex), "{:02X}", static_cast<uint8_t>(byte));
  return hex;
}

RC4::Bytes RC4::HexToByte(std::string_view hex) {
  if (hex.empty() || hex.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (size_t i = 0; i < hex.size(); i += 2) {
    const std::optional<int> high = HexDigit(hex[i]);
    const std::optional<int> low = HexDigit(hex[i + 1]);
    if (!high || !low) return std::nullopt;
    bytes.push_back(static_cast<char>(*high * kHexBase + *low));
  }
  return bytes;
}

}  // namespace Content
